// Which pixels a sprite certainly hides. An opaque, unrotated sprite that is
// nearer than everything drawn before it replaces whatever lies under it, so
// the sprites drawn before it need not be rasterised there: the sprite pass
// draws them around it instead. Nothing that shows on screen changes.
#pragma once

#include <cstdint>

#include <glm/mat4x4.hpp>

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
};

// Every pixel the unit quad placed by `worldViewProjection` can touch.
PixelRect QuadOuterPixels(const glm::mat4& worldViewProjection, const Viewport& viewport);
// The pixels an unrotated quad certainly covers, a pixel in from its edges
// and `margin` pixels more.
PixelRect QuadInnerPixels(const glm::mat4& worldViewProjection, const Viewport& viewport, int margin = 0);

// The viewport outside `hole` as at most four rectangles (above, below, left,
// right); returns how many.
int PiecesAround(const PixelRect& hole, const Viewport& viewport, PixelRect (&pieces)[4]);

// The depth-buffer value (of `depthBits` bits) of everything on the plane z
// seen through `viewProjection`; smaller is nearer.
std::int64_t QuantizedDepth(const glm::mat4& viewProjection, float z, int depthBits);

// Every texel of cell `frame` of `texture` laid out as `sheet` is opaque.
bool CellIsOpaque(const Texture& texture, Sheet sheet, int frame);

}  // namespace TovaskEngine
