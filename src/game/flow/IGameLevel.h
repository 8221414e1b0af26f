// The level interface: the lifecycle game logic drives (start, update, free)
// and the behaviour most levels share — the level file, menus and the pause
// menu, the cursor, the Escape pause, development keys, the round-end zoom,
// the tutorial panel, the plus icons and the small score digits.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Vector.h"

namespace TovaskEngine {

class GameObject;
class Menu;

class IGameLevel {
public:
    virtual ~IGameLevel();

    // Reads the level's file, starts its music, builds its menu, resets state.
    virtual void Load() = 0;
    // Builds the menu from the menu description; with the pause layout when asked.
    virtual void CreateMenu(bool withPauseMenu);
    virtual void Update(float dt) = 0;
    // Starts a visit: game logic's level start (which calls Load), then physics
    // and, where the level has weapons, the weapon system.
    virtual void Initialize() = 0;
    // Ends a visit: deletes the menu (and whatever the level owns for a visit).
    virtual void Free();
    // Creates the objects of "../Assets/" + name (+ ".xml") and keeps them in `objects`.
    virtual void LoadFile(const std::string& name);
    virtual void FollowMouse();
    virtual void DebugKeys();
    virtual void TogglePause();
    virtual int GetId() const = 0;
    virtual void ZoomIn(GameObject* target);
    virtual void ZoomOut();
    virtual void CreatePlusIcons();
    virtual void ShowTutorial();
    // The bears' own scores of this visit for the round end, with the
    // picture of what they count. False for a level that keeps none.
    virtual bool FinalScores(int& p1, int& p2, std::string& picture) const { return false; }

    void LayoutPauseMenu();
    void CreateScoreDisplay();
    // Called every frame once a minigame's winner is known (2 or 3): zooms in
    // on the winner, out again, then shows the round-end display.
    void PlayRoundEnd(int winner, GameObject* player1, GameObject* player2);

    bool zoomedIn = false;
    bool zoomedOut = false;
    float roundEndTimer = 1.5f;
    std::vector<GameObject*> plusIcons;
    bool heldByTutorial = false;
    float tutorialTime = 0.0f;
    std::vector<GameObject*> tutorialObjects;
    Menu* menu = nullptr;  // owned
    Vec2 mouseWorld;
    bool menuOpen = false;
    std::vector<GameObject*> objects;
    // The file LoadFile read last ("../Assets/<name>.xml"), for console lines.
    std::string levelFile;
    GameObject* scoreP1 = nullptr;
    GameObject* scoreP2 = nullptr;

protected:
    // Level start through game logic, then the systems a level uses.
    void InitializeWith(bool physics, bool weapons);
    void DeleteMenu();
    // The level file's first object named "Tutorial": the template of the
    // plus icons and the score digits. Null when the file has none.
    GameObject* FirstTutorialObject() const;

    // Tween end values must outlive their tweens: they live with the level.
    float zoomGoalX = 0.0f;
    float zoomGoalY = 0.0f;
    float tutorialGoalY = 0.0f;
};

}  // namespace TovaskEngine
