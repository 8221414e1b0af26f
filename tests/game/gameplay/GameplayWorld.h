// The headless test world with a stand-in level of a chosen id, and short
// ways to build the objects gameplay tests need (a transform, a body, an
// optional sprite and behaviour; registered, initialised and alive).
#pragma once

#include <memory>
#include <string>

#include "engine/Message.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/AI.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "platform/AudioSilent.h"
#include "support/TestWorld.h"

namespace gameplay_test {

using namespace TovaskEngine;

// A level that only reports its id, so behaviours that branch on the level
// id see the minigame they are written for.
class StandInLevel : public IGameLevel {
public:
    explicit StandInLevel(int id_) : id(id_) {}
    void Load() override {}
    void Update(float) override {}
    void Initialize() override { InitializeWith(true, true); }
    int GetId() const override { return id; }
    int id;
};

struct Plan {
    int type = 0;
    std::string name = "NoName";
    Vec2 position{};
    Vec2 scale{1.0f, 1.0f};
    Vec2 velocity{};
    int shape = SHAPE_AABB;  // -1: no body
    Vec2 halfVector{4.0f, 0.0f};
    bool sprite = true;
};

class GameplayWorld : public testing_support::TestWorld {
public:
    // Starts the stand-in level `levelId` (its objects are built afterwards).
    explicit GameplayWorld(int levelId = 100) {
        logic->AddLevel(levelId, std::make_unique<StandInLevel>(levelId));
        logic->ChangeLevel(levelId);
    }

    // Builds the object and, when given, attaches `behaviour` as its AI.
    GameObject* Make(const Plan& plan, subAI* behaviour = nullptr, bool alive = true) {
        GameObject* object = factory->CreateObject(plan.type, plan.name);
        factory->CreateTransform(object, plan.position.x, plan.position.y, plan.scale.x, plan.scale.y, 0.0f);
        if (plan.shape >= 0) {
            std::unique_ptr<Shape> shape;
            if (plan.shape == SHAPE_BC)
                shape = std::make_unique<ShapeBC>();
            else if (plan.shape == SHAPE_LINE)
                shape = std::make_unique<ShapeLineSegment>(plan.halfVector);
            else
                shape = std::make_unique<ShapeAABB>();
            auto* body = new Body(std::move(shape), plan.velocity.x, plan.velocity.y);
            if (alive) factory->AddComponentAndRegister(object, CT_BODY, body);
            else object->AddComponent(CT_BODY, body);
        }
        if (plan.sprite) {
            auto* sprite = new Sprite(plan.name, "", 1.0f);
            if (alive) factory->AddComponentAndRegister(object, CT_SPRITE, sprite);
            else object->AddComponent(CT_SPRITE, sprite);
        }
        if (behaviour) {
            auto* ai = new AI(behaviour);
            if (alive) factory->AddComponentAndRegister(object, CT_AI, ai);
            else object->AddComponent(CT_AI, ai);
        }
        object->SetAlive(alive);
        object->InitializeComponents();
        return object;
    }

    // Tells both objects about a contact, as physics does.
    static void Touch(GameObject* a, GameObject* b) {
        for (GameObject* receiver : {a, b}) {
            GameObject* other = receiver == a ? b : a;
            for (std::size_t i = 0; i < receiver->components.size(); ++i) {
                CollideMessage message(other);
                receiver->components[i]->OnCollide(message);
            }
        }
    }
};

inline Body* BodyOf(GameObject* o) { return o->Get<Body>(CT_BODY); }

}  // namespace gameplay_test
