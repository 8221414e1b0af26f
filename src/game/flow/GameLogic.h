// Game logic: owns every level and decides which one runs, keeps the match
// score, updates every behaviour once per frame, and rebuilds at each level
// start the things all levels share — the cursor, the black transition
// overlay and the round-end display.
#pragma once

#include <list>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/System.h"
#include "game/flow/LevelRegistry.h"
#include "game/flow/MatchScore.h"

namespace TovaskEngine {

class AI;
class GameObject;
class IGameLevel;
class Message;
class MessageCharacterKey;
class MouseButton;
class MouseMove;

// Heap copies of the frame's most recent input messages of each kind.
struct FrameInput {
    FrameInput() = default;
    FrameInput(const FrameInput&) = delete;
    FrameInput& operator=(const FrameInput&) = delete;
    ~FrameInput();
    void Clear();

    MessageCharacterKey* key = nullptr;
    MouseButton* mouseButton = nullptr;
    MouseMove* mouseMove = nullptr;
};

// The black overlay that hides every level switch: black for 0.2 s, held
// 0.2 s more, then faded in over 0.5 s; also darkens behind the round-end display.
struct LevelTransition {
    enum State { HOLD_BLACK = 0, FADE_IN = 1, IDLE = 2, DARKEN = 3 };

    GameObject* overlay = nullptr;
    int state = IDLE;
    bool started = false;
    bool fadedIn = false;
    float timer = 0.0f;
    float alphaGoal = 1.0f;
};

struct LayoutEntry {
    std::string texture;
    float x = 0.0f;
    float y = 0.0f;
    float scaleX = 5.0f;
    float scaleY = 5.0f;
};

// The winner banner, both players' portraits and score digits, and the round
// counter, shown for 5 s when a minigame ends.
struct RoundEndDisplay {
    GameObject* p1Banner = nullptr;
    GameObject* p2Banner = nullptr;
    GameObject* band = nullptr;
    int winner = kNoWinner;
    bool active = false;
    float elapsed = 0.0f;
    std::vector<GameObject*> p1Row, p2Row;
    std::vector<LayoutEntry> p1RowLayout, p2RowLayout, roundRowLayout;
    std::vector<std::string> digitTextures;
    std::vector<GameObject*> roundRow;
    // The minigame's own final scores, for a minigame that keeps them: per
    // player a picture of what was counted and up to two digits (player 1's
    // three objects first). Hidden for the others.
    std::vector<GameObject*> scoreRow;

    // The digit texture for `n`; counts past the last digit show the last one.
    std::string Digit(int n) const;

    // Tween goals that must outlive their tweens.
    float bannerAlphaGoal = 1.0f;
    float bannerXGoal = 0.0f;
    float bandScaleGoal = 1.3f;
    float bandAlphaGoal = 0.7f;
    float p1RowGoalY = -5.0f;
    float p2RowGoalY = 5.0f;
};

class GameLogic : public ISystem {
public:
    // Builds every level of `table` that has a class, in table order; the
    // logo is current. The table must outlive game logic.
    explicit GameLogic(std::span<const LevelRow> table = LevelTable());
    ~GameLogic() override;

    static GameLogic* Instance();

    void HandleMessage(Message& message) override;
    void Update(float dt) override;
    std::string GetName() override { return "GameLogic"; }
    // Level start: the current level's Load, the cursor, sprite order, the
    // pause flag, behaviour names, then (outside the editor) the round-end
    // display and the transition overlay.
    void Initialize() override;

    // Switches levels within the caller's frame: the old level is freed and
    // every object deleted before this returns. An id with no level prints a
    // line and changes nothing.
    void ChangeLevel(int id);
    // The level under `id`, or null (with a line) when there is none.
    IGameLevel* GetLevel(int id) const;
    int GetCurrentLevelId() const { return currentLevelId; }
    // The row of `id` in the level table, or null.
    const LevelRow* Row(int id) const { return FindLevelRow(table, id); }
    const LevelRow* CurrentRow() const { return Row(currentLevelId); }
    std::span<const LevelRow> Table() const { return table; }

    // The current level can be seen: the black overlay of the last switch
    // has faded away.
    bool LevelShowing() const { return transition.state == LevelTransition::IDLE && !levelSwitched; }

    // Starts a minigame as the next round of the match (the board does this):
    // its round end goes back to the board.
    void StartMatchRound(int id);
    // Starts a level as a round of its own, outside any match (the Free Play
    // list does this): its round end goes back to the Free Play list and
    // leaves the match score as it was.
    void StartFreePlayRound(int id);
    // Ends the match for the main menu: the board's next match starts full.
    void ReturnToMainMenu();
    // Back to the main menu's Free Play list, with the level just played
    // selected; the match score and the bear picks stay as they are.
    void ReturnToFreePlay();
    // Empties the board's record of minigames already played.
    void ResetBoard();

    void ShowRoundWinner(int winner);
    // Credits the round, prints the score and returns to the shuffle board;
    // a round that no match started (a development key) goes to the main
    // menu instead, since there is no match to go on with. A Free Play
    // round counts for nothing and goes back to the Free Play list.
    void RecordRoundWinner(int winner);
    bool IsMatchOver() const { return score.IsMatchOver(); }
    void ResetMatch();

    void AddAI(AI* component);
    void ClearAIComponents();

    // Adds a level under its id, replacing (and freeing) one that was there.
    // Used by the constructor (and by tests that bring their own levels).
    void AddLevel(int id, std::unique_ptr<IGameLevel> level);

    bool levelSwitched = false;
    // How the current level was started: as a match's round (StartMatchRound),
    // as a Free Play round (StartFreePlayRound), or by any other switch.
    enum class RoundKind { Other, Match, FreePlay };
    RoundKind round = RoundKind::Other;
    LevelTransition transition;
    RoundEndDisplay roundEnd;
    MatchScore score;
    std::vector<int> selectedLevels;
    int currentLevelId = 0;
    std::list<AI*> aiComponents;
    FrameInput frameInput;
    GameObject* cursor = nullptr;
    std::map<int, std::unique_ptr<IGameLevel>> levels;
    IGameLevel* currentLevel = nullptr;

private:
    // The switch itself; `kind` says what kind of round the new level is.
    void EnterLevel(int id, RoundKind kind);
    void CreateCursor();
    void ResetRoundEndDisplay();
    void UpdateTransition(float dt);
    void UpdateRoundEndDisplay(float dt);
    void UpdateBehaviours(float dt);
    void UpdateLevelAndBehaviours(float dt);

    std::span<const LevelRow> table;
};

}  // namespace TovaskEngine

namespace TovaskEngine {
// True while Escape should end the program: the main menu with its first
// screen current. The window procedure asks this for every Escape character.
bool EscapeEndsGame();
}  // namespace TovaskEngine
