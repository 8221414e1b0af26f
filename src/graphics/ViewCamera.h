// The view camera: where the perspective camera looks at the 2D world, its
// screen shake, and the matrices and pixel <-> world conversions built from it.
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/Vector.h"

namespace TovaskEngine {

// Drawable area in pixels; the depth range is always 0 to 1.
struct Viewport {
    float width = 0.0f;
    float height = 0.0f;
};

class ViewCamera {
public:
    // Starts a shake of `duration` seconds, offsets up to `magnitude` world
    // units. A shake started while one runs replaces time and magnitude but
    // keeps the first rest position, so the camera returns exactly there.
    void Shake(float duration, float magnitude);
    // Advances a running shake by dt seconds.
    void Advance(float dt);

    // The eye sits 30 units in front of the plane z = position.z.
    static constexpr float kEyeDistance = 30.0f;
    static constexpr float kNear = 0.1f;
    static constexpr float kFar = 100.0f;
    static constexpr float kFieldOfViewY = 3.14159265f / 4.0f;  // radians

    // Matrices in the column-vector convention: clip = projection * view * v.
    // World x is to the right, world y down the screen, larger z nearer.
    glm::mat4 View() const;
    static glm::mat4 Projection(const Viewport& viewport);

    // Half the width and height of the part of the plane z = 1 that a camera
    // standing at depth `cameraZ` shows in `viewport`.
    static Vec2 VisibleHalfSize(const Viewport& viewport, float cameraZ);

    // Where the ray through pixel (x, y) meets the plane z = 1.
    void ScreenToWorld(const Viewport& viewport, float x, float y, float& worldX, float& worldY) const;
    // The pixel at which the point (x, y, 1) appears.
    void WorldToScreen(const Viewport& viewport, float x, float y, float& pixelX, float& pixelY) const;

    Vec3 position;
    Vec3 base;  // rest position while shaking
    bool shaking = false;
    float timeLeft = 0.0f;  // seconds
    float magnitude = 0.0f;
};

}  // namespace TovaskEngine
