// Which pixels of a sprite need not be rasterised. Behind the opaque part of
// an unrotated sprite that is nearer than everything drawn before it, the
// sprites drawn before it cannot show; and the fully transparent part of a
// sprite shows nothing of its own. The sprite pass draws such sprites in
// pieces around those parts. Nothing that shows on screen changes.
#pragma once

#include <cstdint>
#include <span>

#include <glm/mat4x4.hpp>

#include "graphics/TextureOpacity.h"
#include "graphics/TextureRegistry.h"
#include "graphics/ViewCamera.h"

namespace TovaskEngine {

struct Texture;

// Pixels [x0, x1) x [y0, y1), counted from the top-left of the viewport.
struct PixelRect {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long long Area() const { return Empty() ? 0 : static_cast<long long>(x1 - x0) * (y1 - y0); }
    bool Contains(const PixelRect& other) const {
        return !Empty() && other.x0 >= x0 && other.y0 >= y0 && other.x1 <= x1 && other.y1 <= y1;
    }
    PixelRect Intersection(const PixelRect& other) const;
    bool operator==(const PixelRect&) const = default;
};

// Every pixel the unit quad placed by `worldViewProjection` can touch.
PixelRect QuadOuterPixels(const glm::mat4& worldViewProjection, const Viewport& viewport);

// The sheet cell a sprite shows, as the sprite shader picks it (rows past the
// sheet wrap round): its exact edges in texels and the whole texels inside.
struct SheetCell {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    TexelRect texels;
};
SheetCell CellOf(const Texture& texture, Sheet sheet, int frame);

// The pixels that certainly show texels of `part` (texels of `cell`) when the
// unrotated quad placed by `worldViewProjection` draws the cell: a pixel in
// from the part's edges, and `margin` pixels more.
PixelRect PartInnerPixels(const glm::mat4& worldViewProjection, const Viewport& viewport, const SheetCell& cell,
                          const TexelRect& part, int margin);

// `from` without `hole`, as at most four rectangles (above, below, left,
// right) written to `out`; returns how many.
int Subtract(const PixelRect& from, const PixelRect& hole, std::span<PixelRect, 4> out);

// The depth-buffer value (of `depthBits` bits) of everything on the plane z
// seen through `viewProjection`; smaller is nearer.
std::int64_t QuantizedDepth(const glm::mat4& viewProjection, float z, int depthBits);

}  // namespace TovaskEngine
