// Game controllers as two more pairs of hands on the keyboard: each connected
// controller presses the virtual keys of the player it drives, so everything
// that polls keys works with a controller unchanged. The first controller
// drives player 1, the second player 2; a controller plugged in or pulled out
// while the game runs is taken up or dropped with one console line.
#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "platform/Input.h"

namespace platform {

// What a controller's keys mean right now. While a menu takes the input every
// controller moves with the arrow keys and confirms with Enter; otherwise
// each drives its own player's keys.
enum class PadContext { Play, Menu };

// The virtual keys one player's controller presses while playing (0: none).
// The left stick and the D-pad press the direction keys; the south face
// button presses both `south` keys (the ready key and the first action), the
// east and west buttons the other two actions.
struct PadKeys {
    int up = 0;
    int down = 0;
    int left = 0;
    int right = 0;
    std::array<int, 2> south{};
    int east = 0;
    int west = 0;
};

class Gamepads final : public KeySource {
public:
    static constexpr int kPlayers = 2;
    // How far the left stick must lean (of 32767) before it presses a key.
    static constexpr int kStickDeadZone = 12000;

    Gamepads() = default;
    ~Gamepads() override;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // `player` is 0 or 1.
    void SetPlayerKeys(int player, const PadKeys& keys);
    // Takes effect at the next Refresh. A button held when the context
    // changes presses nothing until it is let go, so the Enter that leaves a
    // menu is not also the first key of what follows; a held direction waits
    // for its release only on the way into a menu.
    void SetContext(PadContext context_) { context = context_; }

    // Takes up new controllers, drops removed ones and reads every control.
    // Does nothing while the platform's controller layer is not running.
    void Refresh() override;
    bool IsKeyDown(int virtualKey) override { return InRange(virtualKey) && down[virtualKey]; }
    bool WentDown(int virtualKey) override { return InRange(virtualKey) && wentDown[virtualKey]; }

    // Whether a controller drives `player` (0 or 1).
    bool Drives(int player) const;
    // Lets go of every controller (before the platform's controller layer stops).
    void CloseAll();

private:
    enum Control { UP, DOWN, LEFT, RIGHT, SOUTH, EAST, WEST, START, CONTROL_COUNT };
    using Controls = std::bitset<CONTROL_COUNT>;
    static inline const Controls kButtons{(1u << SOUTH) | (1u << EAST) | (1u << WEST) | (1u << START)};
    struct Slot {
        void* controller = nullptr;  // SDL_GameController*
        int instance = -1;           // SDL's joystick instance id
        Controls held;               // as read at the last Refresh
        Controls ignored;            // held over a context change, not yet let go
        std::string name;
    };

    static bool InRange(int virtualKey) { return virtualKey >= 0 && virtualKey < 256; }
    void DropRemoved();
    void TakeUpNew();
    Controls Read(void* controller) const;
    void Press(const Slot& slot, int player, PadContext in);

    std::array<Slot, kPlayers> slots;
    std::array<PadKeys, kPlayers> playerKeys{};
    PadContext context = PadContext::Play;
    PadContext readIn = PadContext::Play;  // the context of the last Refresh
    std::bitset<256> down;
    std::bitset<256> downBefore;
    std::bitset<256> wentDown;
    std::vector<int> refused;  // instance ids of controllers beyond the second, told once
};

// The game's controllers, merged into SystemKeys().
Gamepads& SystemGamepads();

}  // namespace platform
