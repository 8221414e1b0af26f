// The nine pair tests and the table that picks one by shape kinds.
#include "physics/PairTests.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "physics/Body.h"

namespace TovaskEngine {

namespace {

// A shape with no body counts as resting, so the box-box sweep then uses only the other box's
// motion.
Vec2 VelocityOf(const Shape& shape) { return shape.body ? shape.body->velocity : Vec2{}; }

// Gives the face of the other box that meets the given face; no side (0) stays 0.
std::int32_t OppositeSide(std::int32_t side) {
    switch (side) {
        case CONTACT_MIN_X: return CONTACT_MAX_X;
        case CONTACT_MAX_X: return CONTACT_MIN_X;
        case CONTACT_MIN_Y: return CONTACT_MAX_Y;
        case CONTACT_MAX_Y: return CONTACT_MIN_Y;
        default: return 0;
    }
}

// A box corner or circle centre counts only when it projects strictly between
// the segment's end points.
bool ProjectsInside(const LineRecord& line, Vec2 point) {
    const Vec2 d = line.end - line.start;
    // Both comparisons are strict, so a point projecting exactly onto an end point is rejected,
    // and a segment whose end points coincide rejects every point.
    return (point - line.start).Dot(d) > 0.0f && (point - line.end).Dot(d) < 0.0f;
}

// These wrappers put the shapes in the order each test takes; only the box-box test uses dt.
bool BoxBox(Shape& a, Shape& b, float dt) {
    return TestBoxBox(static_cast<ShapeAABB&>(a), static_cast<ShapeAABB&>(b), dt);
}
bool BoxCircle(Shape& a, Shape& b, float) {
    return TestBoxCircle(static_cast<ShapeAABB&>(a), static_cast<ShapeBC&>(b));
}
bool CircleBox(Shape& a, Shape& b, float) {
    return TestBoxCircle(static_cast<ShapeAABB&>(b), static_cast<ShapeBC&>(a));
}
bool CircleCircle(Shape& a, Shape& b, float) {
    return TestCircleCircle(static_cast<ShapeBC&>(a), static_cast<ShapeBC&>(b));
}
bool SegmentBox(Shape& a, Shape& b, float) {
    return TestSegmentBox(static_cast<ShapeLineSegment&>(a), static_cast<ShapeAABB&>(b));
}
bool BoxSegment(Shape& a, Shape& b, float) {
    return TestSegmentBox(static_cast<ShapeLineSegment&>(b), static_cast<ShapeAABB&>(a));
}
bool SegmentCircle(Shape& a, Shape& b, float) {
    return TestSegmentCircle(static_cast<ShapeLineSegment&>(a), static_cast<ShapeBC&>(b));
}
bool CircleSegment(Shape& a, Shape& b, float) {
    return TestSegmentCircle(static_cast<ShapeLineSegment&>(b), static_cast<ShapeBC&>(a));
}
// Two segments never touch, matching the broad phase, which pairs no two segments.
bool SegmentSegment(Shape&, Shape&, float) { return false; }

// Indexed by kind(first) * 3 + kind(second).
constexpr std::array<PairTest, kShapeKindCount * kShapeKindCount> kPairTests = {
    BoxBox,     BoxCircle,     BoxSegment,     //
    CircleBox,  CircleCircle,  CircleSegment,  //
    SegmentBox, SegmentCircle, SegmentSegment,
};

}  // namespace

bool TestBoxBox(ShapeAABB& a, ShapeAABB& b, float dt) {
    // Sides are cleared first, so a miss or a pair that already overlaps reports no side.
    a.contactSides = 0;
    b.contactSides = 0;
    if (b.max.x > a.min.x && a.max.x > b.min.x && a.max.y > b.min.y && b.max.y > a.min.y) return true;

    // Sweep b against a resting a over [0, dt].
    const Vec2 v = VelocityOf(b) - VelocityOf(a);
    float tFirst = 0.0f;
    float tLast = dt;
    std::int32_t side = 0;

    if (v.x < 0.0f) {
        if (a.min.x > b.max.x) return false;  // b is left of a and moving away
        if (b.min.x > a.max.x) {
            // Gap and velocity are both negative, so t is positive; e.g. a.max.x = 0, b.min.x = 2,
            // v.x = -4 gives t = 0.5, with b hitting a's right face.
            const float t = (a.max.x - b.min.x) / v.x;
            if (t > 0.0f) tFirst = t;
            side = CONTACT_MAX_X;
        }
        // This is when b's right edge passes a's left edge, after which b has gone through a along
        // x.
        if (b.max.x > a.min.x) tLast = std::min(tLast, (a.min.x - b.max.x) / v.x);
    } else if (v.x > 0.0f) {
        if (b.min.x > a.max.x) return false;
        if (a.min.x > b.max.x) {
            const float t = (a.min.x - b.max.x) / v.x;
            if (t > 0.0f) tFirst = t;
            side = CONTACT_MIN_X;
        }
        if (a.max.x > b.min.x) tLast = std::min(tLast, (a.max.x - b.min.x) / v.x);
    }
    // The x overlap would end before it begins, so the boxes miss on this axis alone.
    if (tFirst > tLast) return false;

    // The y axis takes the side only when it is reached later than the x axis.
    if (v.y < 0.0f) {
        if (a.min.y > b.max.y) return false;
        if (b.min.y > a.max.y) {
            const float t = (a.max.y - b.min.y) / v.y;
            if (t > tFirst) {
                tFirst = t;
                side = CONTACT_MAX_Y;
            }
        }
        if (b.max.y > a.min.y) tLast = std::min(tLast, (a.min.y - b.max.y) / v.y);
    } else if (v.y > 0.0f) {
        if (b.min.y > a.max.y) return false;
        if (a.min.y > b.max.y) {
            const float t = (a.min.y - b.max.y) / v.y;
            if (t > tFirst) {
                tFirst = t;
                side = CONTACT_MIN_Y;
            }
        }
        if (a.max.y > b.min.y) tLast = std::min(tLast, (a.max.y - b.min.y) / v.y);
    }

    if (std::fabs(v.x) < 1e-8f || std::fabs(v.y) < 1e-8f) return false;
    if (tFirst > tLast) return false;

    // a reports the face that b struck, and b reports its own face that meets it.
    a.contactSides = side;
    b.contactSides = OppositeSide(side);
    return true;
}

bool TestBoxCircle(const ShapeAABB& box, const ShapeBC& circle) {
    const Vec2 c = circle.position;
    const float r = circle.radius;
    // Bits 1 and 2 mark the centre left or right of the box, 4 and 8 below or above it; e.g. box
    // (0, 0)-(2, 2) with c = (-1, 3) gives 9, tested against corner (0, 2) at a distance of about
    // 1.414.
    int region = 0;
    if (c.x < box.min.x) region |= 1;
    if (box.max.x < c.x) region |= 2;
    if (c.y < box.min.y) region |= 4;
    if (box.max.y < c.y) region |= 8;

    const auto nearCorner = [&](Vec2 corner) { return (c - corner).Length() <= r; };
    // `p` is a point on the edge and `n` its inward unit normal.
    const auto nearEdge = [&](Vec2 p, Vec2 n) {
        // The region already places the centre within the edge's span, so only the distance across
        // counts; the circle's velocity along n must also cover the gap (p - c) . n, e.g. a gap of
        // 1 needs at least 1.
        return std::fabs((c - p).Dot(n)) <= r && (p - c).Dot(n) <= VelocityOf(circle).Dot(n);
    };

    switch (region) {
        // A centre inside the box touches whatever the radius.
        case 0: return true;
        case 5: return nearCorner({box.min.x, box.min.y});
        case 9: return nearCorner({box.min.x, box.max.y});
        case 6: return nearCorner({box.max.x, box.min.y});
        case 10: return nearCorner({box.max.x, box.max.y});
        case 1: return nearEdge(box.min, {1.0f, 0.0f});
        case 2: return nearEdge(box.max, {-1.0f, 0.0f});
        case 4: return nearEdge(box.min, {0.0f, 1.0f});
        case 8: return nearEdge(box.max, {0.0f, -1.0f});
        default: return false;  // opposite bits cannot both be set for a well-formed box
    }
}

bool TestCircleCircle(const ShapeBC& a, const ShapeBC& b) {
    const float reach = a.radius + b.radius;
    // Comparing squares avoids a square root, and exact touching counts.
    return (a.position - b.position).LengthSquared() <= reach * reach;
}

bool TestSegmentBox(const ShapeLineSegment& segment, const ShapeAABB& box) {
    const LineRecord& line = segment.line;
    const Vec2 corners[4] = {{box.min.x, box.min.y}, {box.max.x, box.max.y}, {box.min.x, box.max.y}, {box.max.x, box.min.y}};
    for (const Vec2& k : corners) {
        if (!ProjectsInside(line, k)) continue;
        const float distance = std::fabs((k - line.start).Dot(line.normal));
        // The bounds are strict, so a corner lying exactly on the line does not count; 0.1 is also
        // the distance by which the broad phase grows segments.
        if (distance > 0.0f && distance < 0.1f) return true;
    }
    return false;
}

bool TestSegmentCircle(const ShapeLineSegment& segment, const ShapeBC& circle) {
    const LineRecord& line = segment.line;
    if (!ProjectsInside(line, circle.position)) return false;
    const float distance = std::fabs((circle.position - line.start).Dot(line.normal));
    // A centre exactly on the line, or at exactly the radius, gives no touch.
    return distance > 0.0f && distance < circle.radius;
}

bool TestPair(Shape& first, Shape& second, float dt) {
    // Kinds must be below kShapeKindCount; e.g. a circle then a segment picks entry 1 * 3 + 2 = 5,
    // CircleSegment.
    return kPairTests[first.kind * kShapeKindCount + second.kind](first, second, dt);
}

}  // namespace TovaskEngine
