// Recording the frame loop's input, and giving it back.
#include "engine/RecordedInput.h"

namespace TovaskEngine {

namespace {
bool InRange(int key) { return key >= 0 && key < 256; }
}  // namespace

// The writer's current frame is overwritten at each call, so the frame holds the state of the last
// refresh before the writer begins the next one.
void RecordingKeySource::Refresh() {
    live.Refresh();
    ReplayFrame& frame = writer.Current();
    for (int key = 0; key < 256; ++key) {
        frame.down[key] = live.IsKeyDown(key);
        frame.wentDown[key] = live.WentDown(key);
    }
    // When the live source has no cursor of its own, the platform cursor is recorded instead, so
    // every frame carries a position.
    if (!live.CursorPosition(frame.cursorX, frame.cursorY)) platform::GetCursorPosition(frame.cursorX, frame.cursorY);
}

bool RecordingKeySource::IsKeyDown(int virtualKey) {
    return InRange(virtualKey) && writer.Current().down[virtualKey];
}
bool RecordingKeySource::WentDown(int virtualKey) {
    return InRange(virtualKey) && writer.Current().wentDown[virtualKey];
}

bool RecordingKeySource::CursorPosition(float& x, float& y) {
    x = writer.Current().cursorX;
    y = writer.Current().cursorY;
    // Always true, so GetMousePosition uses the recorded position rather than reading the platform
    // again.
    return true;
}

// Before the first Refresh after SetFrame, frame is null and every key reads as up.
bool ReplayKeySource::IsKeyDown(int virtualKey) { return frame && InRange(virtualKey) && frame->down[virtualKey]; }
bool ReplayKeySource::WentDown(int virtualKey) {
    return frame && InRange(virtualKey) && frame->wentDown[virtualKey];
}

bool ReplayKeySource::CursorPosition(float& x, float& y) {
    x = frame ? frame->cursorX : 0.0f;
    y = frame ? frame->cursorY : 0.0f;
    // Reports a position even without a frame, as (0, 0).
    return true;
}

void RecordingWindow::DispatchEvents(const std::function<void(const platform::WindowEvent&)>& handle) {
    live->DispatchEvents([&](const platform::WindowEvent& event) {
        // Kept before the game handles it, so events land in the frame in dispatch order.
        writer.Current().events.push_back(ReplayEvent::From(event));
        handle(event);
    });
}

void ReplayWindow::DispatchEvents(const std::function<void(const platform::WindowEvent&)>& handle) {
    if (!frame) return;
    for (const ReplayEvent& recorded : frame->events) {
        const platform::WindowEvent event = recorded.ToWindowEvent();
        // The minimized state follows recorded size changes: size kind 1 sets it, and any other
        // kind clears it.
        if (event.kind == platform::WindowEvent::Kind::SizeChanged) minimized = event.sizeKind == 1;
        handle(event);
    }
}

}  // namespace TovaskEngine
