// Window procedure: the table that maps window events to engine messages.
#include "engine/WindowsSystem.h"

#include <cstdio>

#include "engine/Core.h"
#include "engine/GamePaused.h"
#include "engine/Message.h"
#include "engine/VirtualKeys.h"
#include "platform/Window.h"

namespace TovaskEngine {

namespace {
// Set by the constructor and returned by Instance; the destructor clears it only while it still
// points at that object, so destroying an older system leaves a newer one reachable.
WindowsSystem* gWindows = nullptr;

// Without a core instance the message is dropped.
void Broadcast(Message& message) {
    if (CoreEngine* core = CoreEngine::Instance()) core->BroadcastMessage(message);
}

// The casts to 16-bit signed restore negative coordinates: x = -5 is packed as 0xFFFB and comes
// back as -5.
std::int16_t LowWord(std::uint32_t packed) { return static_cast<std::int16_t>(packed & 0xFFFF); }
std::int16_t HighWord(std::uint32_t packed) { return static_cast<std::int16_t>(packed >> 16); }
}  // namespace

WindowsSystem::WindowsSystem(std::unique_ptr<platform::Window> window_, const std::string& caption, int width, int height)
    : window(std::move(window_)) {
    gWindows = this;
}

WindowsSystem::~WindowsSystem() {
    if (gWindows == this) gWindows = nullptr;
}

WindowsSystem* WindowsSystem::Instance() { return gWindows; }

void WindowsSystem::Show() {
    if (window) window->Show();
}

// Without a window the request waits in quitPosted and becomes a MessageQuit at the next Update.
void WindowsSystem::PostQuit() {
    if (window) window->PostQuit();
    else quitPosted = true;
}

void WindowsSystem::CollectEvents() {
    if (!window) return;
    // KeptFromUi is handed to the window as the test for events the UI library must not see.
    window->CollectEvents(&WindowsSystem::KeptFromUi);
    collected = true;
}

void WindowsSystem::Update(float) {
    if (quitPosted) {
        quitPosted = false;
        MessageQuit quit;
        Broadcast(quit);
    }
    if (!window) return;
    // Events are taken here only when the core's frame start did not take them; clearing the flag
    // makes the next frame take fresh ones.
    if (!collected) CollectEvents();
    collected = false;
    window->DispatchEvents([this](const platform::WindowEvent& event) { WindowProcedure(event); });
}

bool WindowsSystem::KeptFromUi(const platform::WindowEvent& event) {
    using Kind = platform::WindowEvent::Kind;
    return event.kind == Kind::Quit || event.kind == Kind::SystemKeyDown || event.kind == Kind::Destroyed;
}

bool WindowsSystem::WindowProcedure(const platform::WindowEvent& event) {
    using Kind = platform::WindowEvent::Kind;
    switch (event.kind) {
        case Kind::Quit: {
            MessageQuit quit;
            Broadcast(quit);
            return true;
        }
        case Kind::SizeChanged: {
            // Known size kinds travel as id 9; anything else keeps the key id.
            const int id = (event.sizeKind >= 0 && event.sizeKind <= 2) ? MSG_WINDOW_SIZE : MSG_CHARACTER_KEY;
            MessageCharacterKey size(event.sizeKind, id);
            Broadcast(size);
            return false;
        }
        case Kind::Activated:
            std::printf("resume game\n");
            std::fflush(stdout);
            if (hooks.resumeAllSounds) hooks.resumeAllSounds();
            return false;
        case Kind::Deactivated:
            // Leave full screen first so the minimised window is an ordinary one.
            if (hooks.setFullscreen) hooks.setFullscreen(false);
            GamePaused() = true;
            std::printf("game is pause\n");
            std::fflush(stdout);
            if (hooks.pauseAllSounds) hooks.pauseAllSounds();
            if (window) window->Minimize();
            return false;
        case Kind::KeyDown: {
            MessageCharacterKey key(event.key);
            Broadcast(key);
            return false;
        }
        case Kind::Character: {
            MessageCharacterKey key(event.key);
            // Escape becomes a quit only when the escapeQuits hook exists and returns true;
            // otherwise it goes out as an ordinary key.
            if (event.key == VK_ESCAPE && hooks.escapeQuits && hooks.escapeQuits()) key.id = MSG_QUIT;
            Broadcast(key);
            return false;
        }
        case Kind::SystemKeyDown:
            if (event.key == VK_RETURN && event.alt) {
                // With no isFullscreen hook the window counts as windowed, so Alt+Enter always
                // asks for full screen.
                const bool now = !(hooks.isFullscreen && hooks.isFullscreen());
                if (hooks.setFullscreen) hooks.setFullscreen(now);
                std::printf(now ? "fullscreen: true\n" : "fullscreen: false\n");
                std::fflush(stdout);
            } else if (event.key == VK_F4 && event.alt) {
                PostQuit();
            }
            // Every other system key (a lone Alt, F10, ...) is swallowed.
            return true;
        case Kind::Destroyed:
            PostQuit();
            return true;
        case Kind::MouseMove: {
            // y goes in the high and x in the low 16 bits: x = 100, y = 50 packs to 0x00320064.
            lastMousePosition = (static_cast<std::uint32_t>(static_cast<std::uint16_t>(event.y)) << 16) |
                                static_cast<std::uint16_t>(event.x);
            float x = static_cast<float>(event.x);
            float y = static_cast<float>(event.y);
            // The hook converts in place; without it MouseMove carries client pixels.
            if (hooks.screenToWorld) hooks.screenToWorld(x, y);
            MouseMove move(x, y);
            Broadcast(move);
            return false;
        }
        case Kind::LeftDoubleClick:
            if (hooks.markDoubleClick) hooks.markDoubleClick();
            std::printf("winapi click x2\n");
            std::fflush(stdout);
            // After the editor's flag is set, a double click is reported as a left press.
            [[fallthrough]];
        case Kind::LeftDown:
        case Kind::LeftUp:
        case Kind::RightDown:
        case Kind::RightUp: {
            // Buttons report where the mouse last moved, in client pixels.
            const int button = (event.kind == Kind::RightDown || event.kind == Kind::RightUp) ? 1 : 0;
            const bool pressed = event.kind != Kind::LeftUp && event.kind != Kind::RightUp;
            MouseButton click(button, pressed, LowWord(lastMousePosition), HighWord(lastMousePosition));
            Broadcast(click);
            return false;
        }
        case Kind::KeyUp:
        case Kind::Other:
            return false;
    }
    // Reached only for a Kind value the switch does not list.
    return false;
}

}  // namespace TovaskEngine
