// Where a texture is fully opaque, in blocks of texels: lets the renderer
// know that a sprite hides everything behind it, so what lies under it need
// not be drawn there.
#pragma once

#include <cstdint>
#include <vector>

namespace TovaskEngine {

class TextureOpacity {
public:
    static constexpr int kBlock = 16;  // texels per block side

    TextureOpacity() = default;
    // From `width` x `height` RGBA pixels, rows from the top.
    TextureOpacity(const unsigned char* rgba, int width, int height);

    // Every texel of the rectangle [x0, x1) x [y0, y1) has alpha 255.
    // Coordinates outside the texture wrap around it, as a repeating sampler
    // reads them. False for an empty map or an empty rectangle.
    bool IsOpaque(int x0, int y0, int x1, int y1) const;

private:
    int width = 0;
    int height = 0;
    int blocksX = 0;
    int blocksY = 0;
    std::vector<std::uint8_t> opaqueBlocks;  // row-major, 1 where every texel is opaque
};

}  // namespace TovaskEngine
