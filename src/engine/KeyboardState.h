// The 256-key snapshot that gameplay polls: refreshed once per updated frame
// by the core, so "newly pressed" and "released" last exactly one such frame.
#pragma once

#include <array>
#include <cstdint>

namespace platform { class KeySource; }

namespace TovaskEngine {

class KeyboardState {
public:
    // Takes a new snapshot; only the core's loop calls it.
    void Update();

    bool IsKeyDown(int key) const { return key >= 0 && key <= 255 && current[key] == 1; }
    bool IsKeyTriggered(int key) const { return key >= 0 && key <= 255 && previous[key] == 0 && current[key] == 1; }
    // Writes `key` to `which` when it was newly pressed (menus use this form).
    bool IsKeyTriggered(int key, int& which) const {
        if (!IsKeyTriggered(key)) return false;
        which = key;
        return true;
    }
    bool IsKeyReleased(int key) const { return key >= 0 && key <= 255 && previous[key] == 1 && current[key] == 0; }

    // Where snapshots are read from; the game's live keyboard unless a test
    // scripts its own. Null reads every key as up.
    void SetSource(platform::KeySource* source_) { source = source_; }

    std::array<std::uint8_t, 256> current{};
    std::array<std::uint8_t, 256> previous{};

private:
    platform::KeySource* source = nullptr;
};

KeyboardState& Keyboard();

// Cursor position in client pixels, read directly from the platform.
void GetMousePosition(float& x, float& y);

}  // namespace TovaskEngine
