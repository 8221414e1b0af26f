// The keys of the two bears, both on one keyboard: player 1 on W, A, S, D and
// the number row, player 2 on the arrows and the numeric keypad.
#pragma once

#include "engine/VirtualKeys.h"

namespace TovaskEngine {

struct PlayerKeys {
    int up;    // -y on screen
    int down;  // +y
    int left;
    int right;
    // The three throws of the volley minigame, taken when the key is let go.
    int horizontalAction;
    int verticalAction;
    int diagonalAction;
};

// Index 0 is player 1, index 1 player 2.
inline constexpr PlayerKeys kPlayerKeys[2] = {
    {KeyOf('W'), KeyOf('S'), KeyOf('A'), KeyOf('D'), KeyOf('1'), KeyOf('2'), KeyOf('3')},
    {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_NUMPAD0, VK_NUMPAD1, VK_NUMPAD3},
};

}  // namespace TovaskEngine
