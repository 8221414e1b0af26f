// The game window's system: pumps platform events once per frame and turns
// them into engine messages broadcast to every system.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/System.h"

namespace platform { class Window; struct WindowEvent; }

namespace TovaskEngine {

// What the window procedure needs from systems that sit above the engine.
// Higher layers fill these in at start-up; an empty hook does nothing.
struct WindowHooks {
    std::function<bool()> isFullscreen;
    std::function<void(bool)> setFullscreen;
    std::function<void(float& x, float& y)> screenToWorld;  // client pixels -> world, in place
    std::function<void()> pauseAllSounds;
    std::function<void()> resumeAllSounds;
    // True while Escape should end the game (the main menu's first screen).
    std::function<bool()> escapeQuits;
    std::function<void()> markDoubleClick;  // the level editor's double-click flag
};

class WindowsSystem : public ISystem {
public:
    // Creates the hidden game window with the given client size. A null
    // `window` (tests) gives a system whose pump has nothing to take.
    WindowsSystem(std::unique_ptr<platform::Window> window, const std::string& caption, int width, int height);
    ~WindowsSystem() override;

    static WindowsSystem* Instance();

    // Takes the platform's pending events and lets the UI library see them;
    // the core runs this at the start of every updated frame, before the UI
    // frame begins. Update then runs them through the window procedure.
    void CollectEvents();
    // The message pump: every event taken this frame (taking them now when
    // the frame's start did not) goes through the window procedure.
    void Update(float dt) override;
    std::string GetName() override { return "Windows"; }
    void Show();

    // The window procedure: handles one event and broadcasts what it stands
    // for. Returns true when the event must not reach the UI library.
    bool WindowProcedure(const platform::WindowEvent& event);
    // The events the window procedure keeps from the UI library: Alt
    // combinations and other system keys, the close button and quit requests.
    static bool KeptFromUi(const platform::WindowEvent& event);

    WindowHooks& Hooks() { return hooks; }
    platform::Window* GetWindow() const { return window.get(); }
    // Last mouse-move position in client pixels: x in the low, y in the high 16 bits.
    std::uint32_t lastMousePosition = 0;

private:
    void PostQuit();

    std::unique_ptr<platform::Window> window;
    WindowHooks hooks;
    bool quitPosted = false;  // without a window the quit request is kept here
    bool collected = false;   // events were taken since the last pump
};

}  // namespace TovaskEngine
