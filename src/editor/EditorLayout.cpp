#include "editor/EditorLayout.h"

#include <algorithm>

namespace TovaskEngine {

namespace {

// Which edge of the game window a window keeps its distance to.
enum class Anchor { Left, Right, Centre };

// Places on the 1280 x 720 design; y is measured from the bottom of the
// menu bar, x from the anchor: rightwards from the left edge or the centre,
// leftwards from the right edge to the window's left side. Two columns on
// the left (objects, prefabs and creation; particles), the statistics and
// the properties on the right, the pause button and the dialogs between.
struct DesignRect {
    EditorWindow window;
    Anchor anchor;
    float x, y, width, height;
};

constexpr DesignRect kDesign[kEditorWindowCount] = {
    {EditorWindow::DebugStats, Anchor::Right, 272, 0, 272, 110},
    {EditorWindow::FrameRates, Anchor::Right, 636, 0, 362, 110},
    {EditorWindow::ActiveObjects, Anchor::Left, 0, 0, 190, 220},
    {EditorWindow::Prefabs, Anchor::Left, 0, 222, 190, 330},
    {EditorWindow::Creation, Anchor::Left, 0, 554, 190, 90},
    {EditorWindow::Particles, Anchor::Left, 192, 0, 240, 300},
    {EditorWindow::PauseButton, Anchor::Centre, -50, 120, 100, 50},
    {EditorWindow::Properties, Anchor::Right, 400, 112, 400, 580},
    {EditorWindow::FileDialog, Anchor::Centre, -200, 250, 400, 110},
    {EditorWindow::OverwriteConfirmation, Anchor::Centre, -125, 380, 250, 80},
};

constexpr bool RowsInWindowOrder() {
    for (int i = 0; i < kEditorWindowCount; ++i)
        if (static_cast<int>(kDesign[i].window) != i) return false;
    return true;
}
static_assert(RowsInWindowOrder(), "kDesign rows must follow the EditorWindow order");

}  // namespace

EditorLayout::EditorLayout(float width_, float height_, float menuBarHeight)
    : width(width_), height(height_), top(menuBarHeight) {
    scale = ScaleFor(width, height);
}

float EditorLayout::ScaleFor(float width, float height) {
    const float scale = std::min(width / kDesignWidth, height / kDesignHeight);
    return scale > 0.0f ? scale : 1.0f;
}

float EditorLayout::FontPixels(float width, float height) { return kDesignFontPixels * ScaleFor(width, height); }

WindowRect EditorLayout::Rect(EditorWindow window) const {
    const DesignRect& d = kDesign[static_cast<int>(window)];
    WindowRect rect;
    rect.width = d.width * scale;
    rect.height = d.height * scale;
    rect.y = top + d.y * scale;
    switch (d.anchor) {
        case Anchor::Left: rect.x = d.x * scale; break;
        case Anchor::Right: rect.x = width - d.x * scale; break;
        case Anchor::Centre: rect.x = width * 0.5f + d.x * scale; break;
    }
    return rect;
}

}  // namespace TovaskEngine
