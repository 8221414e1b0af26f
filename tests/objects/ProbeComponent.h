// A component kind that exists only in tests: it proves that the level loader
// dispatches elements through the component-kind table and that the factory
// hands components to their system, without needing any real system.
#pragma once

#include <tinyxml2.h>

#include <algorithm>
#include <vector>

#include "data/XmlValues.h"
#include "objects/ComponentKinds.h"

namespace TovaskEngine::testing_probe {

inline constexpr int kProbeType = 9;  // no real component uses it

class Probe : public Component {
public:
    explicit Probe(int value_ = 0) : value(value_) {}

    tinyxml2::XMLNode* Serialize(tinyxml2::XMLNode* parent) override {
        tinyxml2::XMLElement* element = parent->GetDocument()->NewElement("PROBE");
        WriteInt(*element, "VALUE", value);
        parent->InsertEndChild(element);
        return element;
    }
    Component* Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const override {
        if (!element.Attribute("VALUE")) {
            problem = "PROBE has no VALUE";
            return nullptr;
        }
        return new Probe(ReadInt(element, "VALUE"));
    }
    Component* Clone() const override { return new Probe(*this); }
    void Initialize() override { ++initializeCalls; }

    int value = 0;
    int initializeCalls = 0;
};

// The probe "system": its update list.
inline std::vector<Component*>& ProbeList() {
    static std::vector<Component*> list;
    return list;
}

inline void RegisterProbeKind() {
    ProbeList().clear();
    RegisterComponentKind(ComponentKind{kProbeType, "PROBE", std::make_unique<Probe>(),
                                        [](Component& c) { ProbeList().push_back(&c); },
                                        [](Component& c) {
                                            auto& list = ProbeList();
                                            list.erase(std::remove(list.begin(), list.end(), &c), list.end());
                                        }});
}

}  // namespace TovaskEngine::testing_probe
