// How much of the screen a drawn quad covers: the measure behind the render
// statistics' "full-screen layers" (1.0 = every pixel of the viewport once).
#pragma once

#include <glm/mat4x4.hpp>

#include "graphics/ViewCamera.h"

namespace TovaskEngine {

// A rectangle of the screen in normalised device coordinates (-1..1, y up);
// the whole screen by default.
struct NdcRect {
    float left = -1.0f;
    float bottom = -1.0f;
    float right = 1.0f;
    float top = 1.0f;
};

// The part of `area` covered by the unit quad (-1..1 in x and y, z = 0)
// placed by `worldViewProjection`, as a fraction of the whole viewport's area
// (0 when it lies off screen or behind the eye).
float QuadScreenCoverage(const glm::mat4& worldViewProjection, const NdcRect& area = NdcRect{});

// The same for a quad given by its four corners in world space, in order
// around the quad, seen through `viewProjection`.
float CornersScreenCoverage(const glm::mat4& viewProjection, const glm::vec3 (&corners)[4]);

// Texels of the sheet cell per screen pixel along the quad's more minified
// axis, for a unit quad placed by `worldViewProjection` and showing a cell
// of `cellWidth` x `cellHeight` texels; at most 1 means the texture is shown
// at its own size or larger. Infinite when the quad collapses to nothing.
float QuadTexelsPerPixel(const glm::mat4& worldViewProjection, const Viewport& viewport, float cellWidth,
                         float cellHeight);

}  // namespace TovaskEngine
