// Where the editor's windows sit. The places are designed for a 1280 x 720
// window with 13-pixel text and scaled, text and all, to the real window by
// the smaller of its two ratios to that size, each window keeping its
// distance to its own edge. So on any window no window covers another.
#pragma once

namespace TovaskEngine {

enum class EditorWindow {
    DebugStats,
    FrameRates,
    ActiveObjects,
    Prefabs,
    Creation,
    Particles,
    PauseButton,
    Properties,
    FileDialog,
    OverwriteConfirmation,
};
inline constexpr int kEditorWindowCount = 10;

// A window's place and size in pixels from the top-left of the game window.
struct WindowRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float Right() const { return x + width; }
    float Bottom() const { return y + height; }
    bool Overlaps(const WindowRect& other) const {
        return x < other.Right() && other.x < Right() && y < other.Bottom() && other.y < Bottom();
    }
};

class EditorLayout {
public:
    static constexpr float kDesignWidth = 1280.0f;
    static constexpr float kDesignHeight = 720.0f;
    static constexpr float kDesignFontPixels = 13.0f;

    // For a game window of `width` x `height` pixels whose menu bar is
    // `menuBarHeight` pixels high (the windows start below it).
    EditorLayout(float width, float height, float menuBarHeight);

    // The factor from the design to a window of that size.
    static float ScaleFor(float width, float height);
    // The text size for this window size, in pixels.
    static float FontPixels(float width, float height);
    WindowRect Rect(EditorWindow window) const;
    float Scale() const { return scale; }

private:
    float width;
    float height;
    float top;
    float scale;
};

}  // namespace TovaskEngine
