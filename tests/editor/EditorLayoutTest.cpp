/*
 * Checks EditorLayout on common window sizes. Each editor window must lie inside the game window
 * and below a menu bar whose height is the font size plus 6 pixels, and no two windows may
 * overlap. The font size must scale with the window's narrower side.
 */
#include <gtest/gtest.h>

#include "editor/EditorLayout.h"

using namespace TovaskEngine;

namespace {

// On common window shapes every editor window lies inside the game window
// and none covers another, the menu bar's height included.
TEST(EditorLayout, WindowsFitAndNeverCoverEachOther) {
    struct Size {
        float width, height;
    };
    for (const Size size : {Size{1280, 720}, Size{1920, 1080}, Size{1024, 768}, Size{1366, 768}, Size{2560, 1080},
                            Size{800, 600}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        // At 1280x720 the font is 13 pixels, so the bar is 13 + 6 = 19 pixels and every window's
        // top must be at least 19.
        const float menuBar = EditorLayout::FontPixels(size.width, size.height) + 6.0f;
        const EditorLayout layout(size.width, size.height, menuBar);
        for (int a = 0; a < kEditorWindowCount; ++a) {
            const WindowRect ra = layout.Rect(static_cast<EditorWindow>(a));
            EXPECT_GE(ra.x, 0.0f) << a;
            EXPECT_GE(ra.y, menuBar) << a;
            EXPECT_LE(ra.Right(), size.width) << a;
            EXPECT_LE(ra.Bottom(), size.height) << a;
            for (int b = a + 1; b < kEditorWindowCount; ++b)
                EXPECT_FALSE(ra.Overlaps(layout.Rect(static_cast<EditorWindow>(b)))) << a << " and " << b;
        }
    }
}

TEST(EditorLayout, TextGrowsAndShrinksWithTheWindow) {
    EXPECT_FLOAT_EQ(EditorLayout::FontPixels(1280, 720), 13.0f);
    // 1080 is 1.5 times 720, and 19.5 is 1.5 times 13, so the size grows in proportion to the
    // narrower side.
    EXPECT_FLOAT_EQ(EditorLayout::FontPixels(1920, 1080), 19.5f);
    // The narrower side decides.
    EXPECT_FLOAT_EQ(EditorLayout::FontPixels(2560, 720), 13.0f);
}

}  // namespace
