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

playerAI* BearBehaviour(Player player) { return BehaviourOf<playerAI>(FindBear(player)); }
}  // namespace

// The manager's bears when a level has one; otherwise (character selection,
// levels that place bears in their file) the first live object of the type.
GameObject* FindBear(Player player) {
    if (PlayerManager* manager = PlayerManager::Instance()) {
        GameObject* bear = manager->Bear(player);
        return bear && bear->alive ? bear : nullptr;
    }
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return nullptr;
    const int type = TypeOf(player);
    for (const auto& [id, object] : factory->Objects())
        if (object->type == type && object->alive) return object;
    return nullptr;
}

void IncreaseBearScore(Player player, int points) {
    if (playerAI* bear = BearBehaviour(player)) bear->IncreaseScore(points);
}

void DecreaseBearScore(Player player, int points) {
    if (playerAI* bear = BearBehaviour(player)) bear->DecreaseScore(points);
}

void StunBear(Player player) {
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
