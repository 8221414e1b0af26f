// The arenas: each bear guards its igloo against marching snowmen that come
// in waves from four wave sources, for a 90-second round. A snowman walks to
// the igloo of the player whose colour it wears; that player's projectiles
// shrink it and knock it into a coin (+1 for whoever picks the coin up),
// the other player's feed it. A snowman that reaches its igloo costs that
// player a point. Ranged snowmen patrol the edge and stun either bear.
//
// Unlike the pool minigames the round is counted directly: when the clock
// runs out the winner (or a tie) is announced for 2 s over the frozen
// field, then the round is recorded, without the winner zoom and the
// round-end display. A tie plays a fresh 90 s.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/minigames/MinigameLevel.h"

namespace TovaskEngine {

class GameObject;

// What a wave source sends.
enum class EnemyKind {
    // A pair of marching snowmen, mirror images of each other across the
    // field's middle: the red one enters at `at` and walks to player 1's
    // igloo, the green one enters at (-at.x, at.y) and walks to player 2's.
    Marchers,
    // A pair of ranged snowmen on opposite corners of their patrol, `at` and
    // -at (both walk clockwise, so the pair stays point-symmetric). `at` must
    // be a patrol corner, (+-16, +-10).
    Shooters,
};

struct EnemyEntry {
    EnemyKind kind = EnemyKind::Marchers;
    Vec2 at;  // world units; marchers enter outside the view, above or below it
};

// One of the four wave sources: its first wave after `firstDelay` seconds
// of play, then one every `interval` seconds of play.
struct WaveSource {
    float firstDelay = 0.0f;
    float interval = 0.0f;
    std::span<const EnemyEntry> wave;
};

inline constexpr int kWaveSources = 4;

// What makes one arena what it is.
struct ArenaDesign {
    int weapon = 0;            // WeaponIndex the bears carry
    float marchSpeed = 2.0f;   // marching snowmen's speed, units/s
    std::array<WaveSource, kWaveSources> waves{};
};

class ArenaLevel : public MinigameLevel {
public:
    static constexpr float kRoundSeconds = 90.0f;
    // How long the winner or the tie is announced before the round is
    // counted (or, after a tie, played again).
    static constexpr float kAnnounceSeconds = 2.0f;
    static constexpr float kEnemyHalfSize = 0.85f;
    static constexpr int kEnemyHealth = 30;
    // Where the texts are drawn, in world units: the clock on its plate
    // under the match score, the pause line below the pause panel, the
    // announcement on its board in the middle. The bears' points are in the
    // top corners.
    static constexpr Vec2 kClockText{-2.7f, -9.5f};
    static constexpr Vec2 kPausedText{0.0f, 10.3f};
    static constexpr Vec2 kAnnounceText{0.0f, 0.0f};

    ArenaLevel(const MinigameSetup& setup, const ArenaDesign& design);
    void Free() override;

    const ArenaDesign& Design() const { return design; }

    // Seconds of play until each wave source sends its next wave.
    std::array<float, kWaveSources> waveTimers{};
    // Seconds left of the announcement once the clock has run out; the
    // clock is set back when it ends.
    float announceTimer = 0.0f;
    bool announcing = false;
    int announcedWinner = kNoWinner;  // PLAYER1, PLAYER2, or kNoWinner for a tie
    // The round of this visit has been handed to game logic.
    bool counted = false;
    // The igloos the snowmen walk to: player 1's and player 2's ("BaseP1"
    // and "BaseP2" in the level file).
    GameObject* bases[2]{};
    GameObject* messageBoard = nullptr;  // behind the announcement or the pause line
    // Snowmen sent this visit, and those of the latest wave in the order
    // they were sent (each marching pair red first).
    int snowmenSent = 0;
    std::vector<GameObject*> lastWave;

    // The announcement of a time-up won by `winner` (kNoWinner: a tie).
    static const char* AnnouncementFor(int winner);

protected:
    void SetUpLevel() override;
    void FinishLoad() override;
    void UpdateSpawns(float dt) override;
    void UpdateRules(float dt) override;
    bool HoldsPause() const override { return announcing; }
    void GiveRoundByKey() override;

private:
    void ArmBears();
    void FindBases();
    void CreateMessageBoard();
    void SendWave(std::span<const EnemyEntry> wave);
    void SendMarcher(int type, Vec2 at, GameObject* base);
    GameObject* SpawnEnemy(int type, Vec2 at);
    void CheckTimeUp();
    void Announce(float dt);
    void DrawTexts();
    void CountRound(int winner);

    ArenaDesign design;
    bool reportedMissingEnemy = false;
};

}  // namespace TovaskEngine
