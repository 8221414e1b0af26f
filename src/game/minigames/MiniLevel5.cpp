// Coin Hunt: the coin pairs, the walking and the armed snowmen; the round
// clock with its overtime is the minigame pattern's.
#include "game/minigames/MiniLevel5.h"

#include <algorithm>
#include <utility>

#include "engine/Random.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/AI.h"
#include "game/gameplay/EnemyAI.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"

namespace TovaskEngine {

namespace {

constexpr MinigameSetup kSetup{
    .id = LEVEL_MINI5,
    .file = "MiniLevel5",
    .music = nullptr,
    .spawn1 = {-1.0f, 0.0f},
    .spawn2 = {0.0f, 0.0f},
    .startWords = false,
    .scoreDigits = false,
    .weapons = true,
    .timeLimit = MiniLevel5::kRoundSeconds,
    .lastSecondsWarning = LastSecondsWarning::Once,
    // On the level file's "clockPlate", right of its clock face.
    .clockAt = {0.4475f, 0.04f},
    .scorePicture = "UnivCoin",
};

// Coins lie this far to either side of the mirror line, within these heights
// (clear of the score plates at the top).
constexpr float kCoinOffsetMin = 2.5f;
constexpr float kCoinOffsetMax = 17.0f;
constexpr float kCoinTop = -8.5f;
constexpr float kCoinBottom = 10.5f;

// Walkers enter above the view and leave below it, straight down.
constexpr float kWalkerOffsetMin = 3.0f;
constexpr float kWalkerOffsetMax = 15.0f;
constexpr float kWalkerEntry = -13.5f;
constexpr float kWalkerExit = 13.5f;
constexpr float kWalkerSpeed = 2.5f;

// The armed snowmen start on opposite corners of their patrol and walk it
// clockwise, so each covers the same stretch of edge at the same time on
// the other side of the field.
constexpr Vec2 kGuardCorners[] = {{-16.0f, -10.0f}, {16.0f, 10.0f}};

float Between(float lo, float hi) { return lo + (hi - lo) * RandomUnit(); }

GameObject* SpawnAt(int type, Vec2 at) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    GameObject* object = factory ? factory->Spawn(type) : nullptr;
    if (Transform* t = TransformOf(object)) t->position = at;
    return object;
}

}  // namespace

MiniLevel5::MiniLevel5() : MinigameLevel(kSetup) {}

std::pair<Vec2, Vec2> MiniLevel5::MirroredPair(float offset, float y) {
    return {{kMirrorX - offset, y}, {kMirrorX + offset, y}};
}

void MiniLevel5::SetUpLevel() {
    coinTimer = kCoinSeconds;
    walkerTimer = kWalkerSeconds;
    playSeconds = 0.0f;
    guardsOut = false;
    coins.clear();
    walkers.clear();
}

void MiniLevel5::Free() {
    MinigameLevel::Free();
    coins.clear();
    walkers.clear();
}

void MiniLevel5::UpdateSpawns(float dt) {
    playSeconds += dt;
    coinTimer -= dt;
    walkerTimer -= dt;
    if (coinTimer <= 0.0f) {
        coinTimer = kCoinSeconds;
        DropCoins();
    }
    if (walkerTimer <= 0.0f) {
        walkerTimer = kWalkerSeconds;
        SendWalkers();
    }
    if (!guardsOut && playSeconds >= kGuardsAfter) {
        guardsOut = true;
        SendGuards();
    }
}

void MiniLevel5::DropCoins() {
    std::erase_if(coins, [](GameObject* coin) { return !coin->alive; });
    if (static_cast<int>(coins.size()) + 2 > kMostCoins) return;
    const auto [p1Side, p2Side] = MirroredPair(Between(kCoinOffsetMin, kCoinOffsetMax), Between(kCoinTop, kCoinBottom));
    for (Vec2 at : {p1Side, p2Side})
        if (GameObject* coin = SpawnAt(COIN, at)) coins.push_back(coin);
}

void MiniLevel5::SendWalkers() {
    const auto [p1Side, p2Side] = MirroredPair(Between(kWalkerOffsetMin, kWalkerOffsetMax), kWalkerEntry);
    // One of each colour; which side each takes is a coin flip.
    const bool swap = RandomUnit() < 0.5f;
    const std::pair<int, Vec2> sends[] = {{ENEMY1, swap ? p2Side : p1Side}, {ENEMY2, swap ? p1Side : p2Side}};
    for (const auto& [type, at] : sends) {
        GameObject* walker = SpawnAt(type, at);
        if (!walker) continue;
        if (Body* body = walker->Get<Body>(CT_BODY)) body->velocity = {0.0f, kWalkerSpeed};
        walkers.push_back(walker);
    }
}

void MiniLevel5::SendGuards() {
    for (Vec2 corner : kGuardCorners) {
        GameObject* guard = SpawnAt(ENEMY3, corner);
        // Its heading follows the corner it starts on.
        if (auto* behaviour = BehaviourOf<enemyRangedAI>(guard)) behaviour->Init();
    }
}

void MiniLevel5::UpdateRules(float) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    std::erase_if(walkers, [&](GameObject* walker) {
        if (!walker->alive) return true;
        const Transform* t = TransformOf(walker);
        if (t && t->position.y <= kWalkerExit) return false;
        if (factory) factory->Destroy(walker);
        return true;
    });
}

}  // namespace TovaskEngine
