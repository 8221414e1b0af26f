#include "game/gameplay/Bears.h"

#include "game/flow/GameLogic.h"
#include "game/flow/LevelChooseCharacter.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

GameObject* FindBear(int player) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory || (player != 1 && player != 2)) return nullptr;
    const int type = player == 1 ? PLAYER1 : PLAYER2;
    for (const auto& [id, object] : factory->Objects())
        if (object->type == type && object->alive) return object;
    return nullptr;
}

// Until the bears' own behaviour joins the game there is no score to change.
void IncreaseBearScore(int, int) {}
void DecreaseBearScore(int, int) {}
void StunBear(int) {}

void ReadCurrentReadyFlags(bool& p1Ready, bool& p2Ready) {
    GameLogic* logic = GameLogic::Instance();
    const auto* selection = logic ? dynamic_cast<const LevelChooseCharacter*>(logic->currentLevel) : nullptr;
    p1Ready = selection && selection->IsP1Ready();
    p2Ready = selection && selection->IsP2Ready();
}

}  // namespace TovaskEngine
