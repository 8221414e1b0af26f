// Whatever the graphics system draws over the game with the UI library (the
// level editor's windows). Graphics owns one and knows it only through this
// interface, so the drawing layer never depends on the editor above it.
#pragma once

namespace TovaskEngine {

class Message;

class UiOverlay {
public:
    virtual ~UiOverlay() = default;
    // Sees every message before the graphics system handles it.
    virtual void HandleMessage(Message& message) {}
    // Once per rendered frame, after the game's own text and before the UI
    // is rendered; also headless, where no UI frame is open and the overlay
    // draws no window but still follows its keys.
    virtual void Draw() = 0;
    // The level is being cleared: every object the overlay points at is
    // about to be deleted.
    virtual void ForgetObjects() {}
};

}  // namespace TovaskEngine
