// Translation between SDL scancodes and Windows virtual-key codes.
#pragma once

#include <SDL.h>

#include <vector>

namespace platform {

// The virtual-key code of a physical key, or 0 when the game has no name for it.
int VirtualKeyFromScancode(SDL_Scancode scancode);

// Every scancode that counts as `virtualKey` (Ctrl, Shift and Alt answer for
// both sides of the keyboard).
const std::vector<SDL_Scancode>& ScancodesOfVirtualKey(int virtualKey);

}  // namespace platform
