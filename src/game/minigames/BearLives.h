// The lives of the two bears in the survival minigames: each bear starts
// with three; every respawn after a hit costs one, with "FXLifeLost" and a
// blink while the bear cannot be hit again. The bear left with lives wins.
// The counts are drawn as "Lives Left (P1): n" / "Lives Left (P2): n" on the
// level's two lives plates.
#pragma once

#include "engine/Vector.h"

namespace TovaskEngine {

class PlayerManager;

class BearLives {
public:
    static constexpr int kStartingLives = 3;
    // Where each text starts in the world, halfway up its line: on the level
    // file's "livesPlateP1" / "livesPlateP2", right of the plate's heart.
    static constexpr Vec2 kTextAt[2] = {{-19.3f, -10.95f}, {10.8f, -10.95f}};

    // Gives both bears their starting lives.
    static void Reset(PlayerManager& players);
    // Turns this frame's respawns into lost lives and answers the winner:
    // the other bear once a bear has none left (PLAYER1 or PLAYER2), else
    // kNoWinner. When both bears lose their last life in the same frame,
    // neither survives it better: both keep one life and play goes on.
    static int CountRespawns(PlayerManager& players);
    // Queues both lives texts for this frame.
    static void Draw(PlayerManager& players);
};

}  // namespace TovaskEngine
