// Coin Rain: a 60-second round at the foot of a ski run. The bears move only
// sideways along the bottom while coins (+1) and snowballs (-1 and a short
// stun) fall down three lanes and two outer tracks, in patterns that change
// every 15 s; a bear may shove the other aside. The higher score when the
// clock runs out wins; a tie plays 15 s more.
#pragma once

#include <array>
#include <vector>

#include "game/minigames/MinigameLevel.h"

namespace TovaskEngine {

class GameObject;

class MiniLevel8 : public MinigameLevel {
public:
    static constexpr int kLanes = 3;
    static constexpr float kRoundSeconds = 60.0f;
    // Where the clock's text starts, in the world, halfway up its line: on
    // the level file's "clockPlate", right of the plate's clock face.
    static constexpr Vec2 kClockText{-3.0f, -11.1f};

    // The four stretches of the round clock, each with its own rain.
    enum class Phase { None, A, B, C, D };
    // The stretch a clock reading belongs to: A above 45 s, B above 30, C
    // above 15, D above 0; None once the time is up.
    static Phase PhaseAt(float clock);

    MiniLevel8();
    void Free() override;

    // Countdowns of the rain sources, in seconds. They start at 2.5 when the
    // game starts and keep their values from visit to visit; all of them run
    // whenever play runs, but only the current phase's sources fire, so a
    // source whose countdown ran out during an earlier phase fires as soon as
    // its own phase begins.
    std::array<float, kLanes> laneTimers{2.5f, 2.5f, 2.5f};  // phase D, one per lane
    float sideTimer = 2.5f;                                   // the side pair, in every phase
    float phaseTimerB = 2.5f;
    float phaseTimerC = 2.5f;
    float phaseTimerA = 2.5f;
    // What each countdown restarts from when its source fires.
    std::array<float, kLanes> laneIntervals{2.5f, 2.5f, 2.5f};
    float sideInterval = 2.5f;
    float phaseIntervalB = 2.5f;
    float phaseIntervalC = 2.5f;
    float phaseIntervalA = 2.5f;

    // Paces "FXLastSecs" once a second while 10 s or less are left.
    float lastSecsTimer = 1.0f;
    float endAlpha = 0.0f;      // the end message's transparency while it pulses
    bool endFadingOut = false;  // the pulse is on its way down
    // Runs down whenever the clock is not exactly 0; once it has run out, the
    // time-up check puts the clock back to exactly 0 and restarts it from 2 s.
    float clampTimer = 2.0f;
    GameObject* endMessage = nullptr;  // "EndMessage", the pulsing warning of the last seconds
    // The level's objects showing "minion_rush_3", in file order: the run
    // scrolls down and each tile wraps back to the top.
    std::vector<GameObject*> scrollers;
    // Coins of this visit that are still falling (caught ones drop out).
    std::vector<GameObject*> fallingCoins;

protected:
    void FinishLoad() override;
    void UpdateRules(float dt) override;
    int FindWinner() override { return timeUpWinner; }

private:
    void CreateEndMessage();
    void PulseLastSeconds(float dt);
    void UpdateRain();
    void CountDown(float dt);
    void CheckTimeUp();
    void ScrollBackdrop();
    void ClearFallenCoins();

    // Named by the time-up check: the bear with more points.
    int timeUpWinner = kNoWinner;
};

}  // namespace TovaskEngine
