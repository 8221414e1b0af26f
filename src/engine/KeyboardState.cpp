#include "engine/KeyboardState.h"

#include "platform/Input.h"

namespace TovaskEngine {

void KeyboardState::Update() {
    if (source) source->Refresh();
    for (int code = 0; code < 256; ++code) {
        // A tap the last snapshot saw only as a press is let go in this one,
        // unless that snapshot already reported a release (a key held before).
        releaseOwed[code] = (pressedSince[code] == 1 && current[code] == 0 && previous[code] == 0) ? 1 : 0;
        previous[code] = current[code];
        current[code] = (source && source->IsKeyDown(code)) ? 1 : 0;
        pressedSince[code] = (source && source->WentDown(code)) ? 1 : 0;
    }
}

KeyboardState& Keyboard() {
    static KeyboardState state;
    return state;
}

void GetMousePosition(float& x, float& y) {
    platform::KeySource* source = Keyboard().Source();
    if (source && source->CursorPosition(x, y)) return;
    platform::GetCursorPosition(x, y);
}

}  // namespace TovaskEngine
