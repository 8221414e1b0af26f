// The game window behind a small interface: creation, the event pump, full
// screen, minimise and the OpenGL context. Events arrive already expressed in
// the game's terms (virtual-key codes, character codes, size kinds).
#pragma once

#include <functional>
#include <memory>

namespace platform {

struct WindowEvent {
    enum class Kind {
        SizeChanged,   // sizeKind: 0 restored, 1 minimised, 2 maximised
        Activated,
        Deactivated,
        KeyDown,       // key: virtual-key code
        KeyUp,         // key: virtual-key code (reaches the UI only)
        Character,     // key: character code
        SystemKeyDown, // key: virtual-key code, alt: the Alt context bit
        Destroyed,     // the close button
        MouseMove,     // x, y: client pixels
        LeftDown,
        LeftUp,
        LeftDoubleClick,
        RightDown,
        RightUp,
        Quit,          // the platform's quit request
        Other,         // anything else (wheel, middle button, ...): UI only
    };
    Kind kind = Kind::Other;
    int key = 0;
    int sizeKind = 0;
    bool alt = false;
    int x = 0;
    int y = 0;
    const void* native = nullptr;  // the platform's own event, for the UI library
};

class Window {
public:
    virtual ~Window() = default;
    // Takes every pending event without waiting into this frame's queue and
    // offers each to the UI library at once, unless `keptFromUi` says the game
    // keeps it to itself. Runs before the UI frame starts: the UI library
    // must see a frame's input, modifier keys above all, before that frame.
    virtual void CollectEvents(const std::function<bool(const WindowEvent&)>& keptFromUi) = 0;
    // Hands the queued events to `handle` in arrival order and empties the queue.
    virtual void DispatchEvents(const std::function<void(const WindowEvent&)>& handle) = 0;
    virtual void Show() = 0;
    virtual void Minimize() = 0;
    virtual void SetFullscreen(bool on) = 0;
    virtual bool IsMinimized() const = 0;
    virtual void PostQuit() = 0;
    // Client size in pixels.
    virtual void GetClientSize(int& width, int& height) const = 0;
    // Creates an OpenGL 3.3 core context for this window and makes it current.
    virtual bool CreateGLContext() = 0;
    virtual void SwapBuffers() = 0;
    // The platform's own handles (SDL_Window*, SDL_GLContext) for the UI binding.
    virtual void* NativeWindow() const = 0;
    virtual void* NativeGLContext() const = 0;
};

// Starts the platform's video and event layer; false with a console line when
// that is impossible.
bool InitPlatform();
void ShutdownPlatform();

// Size of the primary screen in pixels (1280 x 720 when it cannot be read).
void GetPrimaryScreenSize(int& width, int& height);

// A hidden window with the given caption and client size, ready for OpenGL.
std::unique_ptr<Window> CreateGameWindow(const char* caption, int width, int height);

// Shows a modal error box (used for a missing shader file).
void ShowErrorBox(const char* title, const char* text);

// Offers a native event to the UI library's platform binding when one is live.
void ForwardToUi(const void* nativeEvent);

}  // namespace platform
