// Pixel rectangles of projected quads, depth quantisation and cell opacity.
#include "graphics/Occlusion.h"

#include <algorithm>
#include <cmath>

#include <glm/vec4.hpp>

#include "graphics/Texture.h"

namespace TovaskEngine {

namespace {

// The four corners of the quad in pixels (x right, y down); false when one
// lies behind the eye.
bool CornerPixels(const glm::mat4& worldViewProjection, const Viewport& viewport, float (&x)[4], float (&y)[4]) {
    constexpr float kCorners[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 clip = worldViewProjection * glm::vec4(kCorners[i][0], kCorners[i][1], 0.0f, 1.0f);
        if (!(clip.w > 1e-6f)) return false;
        x[i] = (clip.x / clip.w + 1.0f) * 0.5f * viewport.width;
        y[i] = (1.0f - clip.y / clip.w) * 0.5f * viewport.height;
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
    float x[4];
    float y[4];
    // Behind the eye: assume it may touch anything.
    if (!CornerPixels(worldViewProjection, viewport, x, y))
        return PixelRect{0, 0, static_cast<int>(viewport.width), static_cast<int>(viewport.height)};
    const auto [minX, maxX] = std::minmax_element(x, x + 4);
    const auto [minY, maxY] = std::minmax_element(y, y + 4);
    // A pixel to spare on every side.
    return Clamp(PixelRect{static_cast<int>(std::floor(*minX)) - 1, static_cast<int>(std::floor(*minY)) - 1,
                           static_cast<int>(std::ceil(*maxX)) + 1, static_cast<int>(std::ceil(*maxY)) + 1},
                 viewport);
}

PixelRect QuadInnerPixels(const glm::mat4& worldViewProjection, const Viewport& viewport, int margin) {
    float x[4];
    float y[4];
    if (!CornerPixels(worldViewProjection, viewport, x, y)) return PixelRect{};
    const auto [minX, maxX] = std::minmax_element(x, x + 4);
    const auto [minY, maxY] = std::minmax_element(y, y + 4);
    // Whole pixels at least one pixel inside the edges: their centres are
    // covered whatever the rasteriser's rounding.
    const int inset = 1 + std::max(margin, 0);
    return Clamp(PixelRect{static_cast<int>(std::ceil(*minX)) + inset, static_cast<int>(std::ceil(*minY)) + inset,
                           static_cast<int>(std::floor(*maxX)) - inset, static_cast<int>(std::floor(*maxY)) - inset},
                 viewport);
}

int PiecesAround(const PixelRect& hole, const Viewport& viewport, PixelRect (&pieces)[4]) {
    const int width = static_cast<int>(viewport.width);
    const int height = static_cast<int>(viewport.height);
    const PixelRect candidates[4] = {
        {0, 0, width, hole.y0},                // above
        {0, hole.y1, width, height},           // below
        {0, hole.y0, hole.x0, hole.y1},        // left
        {hole.x1, hole.y0, width, hole.y1},    // right
    };
    int count = 0;
    for (const PixelRect& piece : candidates) {
        const PixelRect clamped = Clamp(piece, viewport);
        if (!clamped.Empty()) pieces[count++] = clamped;
    }
    return count;
}

std::int64_t QuantizedDepth(const glm::mat4& viewProjection, float z, int depthBits) {
    const glm::vec4 clip = viewProjection * glm::vec4(0.0f, 0.0f, z, 1.0f);
    const double window = 0.5 * static_cast<double>(clip.z) / static_cast<double>(clip.w) + 0.5;
    const double steps = std::ldexp(1.0, std::clamp(depthBits, 1, 32)) - 1.0;
    return static_cast<std::int64_t>(std::floor(std::clamp(window, 0.0, 1.0) * steps + 0.5));
}

bool CellIsOpaque(const Texture& texture, Sheet sheet, int frame) {
    // The cell as the sprite shader picks it: rows past the sheet wrap round.
    const int cols = std::max(sheet.cols, 1);
    const int rows = std::max(sheet.rows, 1);
    const int cell = std::max(frame, 0);
    const int col = cell % cols;
    const int row = (cell / cols) % rows;
    const int x0 = static_cast<int>(std::floor(static_cast<double>(col) * texture.width / cols));
    const int x1 = static_cast<int>(std::ceil(static_cast<double>(col + 1) * texture.width / cols));
    const int y0 = static_cast<int>(std::floor(static_cast<double>(row) * texture.height / rows));
    const int y1 = static_cast<int>(std::ceil(static_cast<double>(row + 1) * texture.height / rows));
    return texture.opacity.IsOpaque(x0, y0, x1, y1);
}

}  // namespace TovaskEngine
