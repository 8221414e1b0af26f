// The shape every minigame shares: loading (file, music, bears, pause menu,
// start message, tutorial, score digits), the tutorial and "Ready", "Set",
// "Go" start sequence, the per-frame order of play, an optional round clock
// with overtime, the win test and the hand-over to the round end.
//
// A minigame derives from MinigameLevel, passes a MinigameSetup and fills in
// only its own hooks:
//
//   class CrownLevel : public MinigameLevel {
//   public:
//       CrownLevel() : MinigameLevel(kCrownSetup) {}
//   protected:
//       void SetUpLevel() override;              // its own objects
//       void UpdateSpawns(float dt) override;     // timers; only while unpaused
//       int FindWinner() override;                // PLAYER1, PLAYER2 or kNoWinner
//   };
#pragma once

#include <memory>

#include "engine/Vector.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/MatchScore.h"
#include "objects/Player.h"

namespace TovaskEngine {

class PlayerManager;
struct RequiredObject;

// A rectangle of the field in world units; points on its edges are inside.
struct FieldArea {
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;

    constexpr bool Contains(Vec2 p) const { return p.x >= minX && p.x <= maxX && p.y >= minY && p.y <= maxY; }
};

// How the "last seconds" warning of a round clock sounds.
enum class LastSecondsWarning { Once, EverySecond };

// What one minigame is; fixed per class, usually a constexpr table row.
struct MinigameSetup {
    int id = 0;                // level id under which game logic keeps it
    const char* file = "";     // level file in "../Assets/", without ".xml"
    const char* music = nullptr;  // music alias, or null for a silent level
    bool musicFirst = true;    // start the music before reading the file
    Vec2 spawn1;               // where the bears start (world units)
    Vec2 spawn2;
    const char* trail1 = "FootPrint_red";     // footprint emitters of the bears
    const char* trail2 = "FootPrint_yellow";
    // "Ready", "Set", "Go" and the R skip; without them the tutorial simply
    // counts down with the game paused.
    bool startWords = true;
    bool scoreDigits = true;   // the small match-score digits under the field
    bool weapons = false;      // the level also starts the weapon system
    // The cursor follows the mouse while the game is paused; otherwise it is
    // kept out of sight for the whole visit.
    bool followMouse = false;
    // A round clock in seconds (0: none). When it runs out the higher score
    // wins; a tie adds overtime.
    float timeLimit = 0.0f;
    LastSecondsWarning lastSecondsWarning = LastSecondsWarning::Once;
    Vec2 clockAt{0.4475f, 0.04f};  // clock text, as fractions of the window size
    // The texture of what the bears' scores count (a ball for points, a
    // coin), shown with the final scores on the round end; null for a
    // minigame that keeps no score.
    const char* scorePicture = nullptr;
};

inline constexpr float kOvertimeSeconds = 15.0f;

class MinigameLevel : public IGameLevel {
public:
    explicit MinigameLevel(const MinigameSetup& setup);
    ~MinigameLevel() override;

    void Load() final;
    void Update(float dt) final;
    void Initialize() final;
    // Deletes the bears' manager and the menu. A level that owns more for a
    // visit overrides this and calls it.
    void Free() override;
    int GetId() const final;
    bool FinalScores(int& p1, int& p2, std::string& picture) const override;

    const MinigameSetup& Setup() const { return setup; }

    // A player's bear. Null before Load.
    GameObject* Bear(Player player) const;
    // The other bear's type, for round winners (PLAYER1 or PLAYER2).
    static int OtherBear(int winner);
    // Whether the bear's position lies in `area` (edges included).
    bool BearIn(Player player, const FieldArea& area) const;
    // A bear's points (its player behaviour's score); 0 without a bear.
    int Score(Player player) const;

    std::unique_ptr<PlayerManager> players;  // made by Load, freed by Free
    GameObject* startMessage = nullptr;
    bool skipped = false;
    float readyTime = 3.0f;  // seconds of start words left; negative once they are over
    float fade = 1.0f;       // the tutorial panel's transparency in its last second
    bool saidReady = false;
    bool saidSet = false;
    bool saidGo = false;
    // Time-limited minigames: seconds left on the round clock; it stands
    // still while the game is paused.
    float roundClock = 0.0f;
    // The bear that won this visit, kept from the first frame the rule named
    // it so the round end always credits that bear.
    int roundWinner = kNoWinner;

protected:
    // After the bears are made, before the menu: the level's own objects.
    virtual void SetUpLevel() {}
    // After the tutorial and score digits: anything that reads them.
    virtual void FinishLoad() {}
    // Spawn timers and everything else that must stand still while paused.
    virtual void UpdateSpawns(float dt) {}
    // Every frame, after the spawns: per-frame rules and on-screen text.
    virtual void UpdateRules(float dt) {}
    // The win rule, asked every frame until it names a bear: PLAYER1,
    // PLAYER2, or kNoWinner. Time-limited levels need not override it.
    virtual int FindWinner() { return kNoWinner; }
    // The level itself holds the game paused (an announcement of its own),
    // so a pause it explains does not bring up the pause menu.
    virtual bool HoldsPause() const { return false; }
    // The Home key's development shortcut: the round goes to player 2
    // through the round-end display.
    virtual void GiveRoundByKey();

private:
    void CreateStartMessage();
    void UpdateStartSequence(float dt);
    void ShowPauseMenuIfFrozen();
    void UpdateRoundClock(float dt);
    void SetPanelTransparency(float alpha);
    // From the moment the round has a winner: the winner zoom shows no HUD.
    void HideHud();

    MinigameSetup setup;
    // What the level file lacks for this minigame's rules (null: nothing);
    // the first update then leaves the level.
    const RequiredObject* missingObject = nullptr;
    float lastSecondsTimer = 1.0f;
    bool warnedLastSeconds = false;
};

}  // namespace TovaskEngine
