// The largest fully opaque and fully transparent rectangles of a texture, in
// blocks of texels.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/TextureOpacity.h"

using TovaskEngine::TexelRect;
using TovaskEngine::TextureOpacity;

namespace {

constexpr int B = TextureOpacity::kBlock;

// `width` x `height` RGBA pixels whose alpha is `alphaAt(x, y)`.
template <class F>
std::vector<unsigned char> Pixels(int width, int height, F alphaAt) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = static_cast<unsigned char>(alphaAt(x, y));
    return rgba;
}

TEST(TextureOpacity, APanelWithRoundedCornersHidesAllButAStripAlongItsEdges) {
    // 8 x 5 blocks, opaque but for one transparent texel in each corner block.
    const int w = 8 * B;
    const int h = 5 * B;
    const auto rgba = Pixels(w, h, [&](int x, int y) {
        const bool corner = (x == 0 || x == w - 1) && (y == 0 || y == h - 1);
        return corner ? 0 : 255;
    });
    const TextureOpacity opacity(rgba.data(), w, h);
    // Either all rows without the corner columns or all columns without the
    // corner rows: the larger one.
    EXPECT_EQ(opacity.LargestOpaqueRect({0, 0, w, h}), (TexelRect{B, 0, w - B, h}));
    EXPECT_TRUE(opacity.LargestClearRect({0, 0, w, h}).Empty());
}

TEST(TextureOpacity, AFrameShowsNothingInsideIt) {
    // A border two blocks wide round a transparent middle; faint texels are not transparent.
    const int w = 10 * B;
    const int h = 8 * B;
    const auto rgba = Pixels(w, h, [&](int x, int y) {
        const bool border = x < 2 * B || y < 2 * B || x >= w - 2 * B || y >= h - 2 * B;
        if (x == 5 * B && y == 2 * B) return 1;  // a speck near the top of the middle
        return border ? 255 : 0;
    });
    const TextureOpacity opacity(rgba.data(), w, h);
    // The speck's block is left out with the row it is in.
    EXPECT_EQ(opacity.LargestClearRect({0, 0, w, h}), (TexelRect{2 * B, 3 * B, w - 2 * B, h - 2 * B}));
    EXPECT_EQ(opacity.LargestOpaqueRect({0, 0, w, h}), (TexelRect{0, 0, w, 2 * B}));
}

TEST(TextureOpacity, AnswersStayInsideTheAreaAskedAbout) {
    // 40 x 20 texels, all opaque: the last column and row of blocks are partial.
    const auto rgba = Pixels(40, 20, [](int, int) { return 255; });
    const TextureOpacity opacity(rgba.data(), 40, 20);
    struct Case { const char* what; TexelRect area; TexelRect opaque; };
    const Case cases[] = {
        {"the whole texture", {0, 0, 40, 20}, {0, 0, 40, 20}},
        {"a cell not on block edges", {4, 0, 36, 20}, {4, 0, 36, 20}},
        {"a cell inside one block", {1, 1, 15, 15}, {1, 1, 15, 15}},
        {"reaching past the texture", {30, 10, 60, 40}, {30, 10, 40, 20}},
        {"an empty area", {5, 5, 5, 9}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(opacity.LargestOpaqueRect(c.area), c.opaque) << c.what;

    const TextureOpacity unknown;
    EXPECT_TRUE(unknown.LargestOpaqueRect({0, 0, 16, 16}).Empty());
    EXPECT_TRUE(unknown.LargestClearRect({0, 0, 16, 16}).Empty());
}

}  // namespace
