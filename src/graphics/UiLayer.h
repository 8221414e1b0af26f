// dear imgui as the graphics system drives it: the context and its SDL2 and
// OpenGL3 bindings, the per-frame start, the text font and the final render.
#pragma once

#include <string>
#include <vector>

namespace TovaskEngine {

class UiLayer {
public:
    // The text font, looked for in the working folder first.
    static constexpr const char* kFontFile = "DejaVuSans.ttf";
    static constexpr const char* kSystemFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr float kFontPixels = 28.0f;

    UiLayer() = default;
    ~UiLayer();
    UiLayer(const UiLayer&) = delete;
    UiLayer& operator=(const UiLayer&) = delete;

    // Creates the context (no imgui.ini is read or written), initialises the
    // bindings for the SDL window and GL context, and loads the font: the
    // working folder's, else the system's, else the library's built-in one.
    bool Initialize(void* sdlWindow, void* glContext);
    // Initialize failed because not even the built-in font could be built.
    bool FontMissing() const { return fontMissing; }
    bool IsInitialized() const { return initialized; }

    // Shows or hides the system mouse pointer. Hidden, the UI library leaves
    // the pointer alone too: it would otherwise show it again every frame.
    void SetSystemPointer(bool shown);

    // Starts a UI frame unless one is already open.
    void BeginFrame();
    bool FrameOpen() const { return frameOpen; }
    // Closes an open frame without drawing it (a frame that is not presented).
    void DiscardFrame();

    // Black text with its top-left corner at pixel (x, y), under any UI window.
    // `latin1` is a byte string, each byte one character.
    void DrawText(const std::string& latin1, float x, float y);

    // Renders the UI frame's draw lists into the current framebuffer.
    void Render();
    void Shutdown();

private:
    bool initialized = false;
    bool frameOpen = false;
    bool fontMissing = false;
    bool pointerShown = true;  // the system's own state until told otherwise
    void* font = nullptr;  // ImFont*
    std::vector<unsigned char> fontBytes;  // the font file; the library reads it, never owns it
};

}  // namespace TovaskEngine
