// A bare minigame for bear tests: both bears made through CreatePlayers at
// chosen spawns, three plus pop-ups, the player manager updated every frame.
// Derived levels add the crown or the grid the bears read from their level.
#pragma once

#include <string>

#include "effects/EmitterComp.h"
#include "engine/Message.h"
#include "game/flow/GameLogic.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/AI.h"
#include "game/gameplay/PlayerAI.h"
#include "game/gameplay/PlayerLevelState.h"
#include "game/gameplay/PlayerManager.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "support/TestWorld.h"

namespace bear_tests {

using namespace TovaskEngine;

class BearTestLevel : public IGameLevel {
public:
    explicit BearTestLevel(int id_) : id(id_) {}

    void Load() override {
        const Transform s1(p1Spawn.x, p1Spawn.y, 0.5f, 0.5f, 0.0f);
        const Transform s2(p2Spawn.x, p2Spawn.y, 0.5f, 0.5f, 0.0f);
        players = CreatePlayers(s1, s2, "FootPrint_red", "FootPrint_yellow");
        for (const char* texture : {"plus1", "plus2", "plus3"})
            plusIcons.push_back(CreatePicture("Plus", "Plus", texture, 0.0f, 0.0f, 1.0f, 1.0f, 1.6f, 0.0f));
        LoadState();
    }
    void Update(float dt) override {
        if (players) players->Update(dt);
    }
    void Initialize() override { InitializeWith(true, false); }
    void Free() override {
        players.reset();
        IGameLevel::Free();
    }
    int GetId() const override { return id; }
    virtual void LoadState() {}

    int id;
    Vec2 p1Spawn{-5.0f, 0.0f};
    Vec2 p2Spawn{5.0f, 0.0f};
    std::unique_ptr<PlayerManager> players;
};

class CrownTestLevel : public BearTestLevel, public CrownState {
public:
    CrownTestLevel() : BearTestLevel(13) {}
    void LoadState() override {
        crownHolder = 0;
        crownHoldTime = 0.0f;
    }
};

// Cells two units apart around the origin, 0 top-left to 8 bottom-right.
class GridTestLevel : public BearTestLevel, public GridBoard {
public:
    GridTestLevel() : BearTestLevel(10) {}
    void LoadState() override {
        for (int i = 0; i < 9; ++i) {
            cells[i].position = {static_cast<float>(i % 3) * 2.0f - 2.0f, static_cast<float>(i / 3) * 2.0f - 2.0f};
            cells[i].occupant = 0;
        }
    }
};

// Adds `level` to game logic, enters it and runs its first frame.
template <class Level>
Level& Enter(testing_support::TestWorld& world, Level* level) {
    world.logic->AddLevel(level->GetId(), std::unique_ptr<IGameLevel>(level));
    world.logic->ChangeLevel(level->GetId());
    world.Step();
    return *level;
}

inline PlayerManager& Manager() { return *PlayerManager::Instance(); }
inline GameObject* Bear(int index) { return Manager().bears[index].bear; }
inline playerAI& BehaviourOfBear(int index) { return *Manager().BehaviourOfPlayer(PlayerAt(index)); }
inline Transform& Place(int index) { return *TransformOf(Bear(index)); }
inline Body& BodyOfBear(int index) { return *Bear(index)->Get<Body>(CT_BODY); }

// A live object of `type` with a transform (and a sprite, so it can be seen).
inline GameObject* MakeThing(int type, Vec2 at, Vec2 scale = {0.5f, 0.5f}) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    GameObject* thing = factory->CreateObject(type, "Thing");
    factory->CreateTransform(thing, at.x, at.y, scale.x, scale.y, 0.0f);
    CreateSprite(thing, "Thing", "snowball", 1.3f);
    thing->InitializeComponents();
    thing->SetAlive(true);
    return thing;
}

// Delivers a contact to the bear's components as physics would.
inline void Touch(GameObject* bear, GameObject* other) {
    CollideMessage message(other);
    for (Component* component : bear->components) component->OnCollide(message);
}

}  // namespace bear_tests
