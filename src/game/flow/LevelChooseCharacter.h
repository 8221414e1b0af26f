// Character selection: each player steps through the four bears with two
// keys and confirms with a third; once both have confirmed a three-second
// countdown runs and the match starts at the shuffle board. The picks are
// written to the game-wide character choice record.
#pragma once

#include <vector>

#include "game/flow/IGameLevel.h"
#include "game/gameplay/PlayerLevelState.h"
#include "objects/Player.h"

namespace TovaskEngine {

class LevelChooseCharacter : public IGameLevel, public ReadyFlags {
public:
    LevelChooseCharacter();

    void Load() override;
    // The shared menu with the pause screens, then the (buttonless)
    // character-selection screen made current without showing it.
    void CreateMenu(bool withPauseMenu) override;
    void Update(float dt) override;
    void Initialize() override { InitializeWith(true, false); }
    void Free() override;
    int GetId() const override;

    // Read by the key icons and the bears' idle animation.
    bool IsP1Ready() const override { return p1Ready; }
    bool IsP2Ready() const override { return p2Ready; }

    // [0] the level's "selected" object, over player 1 while ready; [1] its
    // copy for player 2.
    std::vector<GameObject*> readyMarkers;
    // Indices into characterNames; kept from visit to visit.
    int p1Choice = 0;
    int p2Choice = 1;
    bool p1Ready = false;
    bool p2Ready = false;
    float endTimer = 3.0f;  // seconds left of the countdown once both are ready
    GameObject* p1Object = nullptr;
    GameObject* p2Object = nullptr;
    GameObject* countdownDigit = nullptr;
    // Each countdown digit plays its sound and blink once per visit.
    bool said3 = false;
    bool said2 = false;
    bool said1 = false;

private:
    void FindSceneObjects();
    void CreateCountdownDigit();
    // Returns true when the countdown ran out and the level was switched
    // (this level is freed then).
    bool RunCountdown(float dt);
    void HandleChoiceKeys();
    void Step(Player player, int direction);
    void ToggleReady(Player player);
    void ShowDigit(bool shown);
};

}  // namespace TovaskEngine
