// Snowball Duel: a hedge splits the field, each bear keeps to its own half
// and throws snowball volleys into the other's with three keys: across,
// down, and slanting, each along lanes shifted at random from throw to
// throw. Each of the six launchers (one per bear and throw) warns for a
// moment before its volley flies (red signs, and arrows where its snowballs
// come in) and re-arms 2 s after it was set off. A hit sends the bear back to its restart place and costs a life;
// the bear that still has lives when the other has none wins.
#pragma once

#include <array>
#include <vector>

#include "game/minigames/MinigameLevel.h"
#include "game/minigames/Snowballs.h"

namespace TovaskEngine {

class GameObject;

class MiniLevel4 : public MinigameLevel {
public:
    enum Throw { kAcross, kDown, kSlanting, kThrows };

    static constexpr float kRearmSeconds = 2.0f;
    // Between setting a launcher off and its volley's flight: the warning.
    static constexpr float kWarningSeconds = 0.75f;
    // No volley has more snowballs than this.
    static constexpr int kMostLanes = 6;

    // One launcher: a bear's throw of one kind.
    struct Launcher {
        float rearm = 0.0f;    // seconds until it may be set off again
        float warning = 0.0f;  // seconds until its volley flies; 0: none coming
        std::vector<GameObject*> arrows;  // "directIndicator": where and whither, shown while warning
        std::vector<GameObject*> signs;   // "SpawnIndicator" in the file: red while warning
        std::vector<SnowballLaunch> pending;  // the volley it warns of
    };

    // The volley of `thrower`'s throw with its lanes shifted by `shift` (0 to
    // 1) of their spacing: player 2's is player 1's mirrored across the hedge.
    static std::vector<SnowballLaunch> Volley(Player thrower, int kind, float shift);

    MiniLevel4();
    void Free() override;

    // [bear index][throw]
    std::array<std::array<Launcher, kThrows>, 2> launchers;
    // Snowballs of this visit still flying; ones that left the view go.
    std::vector<GameObject*> flying;
    // Picks each throw's lane shift, 0 to 1 (a random number).
    float (*laneShift)();

protected:
    void SetUpLevel() override;
    void FinishLoad() override;
    void UpdateSpawns(float dt) override;
    void UpdateRules(float dt) override;
    int FindWinner() override;

private:
    void ShowWarning(Launcher& launcher, bool on);
};

}  // namespace TovaskEngine
