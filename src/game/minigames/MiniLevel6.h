// Grid Hop: the bears hop between the nine squares of a 3 x 3 grid, one
// square per key press, while three sources throw snowballs across it: one
// along a row every 4 s, one down or up a column every 5 s, one along a
// diagonal every 3 s. Their clocks run all the time, even while the game is
// paused. Snowballs fly faster the longer the round lasts. A hit sends the
// bear back to its corner and costs a life; the bear that still has lives
// when the other has none wins.
#pragma once

#include <array>
#include <vector>

#include "game/gameplay/PlayerLevelState.h"
#include "game/minigames/MinigameLevel.h"
#include "game/minigames/Snowballs.h"

namespace TovaskEngine {

class GameObject;

class MiniLevel6 : public MinigameLevel, public GridBoard {
public:
    enum Source { kRows, kColumns, kDiagonals, kSources };

    // Centre of the middle square and the distance between squares.
    static constexpr float kCellSpacing = 4.0f;
    static constexpr std::array<float, kSources> kSourceSeconds{4.0f, 5.0f, 3.0f};
    // Snowball speed: from the start, and added per 15 s of play, up to the top.
    static constexpr float kStartSpeed = 6.0f;
    static constexpr float kSpeedStep = 1.5f;
    static constexpr float kSpeedStepSeconds = 15.0f;
    static constexpr float kTopSpeed = 15.0f;

    // The throw of `source` along lane `lane` (0-2 for rows and columns, 0-1
    // for the diagonals) from one end (`fromEnd` false) or the other, at
    // `speed`. Every throw starts well away from the grid, so the bears see
    // it coming.
    static SnowballLaunch Throw(int source, int lane, bool fromEnd, float speed);
    // The snowballs' speed after `seconds` of play.
    static float SpeedAfter(float seconds);

    MiniLevel6();
    void Free() override;

    std::array<float, kSources> sourceTimers = kSourceSeconds;
    float playSeconds = 0.0f;  // play time of this visit, paused time left out
    std::vector<GameObject*> flying;

protected:
    void SetUpLevel() override;
    void UpdateSpawns(float dt) override;
    void UpdateRules(float dt) override;
    int FindWinner() override;
};

}  // namespace TovaskEngine
