// What the bears read from, and write to, the level they play in. A level that
// keeps such state derives from the matching type; the bears look for it on
// game logic's current level and do without it when the level has none.
#pragma once

#include <array>

#include "engine/Vector.h"

namespace TovaskEngine {

// Character selection: whether each player has confirmed a bear. The key
// icons and the idle animation of the bears on that screen follow these flags.
class ReadyFlags {
public:
    virtual bool IsP1Ready() const = 0;
    virtual bool IsP2Ready() const = 0;

protected:
    ~ReadyFlags() = default;
};

// The crown minigame: who carries the crown and for how long. The bears'
// contacts change it; the level shows it and decides the round by it.
struct CrownState {
    int crownHolder = 0;          // 0 nobody, 1 player 1, 2 player 2
    float crownHoldTime = 0.0f;   // grows by 1/60 per frame of contact with the crown
};

// One place of the 3x3 grid minigame.
struct GridCell {
    Vec2 position;     // world units; a bear moving here is put exactly on it
    int occupant = 0;  // 0 free, 1 player 1, 2 player 2
};

// The grid minigame's nine places in reading order: 0 top-left, 8 bottom-right.
struct GridBoard {
    std::array<GridCell, 9> cells{};
};

// The state of game logic's current level, or null when it keeps none.
ReadyFlags* CurrentReadyFlags();
CrownState* CurrentCrownState();
GridBoard* CurrentGridBoard();

}  // namespace TovaskEngine
