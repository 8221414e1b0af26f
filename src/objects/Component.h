// Base of every component: one aspect of a game object (position, body,
// picture, behaviour, weapon, particles).
#pragma once

#include <string>

#include "engine/Messaging.h"

namespace tinyxml2 { class XMLElement; class XMLNode; }

namespace TovaskEngine {

class AliveMessage;
class CollideMessage;
class GameObject;
class Message;

// A game object holds its components sorted by this number, which is also the
// order in which they are initialised and told about collisions.
enum ComponentType : int {
    CT_BODY = 1,
    CT_SPRITE = 3,
    CT_TRANSFORM = 4,
    CT_AI = 5,
    CT_WEAPON = 6,
    CT_EMITTER = 7,
};

class Component : public MsgBase {
public:
    ~Component() override = default;

    // Called after `owner` is set.
    virtual void Initialize() {}
    // Appends this component's element to `parent`; returns that element.
    virtual tinyxml2::XMLNode* Serialize(tinyxml2::XMLNode* parent) = 0;
    // Builds a new component of this class from its element, leaving this one
    // untouched. Returns null and says why in `problem` when the element
    // cannot make a usable component.
    virtual Component* Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const = 0;
    // An independent copy with the same type and owner.
    virtual Component* Clone() const = 0;
    virtual void OnAliveChanged(AliveMessage& message) {}
    virtual void OnCollide(CollideMessage& message) {}
    virtual void OnMessage(Message& message) {}

    int type = 0;
    GameObject* owner = nullptr;  // not owning
};

}  // namespace TovaskEngine
