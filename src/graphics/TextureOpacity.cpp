// Block opacity of a texture and the largest uniform rectangles in it.
#include "graphics/TextureOpacity.h"

#include <algorithm>

namespace TovaskEngine {

TextureOpacity::TextureOpacity(const unsigned char* rgba, int width_, int height_)
    : width(width_), height(height_) {
    if (!rgba || width <= 0 || height <= 0) {
        width = height = 0;
        return;
    }
    blocksX = (width + kBlock - 1) / kBlock;
    blocksY = (height + kBlock - 1) / kBlock;
    opaqueBlocks.assign(static_cast<std::size_t>(blocksX) * blocksY, 1);
    clearBlocks.assign(static_cast<std::size_t>(blocksX) * blocksY, 1);
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const std::size_t block = static_cast<std::size_t>(y / kBlock) * blocksX + x / kBlock;
            const unsigned char alpha = row[x * 4 + 3];
            if (alpha != 255) opaqueBlocks[block] = 0;
            if (alpha != 0) clearBlocks[block] = 0;
        }
    }
}

TexelRect TextureOpacity::Largest(const TexelRect& area, const std::vector<std::uint8_t>& blocks, int kind) const {
    if (width == 0 || area.Empty()) return TexelRect{};
    const auto key = std::make_tuple(kind, area.x0, area.y0, area.x1, area.y1);
    if (const auto found = answers.find(key); found != answers.end()) return found->second;

    // Every block the area touches takes part: what holds for a whole block
    // holds for the part of it inside the area. The answer is cut to the area.
    const int bx0 = std::max(area.x0, 0) / kBlock;
    const int by0 = std::max(area.y0, 0) / kBlock;
    const int bx1 = (std::min(area.x1, width) + kBlock - 1) / kBlock;
    const int by1 = (std::min(area.y1, height) + kBlock - 1) / kBlock;
    TexelRect best;
    if (bx1 > bx0 && by1 > by0) {
        // Largest rectangle in a histogram, row by row: heights[i] counts the
        // uniform blocks straight above and including this row in column i.
        const int columns = bx1 - bx0;
        std::vector<int> heights(static_cast<std::size_t>(columns), 0);
        std::vector<int> stack;
        long long bestArea = 0;
        for (int by = by0; by < by1; ++by) {
            for (int i = 0; i < columns; ++i) {
                const bool uniform = blocks[static_cast<std::size_t>(by) * blocksX + bx0 + i] != 0;
                heights[static_cast<std::size_t>(i)] = uniform ? heights[static_cast<std::size_t>(i)] + 1 : 0;
            }
            stack.clear();
            for (int i = 0; i <= columns; ++i) {
                const int h = i < columns ? heights[static_cast<std::size_t>(i)] : 0;
                while (!stack.empty() && heights[static_cast<std::size_t>(stack.back())] >= h) {
                    const int top = heights[static_cast<std::size_t>(stack.back())];
                    stack.pop_back();
                    const int left = stack.empty() ? 0 : stack.back() + 1;
                    const TexelRect candidate{(bx0 + left) * kBlock, (by - top + 1) * kBlock, (bx0 + i) * kBlock,
                                              (by + 1) * kBlock};
                    // Blocks at the texture's right or bottom edge may be partial.
                    const TexelRect clipped{candidate.x0, candidate.y0, std::min(candidate.x1, width),
                                            std::min(candidate.y1, height)};
                    if (top > 0 && clipped.Area() > bestArea) {
                        bestArea = clipped.Area();
                        best = clipped;
                    }
                }
                stack.push_back(i);
            }
        }
    }
    // Never past the area asked about.
    best = TexelRect{std::max(best.x0, area.x0), std::max(best.y0, area.y0), std::min(best.x1, area.x1),
                     std::min(best.y1, area.y1)};
    if (best.Empty()) best = TexelRect{};
    answers.emplace(key, best);
    return best;
}

}  // namespace TovaskEngine
