// A small hand-built world for physics tests: a physics system plus game
// objects made of a transform, a body and optional recording components.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GamePaused.h"
#include "engine/Message.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Physics.h"

namespace physics_test {

using namespace TovaskEngine;

// Logs every collision it is told about as "<object>.<tag><-<other>", and
// runs an optional action afterwards.
class RecordingComponent : public Component {
public:
    // The log may be null, in which case only the optional action runs.
    RecordingComponent(std::string tag_, std::vector<std::string>* log_) : tag(std::move(tag_)), log(log_) {}
    // Saving writes nothing and loading yields nothing, so this component exists only in
    // hand-built objects.
    tinyxml2::XMLNode* Serialize(tinyxml2::XMLNode* parent) override { return parent; }
    Component* Deserialize(const tinyxml2::XMLElement&, std::string&) const override { return nullptr; }
    // A clone copies the log pointer and the action, so it writes into the same log.
    Component* Clone() const override { return new RecordingComponent(*this); }
    // The log line is written before the action runs, so an action that kills or removes objects
    // still leaves its own contact in the log.
    void OnCollide(CollideMessage& message) override {
        if (log) log->push_back(owner->name + "." + tag + "<-" + message.other->name);
        if (onCollide) onCollide(message.other);
    }

    std::string tag;
    std::vector<std::string>* log;
    std::function<void(GameObject* other)> onCollide;
};

// Unknown kinds fall back to a box. The half vector matters only for line segments.
inline std::unique_ptr<Shape> MakeShape(int kind, Vec2 halfVector = {4.0f, 0.0f}) {
    switch (kind) {
        case SHAPE_BC: return std::make_unique<ShapeBC>();
        case SHAPE_LINE: return std::make_unique<ShapeLineSegment>(halfVector);
        default: return std::make_unique<ShapeAABB>();
    }
}

// With only a name given, the plan is a unit-scale box at rest at the origin.
struct ObjectPlan {
    ObjectPlan(std::string name_, int kind_ = SHAPE_AABB, Vec2 position_ = {}, Vec2 scale_ = {1.0f, 1.0f},
               Vec2 velocity_ = {}, Vec2 halfVector_ = {4.0f, 0.0f})
        : name(std::move(name_)), kind(kind_), position(position_), scale(scale_), velocity(velocity_),
          halfVector(halfVector_) {}

    std::string name;
    int kind;
    Vec2 position;
    Vec2 scale;
    Vec2 velocity;
    Vec2 halfVector;  // segments only
};

// Pausing is global, so the flag is cleared on construction and again on destruction, keeping one
// test's pause out of the next. Members are destroyed in reverse order, so the objects go before
// the physics system.
class PhysicsWorld {
public:
    PhysicsWorld() { GamePaused() = false; }
    ~PhysicsWorld() { GamePaused() = false; }

    // Builds, initialises, sets alive and registers an object, as the factory would.
    GameObject* Add(const ObjectPlan& plan, std::vector<std::string>* log = nullptr) {
        auto object = std::make_unique<GameObject>();
        object->name = plan.name;
        object->AddComponent(CT_TRANSFORM, new Transform(plan.position.x, plan.position.y, plan.scale.x, plan.scale.y, 0.0f));
        auto* body = new Body(MakeShape(plan.kind, plan.halfVector), plan.velocity.x, plan.velocity.y);
        object->AddComponent(CT_BODY, body);
        // The recording component sits in the AI slot, so log lines carry the tag "ai".
        if (log) object->AddComponent(CT_AI, new RecordingComponent("ai", log));
        object->InitializeComponents();
        object->SetAlive(true);
        physics.AddBody(body);
        objects.push_back(std::move(object));
        return objects.back().get();
    }

    void Step(float dt = 1.0f / 60.0f) { physics.Update(dt); }

    Physics physics;
    std::vector<std::unique_ptr<GameObject>> objects;
};

// These helpers dereference without checking, so the object must already have the component.
inline Body& BodyOf(GameObject* object) { return *object->Get<Body>(CT_BODY); }
inline Transform& TransformOf(GameObject* object) { return *object->Get<Transform>(CT_TRANSFORM); }
template <class S>
S& ShapeOf(GameObject* object) { return static_cast<S&>(BodyOf(object).GetShape()); }

}  // namespace physics_test
