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

    bool IsKeyDown(int key) const { return InRange(key) && current[key] == 1; }
    // Newly pressed: up in the snapshot before and down now, or pressed at any
    // moment since the snapshot before, even if already let go again (a quick
    // tap between two frames is never lost).
    bool IsKeyTriggered(int key) const {
        return InRange(key) && ((previous[key] == 0 && current[key] == 1) || pressedSince[key] == 1);
    }
    // Writes `key` to `which` when it was newly pressed (menus use this form).
    bool IsKeyTriggered(int key, int& which) const {
        if (!IsKeyTriggered(key)) return false;
        which = key;
        return true;
    }
    // Let go: down in the snapshot before and up now, or, for a tap that was
    // over before the snapshot that saw its press, up in the snapshot after it.
    bool IsKeyReleased(int key) const {
        return InRange(key) && current[key] == 0 && (previous[key] == 1 || releaseOwed[key] == 1);
    }

    // Where snapshots are read from; the game's live keyboard unless a test
    // scripts its own. Null reads every key as up.
    void SetSource(platform::KeySource* source_) { source = source_; }
    platform::KeySource* Source() const { return source; }

    std::array<std::uint8_t, 256> current{};
    std::array<std::uint8_t, 256> previous{};

private:
    static bool InRange(int key) { return key >= 0 && key <= 255; }

    platform::KeySource* source = nullptr;
    std::array<std::uint8_t, 256> pressedSince{};  // went down since the snapshot before
    std::array<std::uint8_t, 256> releaseOwed{};   // a tap the snapshot before saw only as a press
};

KeyboardState& Keyboard();

// Cursor position in client pixels: the key source's when it has one (a
// replay), otherwise read directly from the platform.
void GetMousePosition(float& x, float& y);

}  // namespace TovaskEngine
