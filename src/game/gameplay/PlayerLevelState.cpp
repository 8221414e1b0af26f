/*
 * Each getter dynamic_casts game logic's current level to its state type, returning null when
 * there is no game logic or level, or the level lacks that base.
 */
#include "game/gameplay/PlayerLevelState.h"

#include "game/flow/GameLogic.h"
#include "game/flow/IGameLevel.h"

namespace TovaskEngine {

namespace {
template <class State>
State* CurrentLevelAs() {
    GameLogic* logic = GameLogic::Instance();
    return logic ? dynamic_cast<State*>(logic->currentLevel) : nullptr;
}
}  // namespace

ReadyFlags* CurrentReadyFlags() { return CurrentLevelAs<ReadyFlags>(); }
CrownState* CurrentCrownState() { return CurrentLevelAs<CrownState>(); }
GridBoard* CurrentGridBoard() { return CurrentLevelAs<GridBoard>(); }

}  // namespace TovaskEngine
