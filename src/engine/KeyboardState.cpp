#include "engine/KeyboardState.h"

#include "platform/Input.h"

namespace TovaskEngine {

void KeyboardState::Update() {
    if (source) source->Refresh();
    for (int code = 0; code < 256; ++code) {
        previous[code] = current[code];
        current[code] = (source && source->IsKeyDown(code)) ? 1 : 0;
    }
}

KeyboardState& Keyboard() {
    static KeyboardState state;
    return state;
}

void GetMousePosition(float& x, float& y) { platform::GetCursorPosition(x, y); }

}  // namespace TovaskEngine
