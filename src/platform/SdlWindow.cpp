// SDL2 implementation of the game window, the live key source and the cursor.
#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_sdl.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/EventTranslation.h"
#include "platform/Gamepads.h"
#include "platform/Input.h"
#include "platform/KeyEdges.h"
#include "platform/KeyMap.h"
#include "platform/Window.h"

namespace platform {

namespace {

class SdlWindow final : public Window {
public:
    explicit SdlWindow(SDL_Window* window_) : window(window_) {}
    ~SdlWindow() override {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }

    void CollectEvents(const std::function<bool(const WindowEvent&)>& keptFromUi) override {
        // Native events first, all of them: translated events point into this
        // queue, so it must not grow after translation.
        SDL_Event event;
        while (SDL_PollEvent(&event)) natives.push_back(event);
        for (std::size_t i = translatedUpTo; i < natives.size(); ++i) {
            const std::size_t first = events.size();
            TranslateSdlEvent(natives[i], events);
            for (std::size_t e = first; e < events.size(); ++e)
                if (events[e].native && !keptFromUi(events[e])) ForwardToUi(events[e].native);
        }
        translatedUpTo = natives.size();
    }

    void DispatchEvents(const std::function<void(const WindowEvent&)>& handle) override {
        // A handler may collect again (nothing in the game does); events that
        // arrive that way wait for the next dispatch.
        std::vector<SDL_Event> taken = std::move(natives);
        std::vector<WindowEvent> toHandle = std::move(events);
        natives.clear();
        events.clear();
        translatedUpTo = 0;
        for (const WindowEvent& e : toHandle) handle(e);
    }

