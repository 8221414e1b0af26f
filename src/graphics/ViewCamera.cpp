// Camera shake and the left-handed look-to camera over the world plane.
#include "graphics/ViewCamera.h"

#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/Random.h"

namespace TovaskEngine {

void ViewCamera::Shake(float duration, float magnitude_) {
    if (!shaking) base = position;
    timeLeft = duration;
    shaking = true;
    magnitude = magnitude_;
}

void ViewCamera::Advance(float dt) {
    if (!shaking) return;
    timeLeft -= dt;
    // Two draws in [0, 1], x first; the offset lies in [0.1 - magnitude, 0.1]
    // per axis.
    const float r1 = RandomUnit();
    const float r2 = RandomUnit();
    position = base - Vec3(r1 * magnitude, r2 * magnitude, 0.0f) + Vec3(0.1f, 0.1f, 0.0f);
    if (timeLeft <= 0.0f) {
        shaking = false;
        position = base;
    }
}

glm::mat4 ViewCamera::View() const {
    const glm::vec3 eye(position.x, position.y, position.z + kEyeDistance);
    const glm::vec3 look(0.0f, 0.0f, -(position.z + kEyeDistance));
    // Up is -y so that world y grows down the screen.
    return glm::lookAtLH(eye, eye + look, glm::vec3(0.0f, -1.0f, 0.0f));
}

glm::mat4 ViewCamera::Projection(const Viewport& viewport) {
    const float aspect = viewport.height > 0.0f ? viewport.width / viewport.height : 1.0f;
    return glm::perspectiveLH_NO(kFieldOfViewY, aspect, kNear, kFar);
}

Vec2 ViewCamera::VisibleHalfSize(const Viewport& viewport, float cameraZ) {
    const float aspect = viewport.height > 0.0f ? viewport.width / viewport.height : 1.0f;
    const float halfHeight = (cameraZ + kEyeDistance - 1.0f) * std::tan(kFieldOfViewY / 2.0f);
    return {halfHeight * aspect, halfHeight};
}

void ViewCamera::ScreenToWorld(const Viewport& viewport, float x, float y, float& worldX, float& worldY) const {
    // Without a drawable area (no window given yet) every pixel is the centre.
    if (viewport.width <= 0.0f || viewport.height <= 0.0f) {
        worldX = position.x;
        worldY = position.y;
        return;
    }
    const float ndcX = 2.0f * x / viewport.width - 1.0f;
    const float ndcY = 1.0f - 2.0f * y / viewport.height;
    // Un-projecting a point on the near side gives a view-space direction once
    // w is dropped; the inverse view then turns it into a world ray.
    glm::vec4 viewDir = glm::inverse(Projection(viewport)) * glm::vec4(ndcX, ndcY, -1.0f, 1.0f);
    viewDir.w = 0.0f;
    const glm::vec3 dir = glm::normalize(glm::vec3(glm::inverse(View()) * viewDir));
    const glm::vec3 eye(position.x, position.y, position.z + kEyeDistance);
    const float t = (1.0f - eye.z) / dir.z;
    worldX = eye.x + t * dir.x;
    worldY = eye.y + t * dir.y;
}

void ViewCamera::WorldToScreen(const Viewport& viewport, float x, float y, float& pixelX, float& pixelY) const {
    if (viewport.width <= 0.0f || viewport.height <= 0.0f) {
        pixelX = pixelY = 0.0f;
        return;
    }
    glm::vec4 p = Projection(viewport) * View() * glm::vec4(x, y, 1.0f, 1.0f);
    p /= p.w;
    pixelX = (p.x + 1.0f) * 0.5f * viewport.width;
    pixelY = (1.0f - (p.y + 1.0f) * 0.5f) * viewport.height;
}

}  // namespace TovaskEngine
