// The frame loop's outside world, recorded or played back: a key source and
// a window that write what the live ones gave into a recording, and a key
// source and window that give back what a recording holds, frame by frame.
#pragma once

#include <functional>
#include <memory>

#include "engine/ReplayFile.h"
#include "platform/Input.h"
#include "platform/Window.h"

namespace TovaskEngine {

// Reads the live keys and cursor at each Refresh into the writer's current
// frame, then answers from that record, so what the game saw is what was kept.
class RecordingKeySource : public platform::KeySource {
public:
    RecordingKeySource(platform::KeySource& live_, ReplayWriter& writer_) : live(live_), writer(writer_) {}
    void Refresh() override;
    bool IsKeyDown(int virtualKey) override;
    bool WentDown(int virtualKey) override;
    bool CursorPosition(float& x, float& y) override;

private:
    platform::KeySource& live;
    ReplayWriter& writer;
};

// Answers from the frame the player has moved to.
class ReplayKeySource : public platform::KeySource {
public:
    void SetFrame(const ReplayFrame* frame_) { pending = frame_; }
    void Refresh() override { frame = pending; }
    bool IsKeyDown(int virtualKey) override;
    bool WentDown(int virtualKey) override;
    bool CursorPosition(float& x, float& y) override;

private:
    const ReplayFrame* pending = nullptr;
    const ReplayFrame* frame = nullptr;
};

// Passes everything to the live window and writes every event the game
// handles into the writer's current frame.
class RecordingWindow : public platform::Window {
public:
    RecordingWindow(std::unique_ptr<platform::Window> live_, ReplayWriter& writer_)
        : live(std::move(live_)), writer(writer_) {}
    void CollectEvents(const std::function<bool(const platform::WindowEvent&)>& keptFromUi) override {
        live->CollectEvents(keptFromUi);
    }
    void DispatchEvents(const std::function<void(const platform::WindowEvent&)>& handle) override;
    void Show() override { live->Show(); }
    void Minimize() override { live->Minimize(); }
    void SetFullscreen(bool on) override { live->SetFullscreen(on); }
    bool IsMinimized() const override { return live->IsMinimized(); }
    void PostQuit() override { live->PostQuit(); }
    void GetClientSize(int& width, int& height) const override { live->GetClientSize(width, height); }
    bool CreateGLContext() override { return live->CreateGLContext(); }
    void SwapBuffers() override { live->SwapBuffers(); }
    void* NativeWindow() const override { return live->NativeWindow(); }
    void* NativeGLContext() const override { return live->NativeGLContext(); }

private:
    std::unique_ptr<platform::Window> live;
    ReplayWriter& writer;
};

// A window with nothing behind it that hands out the recorded events of the
// frame the player has moved to.
class ReplayWindow : public platform::Window {
public:
    ReplayWindow(int width_, int height_) : width(width_), height(height_) {}
    void SetFrame(const ReplayFrame* frame_) { frame = frame_; }
    void CollectEvents(const std::function<bool(const platform::WindowEvent&)>&) override {}
    void DispatchEvents(const std::function<void(const platform::WindowEvent&)>& handle) override;
    void Show() override {}
    void Minimize() override { minimized = true; }
    void SetFullscreen(bool) override {}
    bool IsMinimized() const override { return minimized; }
    // A quit asked for by the game itself arrives as a recorded event.
    void PostQuit() override {}
    void GetClientSize(int& w, int& h) const override {
        w = width;
        h = height;
    }
    bool CreateGLContext() override { return false; }
    void SwapBuffers() override {}
    void* NativeWindow() const override { return nullptr; }
    void* NativeGLContext() const override { return nullptr; }

private:
    const ReplayFrame* frame = nullptr;
    int width;
    int height;
    bool minimized = false;
};

}  // namespace TovaskEngine
