// Pixel rectangles of projected quads and of parts of their sheet cells,
// rectangle subtraction and depth quantisation.
#include "graphics/Occlusion.h"

#include <algorithm>
#include <cmath>

#include <glm/vec4.hpp>

#include "graphics/Texture.h"

namespace TovaskEngine {

namespace {

// A point of the quad (local coordinates, -1..1) in pixels (x right, y down);
// false when it lies behind the eye.
bool ToPixel(const glm::mat4& worldViewProjection, const Viewport& viewport, float localX, float localY, float& x,
             float& y) {
    const glm::vec4 clip = worldViewProjection * glm::vec4(localX, localY, 0.0f, 1.0f);
    if (!(clip.w > 1e-6f)) return false;
    x = (clip.x / clip.w + 1.0f) * 0.5f * viewport.width;
    y = (1.0f - clip.y / clip.w) * 0.5f * viewport.height;
    return true;
}

// The pixel bounds of the quad's local rectangle [x0, x1] x [y0, y1].
bool Bounds(const glm::mat4& worldViewProjection, const Viewport& viewport, float x0, float y0, float x1, float y1,
            float& minX, float& minY, float& maxX, float& maxY) {
    const float corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    minX = minY = INFINITY;
    maxX = maxY = -INFINITY;
    for (const auto& corner : corners) {
        float x = 0;
        float y = 0;
        if (!ToPixel(worldViewProjection, viewport, corner[0], corner[1], x, y)) return false;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    return true;
}

PixelRect Clamp(const PixelRect& r, const Viewport& viewport) {
    return PixelRect{std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, static_cast<int>(viewport.width)),
                     std::min(r.y1, static_cast<int>(viewport.height))};
}

}  // namespace

PixelRect PixelRect::Intersection(const PixelRect& other) const {
    return PixelRect{std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

PixelRect QuadOuterPixels(const glm::mat4& worldViewProjection, const Viewport& viewport) {
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Behind the eye: assume it may touch anything.
    if (!Bounds(worldViewProjection, viewport, -1, -1, 1, 1, minX, minY, maxX, maxY))
        return PixelRect{0, 0, static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    // A pixel to spare on every side.
    return Clamp(PixelRect{static_cast<int>(std::floor(minX)) - 1, static_cast<int>(std::floor(minY)) - 1,
                           static_cast<int>(std::ceil(maxX)) + 1, static_cast<int>(std::ceil(maxY)) + 1},
                 viewport);
}

SheetCell CellOf(const Texture& texture, Sheet sheet, int frame) {
    const int cols = std::max(sheet.cols, 1);
    const int rows = std::max(sheet.rows, 1);
    const int cell = std::max(frame, 0);
    const int col = cell % cols;
    const int row = (cell / cols) % rows;
    SheetCell result;
    result.x0 = static_cast<float>(col) * static_cast<float>(texture.width) / static_cast<float>(cols);
    result.x1 = static_cast<float>(col + 1) * static_cast<float>(texture.width) / static_cast<float>(cols);
    result.y0 = static_cast<float>(row) * static_cast<float>(texture.height) / static_cast<float>(rows);
    result.y1 = static_cast<float>(row + 1) * static_cast<float>(texture.height) / static_cast<float>(rows);
    result.texels = TexelRect{static_cast<int>(std::ceil(result.x0)), static_cast<int>(std::ceil(result.y0)),
                              static_cast<int>(std::floor(result.x1)), static_cast<int>(std::floor(result.y1))};
    return result;
}

PixelRect PartInnerPixels(const glm::mat4& worldViewProjection, const Viewport& viewport, const SheetCell& cell,
                          const TexelRect& part, int margin) {
    if (part.Empty() || !(cell.x1 > cell.x0) || !(cell.y1 > cell.y0)) return PixelRect{};
    // Texel u runs with local x from -1 to 1; texel row v runs with local y
    // from -1 (the cell's top row) to 1.
    const auto localX = [&](int u) { return -1.0f + 2.0f * (static_cast<float>(u) - cell.x0) / (cell.x1 - cell.x0); };
    const auto localY = [&](int v) { return -1.0f + 2.0f * (static_cast<float>(v) - cell.y0) / (cell.y1 - cell.y0); };
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (!Bounds(worldViewProjection, viewport, localX(part.x0), localY(part.y0), localX(part.x1), localY(part.y1), minX,
                minY, maxX, maxY))
        return PixelRect{};
    // Whole pixels at least one pixel inside the edges: their centres fall
    // inside whatever the rasteriser's rounding.
    const int inset = 1 + std::max(margin, 0);
    return Clamp(PixelRect{static_cast<int>(std::ceil(minX)) + inset, static_cast<int>(std::ceil(minY)) + inset,
                           static_cast<int>(std::floor(maxX)) - inset, static_cast<int>(std::floor(maxY)) - inset},
                 viewport);
}

int Subtract(const PixelRect& from, const PixelRect& hole, std::span<PixelRect, 4> out) {
    const PixelRect cut = from.Intersection(hole);
    if (cut.Empty()) {
        out[0] = from;
        return from.Empty() ? 0 : 1;
    }
    const PixelRect candidates[4] = {
        {from.x0, from.y0, from.x1, cut.y0},  // above
        {from.x0, cut.y1, from.x1, from.y1},  // below
        {from.x0, cut.y0, cut.x0, cut.y1},    // left
        {cut.x1, cut.y0, from.x1, cut.y1},    // right
    };
    int count = 0;
    for (const PixelRect& piece : candidates)
        if (!piece.Empty()) out[count++] = piece;
    return count;
}

std::int64_t QuantizedDepth(const glm::mat4& viewProjection, float z, int depthBits) {
    const glm::vec4 clip = viewProjection * glm::vec4(0.0f, 0.0f, z, 1.0f);
    const double window = 0.5 * static_cast<double>(clip.z) / static_cast<double>(clip.w) + 0.5;
    const double steps = std::ldexp(1.0, std::clamp(depthBits, 1, 32)) - 1.0;
    return static_cast<std::int64_t>(std::floor(std::clamp(window, 0.0, 1.0) * steps + 0.5));
}

}  // namespace TovaskEngine
