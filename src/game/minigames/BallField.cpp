/*
 * Finds the rectangle inside the level's wall segments and puts back a ball that has left it.
 * FieldInsideWalls sorts each wall line by its main direction and by which side of the origin its
 * middle lies on, and keeps the innermost wall on each side. KeepBallInField reflects the ball's
 * position and velocity across each edge it has only just passed. When the ball is farther out, or
 * its position is not finite, it is kicked off again instead.
 */
#include "game/minigames/BallField.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "game/gameplay/BallAI.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Shape.h"

namespace TovaskEngine {

namespace {

// Mirrors `p` back over the edge `edge` it crossed towards `outside` (+1 past
// a maximum, -1 past a minimum) and points `v` inwards. False when it is too
// far out to have crossed in the last frame.
bool MirrorBack(float& p, float& v, float edge, float outside) {
    // This is the distance past the edge, positive only outside; with edge 10, outside +1 and p
    // 10.5, over is 0.5, p becomes 9.5 and v is made negative.
    const float over = (p - edge) * outside;
    if (over <= 0.0f) return true;
    // Beyond kBallLostMargin the ball is not treated as having just crossed, and the caller
    // restarts it.
    if (over > kBallLostMargin) return false;
    p = edge - over * outside;
    v = -std::fabs(v) * outside;
    return true;
}

}  // namespace

std::optional<FieldArea> FieldInsideWalls(const std::vector<GameObject*>& objects) {
    constexpr float kNone = std::numeric_limits<float>::infinity();
    // Each side starts unbounded; max on the minimum sides and min on the maximum sides keep the
    // wall nearest the origin.
    FieldArea field{-kNone, kNone, -kNone, kNone};
    for (const GameObject* object : objects) {
        if (!object || object->type != WALL) continue;
        const Body* body = object->Get<Body>(CT_BODY);
        if (!body || body->shape->kind != SHAPE_LINE) continue;
        const LineRecord& line = static_cast<const ShapeLineSegment&>(*body->shape).line;
        const Vec2 middle = (line.start + line.end) * 0.5f;
        const Vec2 d = line.end - line.start;
        // Mostly horizontal lines bound y and mostly vertical lines bound x; a line at exactly 45
        // degrees counts as horizontal.
        if (std::fabs(d.x) >= std::fabs(d.y)) {
            if (middle.y < 0.0f) field.minY = std::max(field.minY, middle.y);
            else field.maxY = std::min(field.maxY, middle.y);
        } else {
            if (middle.x < 0.0f) field.minX = std::max(field.minX, middle.x);
            else field.maxX = std::min(field.maxX, middle.x);
        }
    }
    // A side that no wall bounded still holds infinity, so there is no field to keep.
    if (std::isinf(field.minX) || std::isinf(field.maxX) || std::isinf(field.minY) || std::isinf(field.maxY))
        return std::nullopt;
    return field;
}

BallPlace KeepBallInField(const FieldArea& field, GameObject& ball) {
    auto* transform = ball.Get<Transform>(CT_TRANSFORM);
    auto* body = ball.Get<Body>(CT_BODY);
    if (!transform || !body) return BallPlace::Inside;
    Vec2 p = transform->position;
    if (field.Contains(p)) return BallPlace::Inside;

    Vec2 v = body->velocity;
    // The && chain stops at the first edge where the ball is too far out.
    const bool near = MirrorBack(p.x, v.x, field.minX, -1.0f) && MirrorBack(p.x, v.x, field.maxX, 1.0f) &&
                      MirrorBack(p.y, v.y, field.minY, -1.0f) && MirrorBack(p.y, v.y, field.maxY, 1.0f);
    // NaN or infinite coordinates also count as lost, even when every MirrorBack call returned
    // true.
    if (!near || !std::isfinite(p.x) || !std::isfinite(p.y)) {
        std::printf("Ball game: the ball was outside the field at (%.1f, %.1f); it starts again from the centre\n",
                    transform->position.x, transform->position.y);
        std::fflush(stdout);
        KickOff(ball);
        return BallPlace::Lost;
    }
    transform->position = p;
    body->velocity = v;
    // The shape follows its transform only when physics moves the body.
    body->shape->position = p;
    return BallPlace::Held;
}

}  // namespace TovaskEngine
