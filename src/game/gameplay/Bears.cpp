#include "game/gameplay/Bears.h"

#include "game/gameplay/AI.h"
#include "game/gameplay/PlayerAI.h"
#include "game/gameplay/PlayerLevelState.h"
#include "game/gameplay/PlayerManager.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {
constexpr float kStunSeconds = 1.0f;

playerAI* BearBehaviour(int player) { return BehaviourOf<playerAI>(FindBear(player)); }
}  // namespace

// The manager's bears when a level has one; otherwise (character selection,
// levels that place bears in their file) the first live object of the type.
GameObject* FindBear(int player) {
    if (player != 1 && player != 2) return nullptr;
    if (PlayerManager* manager = PlayerManager::Instance()) {
        GameObject* bear = player == 1 ? manager->Player1() : manager->Player2();
        return bear && bear->alive ? bear : nullptr;
    }
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return nullptr;
    const int type = player == 1 ? PLAYER1 : PLAYER2;
    for (const auto& [id, object] : factory->Objects())
        if (object->type == type && object->alive) return object;
    return nullptr;
}

void IncreaseBearScore(int player, int points) {
    if (playerAI* bear = BearBehaviour(player)) bear->IncreaseScore(points);
}

void DecreaseBearScore(int player, int points) {
    if (playerAI* bear = BearBehaviour(player)) bear->DecreaseScore(points);
}

void StunBear(int player) {
    PlayerManager* manager = PlayerManager::Instance();
    BearState* state = manager ? manager->StateOf(FindBear(player)) : nullptr;
    if (!state) return;
    // The manager gives the level's speed back once the stun wears off.
    state->stunTimer = kStunSeconds;
    state->speed = 0.0f;
}

void ReadCurrentReadyFlags(bool& p1Ready, bool& p2Ready) {
    const ReadyFlags* flags = CurrentReadyFlags();
    p1Ready = flags && flags->IsP1Ready();
    p2Ready = flags && flags->IsP2Ready();
}

}  // namespace TovaskEngine
