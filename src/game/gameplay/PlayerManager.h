// The two bears of a minigame: turns the keys into movement every frame (free,
// on a 3x3 grid, or sideways only, as the level's row of the level table
// says, like every other per-level rule here), answers the bears' PlayerHit
// events (respawns, slowdowns, checkpoints, the coin run's shove), keeps a
// marker above and a shadow under each bear, and draws the scores where a
// minigame shows them as text. One manager exists at a time.
#pragma once

#include "objects/Player.h"

#include <array>
#include <memory>
#include <string>

#include "engine/Messaging.h"
#include "engine/Vector.h"
#include "game/gameplay/TutorialBears.h"
#include "game/gameplay/TutorialKeys.h"

namespace TovaskEngine {

class Body;
class GameObject;
class Sprite;
class Transform;
class playerAI;
struct LevelRow;
struct MarkerShift;

// Everything the manager keeps for one player.
struct BearState {
    GameObject* bear = nullptr;
    GameObject* marker = nullptr;  // "P1Indicator" / "P2Indicator"
    GameObject* shadow = nullptr;  // "P1Shadow" / "P2Shadow"
    Transform* transform = nullptr;
    Body* body = nullptr;
    Sprite* sprite = nullptr;

    Vec2 moveVector;         // the velocity being built from the keys this frame
    bool normalMode = true;  // false for the one slide frame after a snow obstacle
    float speed = 5.0f;      // world units per second

    // The coin run's shove: pushes counted while leaning on the other bear.
    int pushCount = 0;
    float pushTimer = 0.0f;
    bool pushActive = false;
    bool blocked = false;  // player 1's right key / player 2's left key is ignored

    float sparkTimer = 0.0f;  // seconds left of the checkpoint sparkle
    bool sparkOn = false;
    float slowTimer = 0.0f;   // seconds left of an enemy's slowdown
    float stunTimer = 0.0f;   // seconds left of a stun; the bear stands still

    float respawnCooldown = 0.0f;
    Vec2 respawnPoint;       // where the bear stood when the manager was made, or its last checkpoint
    bool respawned = false;  // sent back after a hit; the level reads and clears it

    // The volley minigame's throws, set when their key is let go; the level clears them.
    bool horizontalChosen = false;
    bool verticalChosen = false;
    bool diagonalChosen = false;

    // The speed the level set up, restored when a slowdown or stun wears off.
    float normalSpeed = 5.0f;
};

class PlayerManager : public MsgBase {
public:
    // Manages two bears that already exist (either may be null). The first
    // manager subscribes to the bears' events and becomes the instance; a
    // second one only says so, but still builds its markers and shadows.
    PlayerManager(GameObject* player1, GameObject* player2);
    // Stops answering events; the next level may then make its own manager.
    ~PlayerManager() override;
    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;

    static PlayerManager* Instance();

    // Once per frame from the minigame's update; dt in seconds.
    void Update(float dt);

    // Puts both bears, in their players' skins, and the caps of the keys
    // bound now on the level's tutorial page; they follow the page until the
    // level ends.
    void ShowOnTutorial(int levelId, GameObject* page);

    GameObject* Bear(Player player) const { return bears[Index(player)].bear; }
    // The manager's record of `bear`, or null when it is neither bear.
    BearState* StateOf(const GameObject* bear);
    // The bear's behaviour, or null.
    playerAI* BehaviourOfPlayer(Player player) const;

    std::array<BearState, 2> bears;
    float lastDt = 0.0f;  // the frame time of the last Update
    TutorialBears tutorial;
    TutorialKeys tutorialKeys;

private:
    void OnPlayerHit(PlayerHit& hit);
    void OnPlayerHealth(PlayerHealth&) {}
    void SetUp(GameObject* player1, GameObject* player2);
    void UpdateSparks(float dt);
    void UpdateTimers(float dt);
    void MoveFreely(Player player);
    void MoveSideways(Player player);
    void MoveOnGrid();
    void FollowBears(const MarkerShift& markers);
    void ReadActionKeys();
    // The bears' scores as text at `row`, a share of the window height.
    void DrawScores(float row);
    void HitInCoinRun(Player player, GameObject* other);
    void Respawn(Player player, const LevelRow& rules);
};

// Builds both bears at the two spawn transforms (position, scale and rotation
// are copied), dressed in the skins the players picked, with their trail
// emitters named by the two strings, and makes their manager. While another
// manager exists nothing is built and null comes back: that manager has its
// owner already.
std::unique_ptr<PlayerManager> CreatePlayers(const Transform& p1Spawn, const Transform& p2Spawn, const std::string& p1Trail,
                             const std::string& p2Trail);

}  // namespace TovaskEngine
