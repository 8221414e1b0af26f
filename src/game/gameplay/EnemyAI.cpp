/*
 * Drives the enemies of the defence minigames: each behaviour's Update steers its body by timers
 * and, once health is 0 or below, hands the object to DropCoin, which spawns a coin where it stood
 * and destroys it. The zig-zag, wander and patrol behaviours keep a timer and a heading, reset the
 * timer at each turn and push the heading into the body every frame. The plain enemy also ends
 * itself on touching a base. Clone never copies running state, so each clone starts from its
 * type's defaults.
 */
#include "game/gameplay/EnemyAI.h"

#include <cstdio>

#include "engine/Message.h"
#include "engine/Messaging.h"
#include "game/gameplay/Bears.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

// Builds a default-constructed behaviour bound to newOwner, so a clone starts from the field
// defaults (health 30, zeroed timers), not the source's current values.
template <class Behaviour>
subAI* FreshCopy(AI* newOwner) {
    auto* copy = new Behaviour();
    copy->owner = newOwner;
    return copy;
}

// Does nothing for a null object or one without a body.
void SetVelocity(GameObject* object, Vec2 velocity) {
    if (auto* body = object ? object->Get<Body>(CT_BODY) : nullptr) body->velocity = velocity;
}

// Falls back to the origin for a null object or one without a transform.
Vec2 PositionOf(GameObject* object) {
    const auto* transform = object ? object->Get<Transform>(CT_TRANSFORM) : nullptr;
    return transform ? transform->position : Vec2{};
}

// The ranged enemy's patrol: a corner it may start on, the heading that
// leaves it clockwise, and the phase that follows.
struct PatrolStart {
    Vec2 corner;
    Vec2 heading;
    int phase;
};
// Matched by exact position at Init; e.g. a start at (-16, -10) heads right at 3 units/s, and its
// first turn, after ten seconds, uses phase 2 (down).
constexpr PatrolStart kPatrolStarts[] = {
    {{-16.0f, -10.0f}, {3.0f, 0.0f}, 2},
    {{-16.0f, 10.0f}, {0.0f, -2.0f}, 1},
    {{16.0f, -10.0f}, {0.0f, 2.0f}, 3},
    {{16.0f, 10.0f}, {-3.0f, 0.0f}, 4},
};
// By phase 1..4: right along the top, down the right side, left along the
// bottom, up the left side.
constexpr Vec2 kPatrolHeadings[] = {{3.0f, 0.0f}, {0.0f, 2.0f}, {-3.0f, 0.0f}, {0.0f, -2.0f}};
constexpr float kPatrolLegSeconds = 10.0f;
constexpr int kRangedHealth = 20;

// enemyAI3's turns by phase 1..4.
constexpr Vec2 kWanderHeadings[] = {{-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}};
constexpr float kWanderLegSeconds = 2.0f;

constexpr float kZigZagSeconds = 1.0f;

}  // namespace

void DropCoin(GameObject* enemy) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory || !enemy) return;
    // When no coin can be spawned the enemy is still destroyed below.
    if (GameObject* coin = factory->Spawn(COIN)) {
        coin->name = "NoName";
        if (auto* transform = coin->Get<Transform>(CT_TRANSFORM)) transform->position = PositionOf(enemy);
    } else {
        std::printf("Enemy \"%s\": the level has no COIN object to copy; no coin dropped\n", enemy->name.c_str());
    }
    factory->Destroy(enemy);
}

// --- enemyAI ------------------------------------------------------------------

void enemyAI::Update(float, FrameInput*) {
    if (health <= 0) DropCoin(Object());
}

subAI* enemyAI::Clone(AI* newOwner) const { return FreshCopy<enemyAI>(newOwner); }

void enemyAI::OnCollide(CollideMessage& message) {
    GameObject* enemy = Object();
    // One base contact per enemy, however many bodies it touches in a step.
    if (!enemy || !enemy->alive || !message.other || message.other->type != BASE) return;
    if (enemy->type == ENEMY1) DecreaseBearScore(Player::One, 1);
    if (enemy->type == ENEMY2) DecreaseBearScore(Player::Two, 1);
    if (GameObjectFactory* factory = GameObjectFactory::Instance()) factory->Destroy(enemy);
    if (MessagingSystem* messaging = MessagingSystem::Instance()) {
        PlayerHealth event(-1, -1);
        messaging->Notify(event);
    }
}

// --- enemyAI2 -----------------------------------------------------------------

void enemyAI2::Init() {
    timer = 0.0f;
    flip = false;
    health = 30;
    heading = {0.0f, 1.0f};
}

void enemyAI2::Update(float dt, FrameInput*) {
    timer += dt;
    // Example: from Init it walks straight down (0, 1); at 1 s it turns down-right with flip set,
    // at 2 s down-left, and so on.
    if (timer >= kZigZagSeconds) {
        heading = flip ? Vec2(-1.0f, 1.0f) : Vec2(1.0f, 1.0f);
        flip = !flip;
        timer = 0.0f;
    }
    SetVelocity(Object(), heading);
    if (health <= 0) DropCoin(Object());
}

subAI* enemyAI2::Clone(AI* newOwner) const { return FreshCopy<enemyAI2>(newOwner); }

// --- enemyAI3 -----------------------------------------------------------------

void enemyAI3::Init() {
    timer = 0.0f;
    phase = 0;
    health = 30;
    heading = {0.0f, 1.0f};
}

void enemyAI3::Update(float dt, FrameInput*) {
    std::printf("%f\n", timer);
    timer += dt;
    // Phase starts at 0, so the first turn at 2 s keeps heading down; the turns at 4, 6, 8 and 10
    // s give left, down, right, down, and phase 4 wraps to 1, so the no-op turn happens only once.
    if (timer >= kWanderLegSeconds) {
        if (phase >= 1 && phase <= 4) heading = kWanderHeadings[phase - 1];
        if (phase == 4) phase = 0;
        phase += 1;
        timer = 0.0f;
    }
    SetVelocity(Object(), heading);
    if (health <= 0) DropCoin(Object());
}

subAI* enemyAI3::Clone(AI* newOwner) const { return FreshCopy<enemyAI3>(newOwner); }

// --- enemyRangedAI ------------------------------------------------------------

void enemyRangedAI::Init() {
    moveTimer = 0.0f;
    phase = 0;
    health = kRangedHealth;
    // An enemy not exactly on a corner keeps its current heading and phase 0: its first turn only
    // advances the phase, and the cycle right, down, left, up starts at the second turn.
    const Vec2 start = PositionOf(Object());
    for (const PatrolStart& corner : kPatrolStarts) {
        if (start == corner.corner) {
            heading = corner.heading;
            phase = corner.phase;
        }
    }
    SetVelocity(Object(), heading);
}

void enemyRangedAI::Update(float dt, FrameInput*) {
    moveTimer += dt;
    if (moveTimer >= kPatrolLegSeconds) {
        if (phase >= 1 && phase <= 4) heading = kPatrolHeadings[phase - 1];
        if (phase == 4) phase = 0;
        phase += 1;
        moveTimer = 0.0f;
    }
    SetVelocity(Object(), heading);
    if (health <= 0) {
        DropCoin(Object());
        if (Sound* sound = Sound::Instance()) sound->PlayFX("FXExplo_Electric1");
    }
}

subAI* enemyRangedAI::Clone(AI* newOwner) const { return FreshCopy<enemyRangedAI>(newOwner); }

}  // namespace TovaskEngine
