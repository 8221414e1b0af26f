// Where a texture is fully opaque and where fully transparent, in blocks of
// texels. The sprite pass uses it to skip pixels: behind the opaque part of
// a sprite nothing drawn earlier can show, and the transparent part of a
// sprite shows nothing itself.
#pragma once

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

namespace TovaskEngine {

// Texels [x0, x1) x [y0, y1) of a texture, rows from the top.
struct TexelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool operator==(const TexelRect&) const = default;
};

class TextureOpacity {
public:
    static constexpr int kBlock = 16;  // texels per block side

    TextureOpacity() = default;
    // From `width` x `height` RGBA pixels, rows from the top.
    TextureOpacity(const unsigned char* rgba, int width, int height);

    // The largest rectangle of whole blocks inside `area` in which every
    // texel has alpha 255 (or, for LargestClearRect, alpha 0). Empty when
    // there is none or nothing is known about the texture.
    TexelRect LargestOpaqueRect(const TexelRect& area) const { return Largest(area, opaqueBlocks, 0); }
    TexelRect LargestClearRect(const TexelRect& area) const { return Largest(area, clearBlocks, 1); }

private:
    TexelRect Largest(const TexelRect& area, const std::vector<std::uint8_t>& blocks, int kind) const;

    int width = 0;
    int height = 0;
    int blocksX = 0;
    int blocksY = 0;
    std::vector<std::uint8_t> opaqueBlocks;  // row-major, 1 where every texel is opaque
    std::vector<std::uint8_t> clearBlocks;   // row-major, 1 where every texel is transparent
    // Answers already worked out, by (kind, area): sprites ask every frame.
    mutable std::map<std::tuple<int, int, int, int, int>, TexelRect> answers;
};

}  // namespace TovaskEngine
