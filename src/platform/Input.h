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
    // The key went down at least once between the previous Refresh and the
    // last one, even if it is up again by now.
    virtual bool WentDown(int virtualKey) { return false; }
    // The cursor in client pixels as of the last Refresh, when this source
    // knows it (a recording played back); false means ask the platform.
    virtual bool CursorPosition(float& x, float& y) { return false; }
};

// The live keyboard and mouse of the game window, as of the last time the
// window took its events (the frame's start): the snapshot, the window
// procedure and the UI library all see the same input. Keys pressed as part
// of an Alt combination read as up until they are let go.
KeySource& SystemKeys();

// Cursor position in client pixels of the focused window.
void GetCursorPosition(float& x, float& y);

}  // namespace platform
