// Fitting shapes to their owner's transform and tracking it every step.
#include "physics/Shape.h"

#include <algorithm>
#include <cfloat>

#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"

namespace TovaskEngine {

Vec2 NormalizeOrKeep(Vec2 v) {
    const float length = v.Length();
    if (length < FLT_EPSILON) return v;
    return {v.x / length, v.y / length};
}

LineRecord::LineRecord(Vec2 start_, Vec2 end_) : start(start_), end(end_) {
    const Vec2 d = end - start;
    normal = NormalizeOrKeep({d.y, -d.x});
    offset = normal.Dot(start);
}

void Shape::FollowOwner() {
    if (!body || !body->owner) return;
    if (const auto* transform = body->owner->Get<Transform>(CT_TRANSFORM)) position = transform->position;
}

void ShapeAABB::SetBounds(Vec2 min_, Vec2 max_) {
    min = min_;
    max = max_;
    edges[0] = LineRecord({min.x, min.y}, {min.x, max.y});
    edges[1] = LineRecord({max.x, max.y}, {max.x, min.y});
    edges[2] = LineRecord({min.x, max.y}, {max.x, max.y});
    edges[3] = LineRecord({max.x, min.y}, {min.x, min.y});
}

void ShapeAABB::Fit(const Transform& transform) {
    // The edges are built here as well so that a box which has not moved yet
    // already has corners where its extents are.
    SetBounds(position - transform.scale, position + transform.scale);
}

void ShapeAABB::Track(float dx, float dy, float scaleX, float scaleY) {
    FollowOwner();
    const Vec2 scale(scaleX, scaleY);
    const Vec2 displacement(dx, dy);
    SetBounds(position - scale + displacement, position + scale + displacement);
}

void ShapeBC::Fit(const Transform& transform) {
    radius = std::max(transform.scale.x, transform.scale.y);
}

void ShapeBC::Track(float dx, float dy, float scaleX, float scaleY) {
    FollowOwner();
    radius = std::max(scaleX, scaleY);
}

void ShapeLineSegment::Fit(const Transform& transform) {
    line = LineRecord(position - halfVector, position + halfVector);
}

}  // namespace TovaskEngine
