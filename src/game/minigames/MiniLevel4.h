// Snowball Duel: a hedge splits the field, each bear keeps to its own half
// and throws snowball volleys into the other's with three keys: across,
// down, and slanting. Each of the six launchers (one per bear and throw)
// warns for a moment before its volley flies and re-arms 2 s after it was
// set off. A hit sends the bear back to its restart place and costs a life;
// the bear that still has lives when the other has none wins.
#pragma once

#include <array>
#include <span>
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

    // One launcher: a bear's throw of one kind.
    struct Launcher {
        float rearm = 0.0f;    // seconds until it may be set off again
        float warning = 0.0f;  // seconds until its volley flies; 0: none coming
        std::vector<GameObject*> arrows;  // "directIndicator": where and whither, shown while warning
        std::vector<GameObject*> signs;   // "SpawnIndicator" in the file: red while warning
    };

    // The volley of `bear`'s throw (PLAYER1 or PLAYER2): player 2's is
    // player 1's mirrored across the hedge.
    static std::vector<SnowballLaunch> Volley(int bear, int kind);

    MiniLevel4();
    void Free() override;

    // [bear index][throw]
    std::array<std::array<Launcher, kThrows>, 2> launchers;
    // Snowballs of this visit still flying; ones that left the view go.
    std::vector<GameObject*> flying;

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
