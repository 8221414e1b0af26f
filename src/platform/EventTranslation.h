// Turns SDL events into the window events the game understands.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/Window.h"

namespace platform {

// Appends the window events one SDL event stands for (a key press yields its
// key-down and, for Escape, Enter, Backspace and Tab, its character too;
// typed text yields one character event per code point).
void TranslateSdlEvent(const SDL_Event& event, std::vector<WindowEvent>& out);

}  // namespace platform
