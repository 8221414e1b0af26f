// The keys of the two bears, both on one keyboard: by default player 1 on
// W, A, S, D, Space and the number row, player 2 on the arrows, Ctrl and the
// numeric keypad. A player's controls file may move any of them.
#pragma once

#include "objects/Player.h"

#include <array>

#include "engine/VirtualKeys.h"

namespace TovaskEngine {

struct PlayerKeys {
    int up;    // -y on screen
    int down;  // +y
    int left;
    int right;
    // Ready in character selection.
    int ready;
    // The three throws of the volley minigame, taken when the key is let go.
    int horizontalAction;
    int verticalAction;
    int diagonalAction;
};

// The defaults; index 0 is player 1, index 1 player 2.
inline constexpr PlayerKeys kPlayerKeys[2] = {
    {KeyOf('W'), KeyOf('S'), KeyOf('A'), KeyOf('D'), VK_SPACE, KeyOf('1'), KeyOf('2'), KeyOf('3')},
    {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_CONTROL, VK_NUMPAD0, VK_NUMPAD1, VK_NUMPAD3},
};

using PlayerKeyTable = std::array<PlayerKeys, 2>;

inline constexpr PlayerKeyTable DefaultPlayerKeys() { return {kPlayerKeys[0], kPlayerKeys[1]}; }

// The keys bound now for `player`: everything that moves or readies a bear
// asks here.
const PlayerKeys& BoundKeys(Player player);

// Binds `keys` for both players, and has each player's controller press them.
void BindPlayerKeys(const PlayerKeyTable& keys);

}  // namespace TovaskEngine
