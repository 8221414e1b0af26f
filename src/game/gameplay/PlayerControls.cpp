#include "game/gameplay/PlayerControls.h"

#include "platform/Gamepads.h"

namespace TovaskEngine {

namespace {

PlayerKeyTable& Bound() {
    static PlayerKeyTable keys = DefaultPlayerKeys();
    return keys;
}

}  // namespace

const PlayerKeys& BoundKeys(Player player) { return Bound()[Index(player)]; }

void BindPlayerKeys(const PlayerKeyTable& keys) {
    Bound() = keys;
    for (int player = 0; player < 2; ++player) {
        const PlayerKeys& k = keys[player];
        platform::PadKeys pad;
        pad.up = k.up;
        pad.down = k.down;
        pad.left = k.left;
        pad.right = k.right;
        // The south button readies in character selection and throws the
        // first volley in the volley minigame: each screen reads only its own.
        pad.south = {k.ready, k.horizontalAction};
        pad.east = k.verticalAction;
        pad.west = k.diagonalAction;
        platform::SystemGamepads().SetPlayerKeys(player, pad);
    }
}

}  // namespace TovaskEngine
