// The enemies of the defence minigames. Each has a health that bears'
// projectiles change (see bulletAI); at 0 or below it turns into a coin.
#pragma once

#include "engine/Vector.h"
#include "game/gameplay/AI.h"

namespace TovaskEngine {

// Replaces `enemy` by a coin at its position (a coin from the level's pool
// or a copy of its coin prototype), then destroys the enemy.
void DropCoin(GameObject* enemy);

// Walks wherever its body was sent. Reaching a base costs the player of its
// colour a point (ENEMY1: player 1, ENEMY2: player 2) and ends it.
class enemyAI : public subAI {
public:
    void Init() override {}
    void Update(float dt, FrameInput* input) override;
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "enemyAI"; }
    void OnCollide(CollideMessage& message) override;

    int health = 30;
};

// Walks down, zig-zagging: every second it turns between down-right and
// down-left, at 1 unit/s along each axis.
class enemyAI2 : public subAI {
public:
    void Init() override;
    void Update(float dt, FrameInput* input) override;
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "enemyAI2"; }

    float timer = 0.0f;  // seconds since the last turn
    bool flip = false;   // the next turn is to the left
    int health = 30;
    Vec2 heading{0.0f, 1.0f};
};

// Walks down, then every two seconds through left, down, right, down.
// Prints its clock every frame (a development enemy).
class enemyAI3 : public subAI {
public:
    void Init() override;
    void Update(float dt, FrameInput* input) override;
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "enemyAI3"; }

    float timer = 0.0f;  // seconds since the last turn
    int phase = 0;       // the next turn: 1 left, 2 down, 3 right, 4 down
    int health = 30;
    Vec2 heading{0.0f, 1.0f};
};

// Patrols clockwise round the rectangle with corners (+-16, +-10), turning
// every ten seconds; one placed exactly on a corner starts along the edge
// that leaves it. Shoots through its weapon component, if it has one.
class enemyRangedAI : public subAI {
public:
    void Init() override;
    void Update(float dt, FrameInput* input) override;
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "enemyRangedAI"; }

    float moveTimer = 0.0f;  // seconds since the last turn
    int phase = 0;           // the next turn: 1 right, 2 down, 3 left, 4 up
    int health = 30;         // 20 once initialised
    Vec2 heading{1.0f, 0.0f};
};

}  // namespace TovaskEngine
