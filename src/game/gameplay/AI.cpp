// AI component: serialisation by behaviour name, cloning, dispatch.
#include "game/gameplay/AI.h"

#include <tinyxml2.h>

#include "data/XmlValues.h"
#include "engine/EchoText.h"

namespace TovaskEngine {

// Gives null while the behaviour has no holder, and otherwise the holder's game object.
GameObject* subAI::Object() const { return owner ? owner->owner : nullptr; }

AI::AI(subAI* behaviour_) : behaviour(behaviour_) {
    // Binding the back-pointer here is what lets Object() reach the game object.
    if (behaviour) behaviour->owner = this;
}

AI::~AI() { delete behaviour; }

void AI::Initialize() {
    if (behaviour) behaviour->Init();
}

tinyxml2::XMLNode* AI::Serialize(tinyxml2::XMLNode* parent) {
    tinyxml2::XMLElement* element = parent->GetDocument()->NewElement("AI");
    // A holder without a behaviour writes an empty TYPE.
    element->SetAttribute("TYPE", behaviour ? behaviour->TypeName().c_str() : "");
    parent->InsertEndChild(element);
    return element;
}

// Builds a fresh component through the registry rather than copying this one. On failure `problem`
// gets the reason and null is returned.
Component* AI::Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const {
    std::string name;
    if (!ReadString(element, "TYPE", name)) {
        problem = "AI has no TYPE";
        return nullptr;
    }
    AI* created = BehaviourRegistry::Instance().Create(name);
    if (!created) problem = "AI TYPE \"" + EchoText(name) + "\" is not a known behaviour";
    return created;
}

Component* AI::Clone() const {
    auto* copy = new AI();
    // Only the messaging base state is copied. The clone then shares the type and the owning game
    // object.
    static_cast<MsgBase&>(*copy) = static_cast<const MsgBase&>(*this);
    copy->type = type;
    copy->owner = owner;
    if (behaviour) {
        // The behaviour's Clone gives default values, not this behaviour's working state. The
        // owner is set again so the clone's behaviour is bound to the copy.
        copy->behaviour = behaviour->Clone(copy);
        if (copy->behaviour) copy->behaviour->owner = copy;
    }
    return copy;
}

void AI::OnCollide(CollideMessage& message) {
    if (behaviour) behaviour->OnCollide(message);
}

void AI::OnMessage(Message& message) {
    if (behaviour) behaviour->OnMessage(message);
}

void AI::Update(float dt, FrameInput* input) {
    if (behaviour) behaviour->Update(dt, input);
}

BehaviourRegistry& BehaviourRegistry::Instance() {
    static BehaviourRegistry registry;
    return registry;
}

void BehaviourRegistry::Register(const std::string& name, Creator creator) { creators[name] = std::move(creator); }

AI* BehaviourRegistry::Create(const std::string& name) const {
    const auto found = creators.find(name);
    // An unknown name gives null. Otherwise the creator runs, so each call yields a new component.
    return found == creators.end() ? nullptr : found->second();
}

}  // namespace TovaskEngine
