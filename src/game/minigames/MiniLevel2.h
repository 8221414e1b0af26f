// The crown minigame: the first bear to touch the crown carries it, a carrier
// of two units of hold time loses it to the other bear on contact, and a hold
// time of 8 wins. The bears change the crown state on contact; the level shows
// it, marks every change of holder with sparks and a shake, and decides the round.
#pragma once

#include "game/gameplay/PlayerLevelState.h"
#include "game/minigames/MinigameLevel.h"

namespace TovaskEngine {

class GameObject;

class MiniLevel2 : public MinigameLevel, public CrownState {
public:
    static constexpr float kWinningHoldTime = 8.0f;
    static constexpr float kSparkSeconds = 0.7f;
    static constexpr float kShakeSeconds = 0.15f;
    static constexpr float kShakeMagnitude = 0.3f;
    static constexpr float kBearSpeed = 5.5f;

    MiniLevel2();

    int lastHolder = 0;      // the holder seen by the previous change check
    float sparkTime = 0.0f;  // seconds left of the change-of-holder sparks
    // The last level object showing "crown_frame"; it carries the sparks.
    GameObject* crownFrame = nullptr;

protected:
    void SetUpLevel() override;
    void UpdateRules(float dt) override;
    int FindWinner() override;

private:
    void ShowCrownText();
    void MarkChangeOfHolder(float dt);
    void SetSparks(bool on);
};

}  // namespace TovaskEngine
