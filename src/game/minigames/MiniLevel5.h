// Coin Hunt: 45 s to collect more coins than the other bear on an open
// field. Coins appear in pairs, one on each bear's side of the field at
// mirrored places; snowmen walk down through the field in mirrored pairs
// and slow a bear they touch; after 15 s two armed snowmen start to patrol
// the edge and throw at a bear picked at random, which stuns it for a
// moment. The higher score when the clock runs out wins; a tie plays 15 s
// more, as often as the scores stay equal.
#pragma once

#include <vector>

#include "engine/Vector.h"
#include "game/minigames/MinigameLevel.h"

namespace TovaskEngine {

class GameObject;

class MiniLevel5 : public MinigameLevel {
public:
    static constexpr float kRoundSeconds = 45.0f;
    static constexpr float kCoinSeconds = 2.5f;
    static constexpr float kWalkerSeconds = 8.0f;
    // The armed snowmen come once, after this much play.
    static constexpr float kGuardsAfter = 15.0f;
    // At most this many coins lie on the field; a pair that would pass it waits.
    static constexpr int kMostCoins = 16;
    // The bears start at (-1, 0) and (0, 0): everything comes in pairs
    // mirrored across the line halfway between them.
    static constexpr float kMirrorX = -0.5f;

    // The pair of places for a pair of coins or walkers `offset` to either
    // side of the mirror line at height `y`: player 1's side first.
    static std::pair<Vec2, Vec2> MirroredPair(float offset, float y);

    MiniLevel5();
    void Free() override;

    float coinTimer = kCoinSeconds;
    float walkerTimer = kWalkerSeconds;
    float playSeconds = 0.0f;
    bool guardsOut = false;
    std::vector<GameObject*> coins;    // coins of this visit still lying
    std::vector<GameObject*> walkers;  // snowmen of this visit still walking

protected:
    void SetUpLevel() override;
    void UpdateSpawns(float dt) override;
    void UpdateRules(float dt) override;

private:
    void DropCoins();
    void SendWalkers();
    void SendGuards();
};

}  // namespace TovaskEngine
