// Which parts of a texture are fully opaque, in blocks of texels.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/TextureOpacity.h"

using TovaskEngine::TextureOpacity;

namespace {

// `width` x `height` RGBA pixels, opaque except where `clear(x, y)` holds.
template <class F>
std::vector<unsigned char> Pixels(int width, int height, F clear) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (clear(x, y)) rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = 254;
    return rgba;
}

TEST(TextureOpacity, ARectangleIsOpaqueOnlyIfEveryTexelInItIs) {
    // 40 x 20: blocks of 16 with partial ones at the right and bottom edges;
    // the one texel (35, 18) is not quite opaque.
    const auto rgba = Pixels(40, 20, [](int x, int y) { return x == 35 && y == 18; });
    const TextureOpacity opacity(rgba.data(), 40, 20);
    struct Case { const char* what; int x0, y0, x1, y1; bool opaque; };
    const Case cases[] = {
        {"the left half", 0, 0, 20, 20, true},
        {"the whole texture", 0, 0, 40, 20, false},
        {"the top rows", 0, 0, 40, 16, true},
        {"the texel itself", 35, 18, 36, 19, false},
        {"wrapping past the left edge onto it", -6, 16, 2, 20, false},
        {"wrapping past the bottom edge onto the top", 0, 15, 16, 25, true},
        {"wrapping past the top edge onto it", 32, -3, 40, 0, false},
        {"wider than the texture", -50, 0, 50, 10, true},
        {"empty", 5, 5, 5, 9, false},
    };
    for (const Case& c : cases) EXPECT_EQ(opacity.IsOpaque(c.x0, c.y0, c.x1, c.y1), c.opaque) << c.what;
}

TEST(TextureOpacity, AnUnknownTextureIsNeverOpaque) {
    const TextureOpacity unknown;
    EXPECT_FALSE(unknown.IsOpaque(0, 0, 1, 1));
}

}  // namespace
