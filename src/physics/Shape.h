// Collision shapes: an axis-aligned box, a circle and a fixed line segment.
// A shape has no size of its own; it follows its owner's transform, whose
// scale is half the drawn size.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Vector.h"

namespace TovaskEngine {

class Body;
class Transform;

// Shape kinds; the pair-test table is indexed by them.
enum ShapeKind : std::int32_t {
    SHAPE_AABB = 0,
    SHAPE_BC = 1,
    SHAPE_LINE = 2,
};
inline constexpr int kShapeKindCount = 3;

// Normalises `v`, except that a vector shorter than the float epsilon is
// returned as it is: it has no usable direction, and keeping it tiny lets
// every test built on it simply fail instead of dividing by zero.
Vec2 NormalizeOrKeep(Vec2 v);

// A directed line from `start` to `end`. Its normal is the direction turned a
// quarter to the right in screen space (x right, y down): (d.y, -d.x).
struct LineRecord {
    LineRecord() = default;
    LineRecord(Vec2 start_, Vec2 end_);

    Vec2 start;
    Vec2 end;
    Vec2 normal;
    float offset = 0.0f;  // normal . start
};

class Shape {
public:
    explicit Shape(std::int32_t kind_) : kind(kind_) {}
    virtual ~Shape() = default;

    // Follows the owner after each integration step. `dx`, `dy` is the
    // distance just moved (velocity x dt); `scaleX`, `scaleY` the transform's
    // scale.
    virtual void Track(float dx, float dy, float scaleX, float scaleY) = 0;
    // A new shape of the same class and fields (including `body`).
    virtual Shape* Clone() const = 0;
    // Takes the size from the owner's transform once, when the body starts.
    virtual void Fit(const Transform& transform) = 0;

    std::int32_t kind;
    Vec2 position;         // the owner's position, copied from its transform
    Body* body = nullptr;  // back pointer, set when the body is initialised

protected:
    // Copies the owner's transform position into `position`, if there is one.
    void FollowOwner();
};

// Contact sides of a box, as found by the box-box test.
enum ContactSide : std::int32_t {
    CONTACT_MIN_X = 1,
    CONTACT_MAX_X = 2,
    CONTACT_MIN_Y = 4,
    CONTACT_MAX_Y = 8,
};

class ShapeAABB : public Shape {
public:
    ShapeAABB() : Shape(SHAPE_AABB) {}

    // A moving box is placed one step ahead: min and max include the
    // displacement just integrated.
    void Track(float dx, float dy, float scaleX, float scaleY) override;
    Shape* Clone() const override { return new ShapeAABB(*this); }
    void Fit(const Transform& transform) override;

    // Sets the extents and rebuilds the edges to match.
    void SetBounds(Vec2 min_, Vec2 max_);

    Vec2 min;
    Vec2 max;
    // In this order: min-x side (downwards), max-x side (upwards), max-y side
    // (rightwards), min-y side (leftwards). Every normal points into the box
    // and the four start points are the four corners.
    std::array<LineRecord, 4> edges{};
    // Bit set of ContactSide written by the box-box test; 0 when there was no
    // contact or the boxes already overlapped.
    std::int32_t contactSides = 0;
};

class ShapeBC : public Shape {
public:
    ShapeBC() : Shape(SHAPE_BC) {}

    void Track(float dx, float dy, float scaleX, float scaleY) override;
    Shape* Clone() const override { return new ShapeBC(*this); }
    void Fit(const Transform& transform) override;

    float radius = 0.0f;  // the larger of the two scale components
};

// A segment stays where it was placed when its body started, whatever its
// owner does afterwards: walls and goal lines never move.
class ShapeLineSegment : public Shape {
public:
    explicit ShapeLineSegment(Vec2 halfVector_ = {}) : Shape(SHAPE_LINE), halfVector(halfVector_) {}

    void Track(float dx, float dy, float scaleX, float scaleY) override {}
    Shape* Clone() const override { return new ShapeLineSegment(*this); }
    void Fit(const Transform& transform) override;

    LineRecord line;
    Vec2 halfVector;  // from the centre to the end point
};

}  // namespace TovaskEngine
