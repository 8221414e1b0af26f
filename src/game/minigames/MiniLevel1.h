// Snow Race: both bears start in the top-left corner and race to the goal
// area through two volleys of snowballs, one every 2.5 s and one every 7 s.
#pragma once

#include "game/minigames/MinigameLevel.h"

namespace TovaskEngine {

class MiniLevel1 : public MinigameLevel {
public:
    MiniLevel1();

    // Seconds to the next volley. They start at 0, so the first visit opens
    // with both volleys, and keep counting from visit to visit.
    float volleyTimerA = 0.0f;
    float volleyTimerB = 0.0f;

protected:
    void UpdateSpawns(float dt) override;
    int FindWinner() override;
};

}  // namespace TovaskEngine
