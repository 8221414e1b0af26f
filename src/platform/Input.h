// Polled input: which virtual keys are down right now, and where the cursor is.
// Key codes are the Windows virtual-key numbers (0-255), so the game's code is
// the same on every platform; 1 and 2 are the left and right mouse buttons.
#pragma once

namespace platform {

class KeySource {
public:
    virtual ~KeySource() = default;
    // Called once before a snapshot reads the 256 keys.
    virtual void Refresh() {}
    virtual bool IsKeyDown(int virtualKey) = 0;
};

// The live keyboard and mouse of the game window. Refresh() pulls pending
// platform input first, so a snapshot taken between pumps is current.
KeySource& SystemKeys();

// Cursor position in client pixels of the focused window.
void GetCursorPosition(float& x, float& y);

}  // namespace platform
