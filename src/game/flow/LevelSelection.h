// The board between rounds: draws the match's three minigames on its first
// visit, spins a slot-machine shuffle that lands on the round's minigame and
// starts it; after the third round shows the podium and returns to the main menu.
#pragma once

#include <utility>
#include <vector>

#include "engine/Vector.h"
#include "game/flow/IGameLevel.h"

namespace TovaskEngine {

class GameObject;

class LevelSelection : public IGameLevel {
public:
    LevelSelection();

    void Load() override;
    void Update(float dt) override;
    // Game logic's level start only: the board needs no physics and no weapons.
    void Initialize() override { InitializeWith(false, false); }
    int GetId() const override;

    // Forgets the minigames still to play and puts the board positions back,
    // so the next match's first visit starts from a full board.
    void ResetShuffleState();

    bool podiumBuilt = false;
    float shakeDelay = 0.35f;  // seconds after the landing delay until the reveal shake
    GameObject* roundNum = nullptr;
    GameObject* roundLabel = nullptr;
    GameObject* moving = nullptr;
    GameObject* highlight = nullptr;
    GameObject* grey2 = nullptr;
    GameObject* grey = nullptr;
    GameObject* colon = nullptr;
    GameObject* levelName = nullptr;
    std::vector<std::pair<GameObject*, int>> cards;  // the "shuffle" objects with their file ordinal
    std::vector<Vec2> homePositions;
    std::vector<Vec2> workPositions;  // one entry fewer per round started
    std::vector<GameObject*> markers;
    std::vector<Vec2> boardSlots;  // where each pool minigame sits on the board art, as allLevels
    int slotIndex = 0;
    bool landed = false;
    float startCountdown = 5.0f;  // seconds; the minigame starts below 0
    float podiumTime = 10.0f;     // seconds the podium stays
    float landingDelay = 0.5f;    // seconds between reaching the minigame and showing it
    float stepThreshold = 0.0f;   // seconds between two steps of the shuffle; grows per step
    float sinceStep = 0.0f;       // seconds since the last step
    int cardIndex = 0;            // index into remaining of the next icon to show
    std::vector<int> pool;        // ids not yet drawn for this match
    std::vector<int> remaining;   // ids not yet played this match, in pool order
    std::vector<int> allLevels;   // every pool id, in level table order

private:
    void DrawMinigames();
    void FindObjects();
    void ShuffleFrame(float dt);
    void PodiumFrame(float dt);
    void BuildPodium();
};

// The texture of the minigame's icon on the board; empty for ids outside the pool.
// The pool is the level table's rows marked for it, in table order.
const char* PoolIcon(int levelId);

}  // namespace TovaskEngine