    void Show() override { SDL_ShowWindow(window); }
    void Minimize() override { SDL_MinimizeWindow(window); }
    void SetFullscreen(bool on) override {
        const bool isOn = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (on != isOn) SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    bool IsMinimized() const override { return (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0; }
    void PostQuit() override {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    }
    void GetClientSize(int& width, int& height) const override { SDL_GL_GetDrawableSize(window, &width, &height); }

    bool CreateGLContext() override {
        if (context) return true;
        context = SDL_GL_CreateContext(window);
        if (!context) {
            std::printf("OpenGL context creation failed: %s\n", SDL_GetError());
            return false;
        }
        SDL_GL_MakeCurrent(window, context);
        return true;
    }
    void SwapBuffers() override { SDL_GL_SwapWindow(window); }
    void* NativeWindow() const override { return window; }
    void* NativeGLContext() const override { return context; }

private:
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::vector<SDL_Event> natives;  // this frame's platform events
    std::vector<WindowEvent> events; // the same, translated
    std::size_t translatedUpTo = 0;
};

class SdlKeys final : public KeySource {
public:
    SdlKeys() { SDL_AddEventWatch(&SdlKeys::Watch, this); }
    ~SdlKeys() override { SDL_DelEventWatch(&SdlKeys::Watch, this); }

    // No pump here: the window took the frame's events just before, and the
    // keyboard state is the one those events left.
    void Refresh() override {
        edges.TakeSnapshot();
        keys = SDL_GetKeyboardState(&keyCount);
        buttons = SDL_GetMouseState(nullptr, nullptr);
        pads.Refresh();
    }
    bool WentDown(int virtualKey) override { return edges.WentDown(virtualKey) || pads.WentDown(virtualKey); }
    bool IsKeyDown(int virtualKey) override { return pads.IsKeyDown(virtualKey) || KeyboardDown(virtualKey); }

    Gamepads pads;

private:
    bool KeyboardDown(int virtualKey) const {
        if (edges.HeldAsSystemKey(virtualKey)) return false;
        switch (virtualKey) {
            case 0x01: return (buttons & SDL_BUTTON_LMASK) != 0;
            case 0x02: return (buttons & SDL_BUTTON_RMASK) != 0;
            case 0x04: return (buttons & SDL_BUTTON_MMASK) != 0;
            default: break;
        }
        if (!keys) return false;
        for (SDL_Scancode scancode : ScancodesOfVirtualKey(virtualKey))
            if (scancode < keyCount && keys[scancode]) return true;
        return false;
    }

    // Sees every event as it enters SDL's queue, before anyone takes it.
    static int Watch(void* self, SDL_Event* event) {
        static_cast<SdlKeys*>(self)->edges.OnEvent(*event);
        return 0;
    }

    KeyEdges edges;
    const Uint8* keys = nullptr;
    int keyCount = 0;
    Uint32 buttons = 0;
};

// Video drivers that show nothing on a screen.
constexpr const char* kInvisibleVideoDrivers[] = {"offscreen", "dummy", "evdev"};

bool IsInvisibleVideoDriver(const char* driver) {
    if (!driver) return true;
    for (const char* name : kInvisibleVideoDrivers)
        if (std::strcmp(driver, name) == 0) return true;
    return false;
}

}  // namespace

bool InitPlatform() {
    // The close button is handled like a destroyed window; SDL must not add a
    // second quit request of its own.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER) != 0) {
        std::printf("Platform start-up failed: %s\n", SDL_GetError());
        return false;
    }
    // When no display answers, SDL quietly moves on to a driver that draws
    // into memory: the game would run with no window anyone can see. Only a
    // run that asks for such a driver by name (tests, benchmarks) gets one.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (IsInvisibleVideoDriver(driver) && !(asked && *asked)) {
        const char* display = SDL_getenv("DISPLAY");
        std::printf("No display for the game window: SDL chose its \"%s\" video driver (DISPLAY=%s); the game exits\n",
                    driver, display && *display ? display : "not set");
        SDL_Quit();
        return false;
    }
    // The GL driver is loaded once for the whole run instead of with every
    // window: unloading it with the last window (as SDL would) throws away
    // the driver's start-up work and state it keeps for the process, which
    // then shows as leaked memory. Without GL (a dummy video driver) this
    // simply fails, and windows report their own failure later.
    SDL_GL_LoadLibrary(nullptr);
    return true;
}

void ShutdownPlatform() {
    SystemGamepads().CloseAll();
    SDL_Quit();
}

void GetPrimaryScreenSize(int& width, int& height) {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.w > 0 && mode.h > 0) {
        width = mode.w;
        height = mode.h;
    } else {
        width = 1280;
        height = 720;
    }
}

std::unique_ptr<Window> CreateGameWindow(const char* caption, int width, int height) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Captioned, minimisable and maximisable, but not resizable by dragging.
    SDL_Window* window = SDL_CreateWindow(caption, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::printf("Window creation failed: %s\n", SDL_GetError());
        return nullptr;
    }
    // The game draws its own cursor; the system one stays hidden all run long.
    SDL_ShowCursor(SDL_DISABLE);
    SDL_EventState(SDL_DROPFILE, SDL_DISABLE);
    SDL_EventState(SDL_DROPTEXT, SDL_DISABLE);
    return std::make_unique<SdlWindow>(window);
}

void ShowErrorBox(const char* title, const char* text) {
    std::printf("%s: %s\n", title, text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title, text, nullptr);
}

void ForwardToUi(const void* nativeEvent) {
    if (!nativeEvent || !ImGui::GetCurrentContext() || !ImGui::GetIO().BackendPlatformUserData) return;
    ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(nativeEvent));
}

namespace {

SdlKeys& LiveKeys() {
    static SdlKeys keys;
    return keys;
}

}  // namespace

KeySource& SystemKeys() { return LiveKeys(); }

Gamepads& SystemGamepads() { return LiveKeys().pads; }

void GetCursorPosition(float& x, float& y) {
    int ix = 0, iy = 0;
    SDL_GetMouseState(&ix, &iy);
    x = static_cast<float>(ix);
    y = static_cast<float>(iy);
}

}  // namespace platform
