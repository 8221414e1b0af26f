// The behaviour holder: an AI component owns exactly one behaviour (`subAI`)
// and forwards the engine's component calls to it. Behaviours are chosen by
// name through the BehaviourRegistry.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/Messaging.h"
#include "objects/Component.h"

namespace TovaskEngine {

class AI;
class GameObject;
struct FrameInput;

class subAI : public MsgBase {
public:
    ~subAI() override = default;
    // Resets working values; runs whenever the owning object is initialised,
    // so a revived pooled object starts fresh.
    virtual void Init() = 0;
    // dt in seconds; `input` holds this frame's last key and mouse messages.
    virtual void Update(float dt, FrameInput* input) = 0;
    // A new behaviour of the same class with default values, bound to `newOwner`.
    virtual subAI* Clone(AI* newOwner) const = 0;
    virtual std::string TypeName() const = 0;
    virtual void OnCollide(CollideMessage& message) {}
    virtual void OnMessage(Message& message) {}

    // The owning game object (through the holder), or null before initialisation.
    GameObject* Object() const;

    AI* owner = nullptr;  // not owned
};

class AI : public Component {
public:
    AI() = default;
    // Takes ownership of `behaviour_` and binds it to this component.
    explicit AI(subAI* behaviour_);
    ~AI() override;
    AI(const AI&) = delete;
    AI& operator=(const AI&) = delete;

    void Initialize() override;
    tinyxml2::XMLNode* Serialize(tinyxml2::XMLNode* parent) override;
    Component* Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const override;
    Component* Clone() const override;
    void OnCollide(CollideMessage& message) override;
    void OnMessage(Message& message) override;

    void Update(float dt, FrameInput* input);

    subAI* behaviour = nullptr;  // owned
};

// Name -> creator of a new AI component holding a fresh behaviour of that class.
class BehaviourRegistry {
public:
    using Creator = std::function<AI*()>;

    static BehaviourRegistry& Instance();

    // Adds or replaces a name (exact, case-sensitive).
    void Register(const std::string& name, Creator creator);
    // A new component, or null when the name is unknown.
    AI* Create(const std::string& name) const;
    bool Has(const std::string& name) const { return creators.count(name) != 0; }

private:
    std::map<std::string, Creator> creators;
};

// Registers every behaviour that level files may name. Idempotent.
void RegisterBehaviourNames();

// Asks whether `object`'s behaviour is of class T and returns it if so.
template <class T>
T* BehaviourOf(GameObject* object);

}  // namespace TovaskEngine

#include "objects/GameObject.h"

namespace TovaskEngine {
template <class T>
T* BehaviourOf(GameObject* object) {
    if (!object) return nullptr;
    auto* ai = object->Get<AI>(CT_AI);
    return ai ? dynamic_cast<T*>(ai->behaviour) : nullptr;
}
}  // namespace TovaskEngine
