// Block opacity of a texture.
#include "graphics/TextureOpacity.h"

#include <algorithm>

namespace TovaskEngine {

namespace {

int Wrap(int value, int size) {
    const int r = value % size;
    return r < 0 ? r + size : r;
}

}  // namespace

TextureOpacity::TextureOpacity(const unsigned char* rgba, int width_, int height_)
    : width(width_), height(height_) {
    if (!rgba || width <= 0 || height <= 0) {
        width = height = 0;
        return;
    }
    blocksX = (width + kBlock - 1) / kBlock;
    blocksY = (height + kBlock - 1) / kBlock;
    opaqueBlocks.assign(static_cast<std::size_t>(blocksX) * blocksY, 1);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x)
            if (row[x * 4 + 3] != 255) opaqueBlocks[static_cast<std::size_t>(y / kBlock) * blocksX + x / kBlock] = 0;
    }
}

bool TextureOpacity::IsOpaque(int x0, int y0, int x1, int y1) const {
    if (width == 0 || x1 <= x0 || y1 <= y0) return false;
    // A rectangle wider than the texture covers all of it.
    if (x1 - x0 > width) {
        x0 = 0;
        x1 = width;
    }
    if (y1 - y0 > height) {
        y0 = 0;
        y1 = height;
    }
    // Visits one texel per block, stepping to the next block edge (or the
    // texture's edge, where a partial block ends and the wrap begins).
    const auto step = [](int wrapped, int size) { return std::min(kBlock - wrapped % kBlock, size - wrapped); };
    for (int y = y0; y < y1; y += step(Wrap(y, height), height)) {
        const int by = Wrap(y, height) / kBlock;
        for (int x = x0; x < x1; x += step(Wrap(x, width), width))
            if (!opaqueBlocks[static_cast<std::size_t>(by) * blocksX + Wrap(x, width) / kBlock]) return false;
    }
    return true;
}

}  // namespace TovaskEngine
