// The pair tests one by one, and the kind table that picks them.
#include <gtest/gtest.h>

#include "physics/PairTests.h"
#include "physics/PhysicsTestWorld.h"

using namespace physics_test;

namespace {

// Step length for every sweep test here. At 1/60 s a box moving at 5 units per second travels
// about 0.083, so a 0.05 gap closes within the step and a 0.5 gap does not.
constexpr float kDt = 1.0f / 60.0f;

// Shapes built directly, each with its own body for the velocity.
struct Box {
    // The body owns a fresh ShapeAABB and starts with the given velocity. The shape's position is
    // set to the midpoint of the bounds, so (-1, -1) to (1, 1) is centred at (0, 0).
    Box(Vec2 min, Vec2 max, Vec2 velocity = {}) : body(std::make_unique<ShapeAABB>(), velocity.x, velocity.y) {
        shape().SetBounds(min, max);
        shape().position = (min + max) * 0.5f;
    }
    // The downcast holds because the constructor always installs a ShapeAABB in the body.
    ShapeAABB& shape() { return static_cast<ShapeAABB&>(*body.shape); }
    Body body;
};

// Circle made directly, with the body owning a ShapeBC at the given centre and radius.
struct Circle {
    Circle(Vec2 centre, float radius, Vec2 velocity = {}) : body(std::make_unique<ShapeBC>(), velocity.x, velocity.y) {
        shape().position = centre;
        shape().radius = radius;
    }
    ShapeBC& shape() { return static_cast<ShapeBC&>(*body.shape); }
    Body body;
};

// Segment made directly, with a body at rest and a line running from start to end.
struct Segment {
    Segment(Vec2 start, Vec2 end) : body(std::make_unique<ShapeLineSegment>()) {
        shape().line = LineRecord(start, end);
    }
    ShapeLineSegment& shape() { return static_cast<ShapeLineSegment&>(*body.shape); }
    Body body;
};

// TestBoxBox sweeps B's motion relative to A over kDt. Each case gives the expected answer and the
// contact sides written on each box.
TEST(BoxBoxTest, SweepsTheRelativeMotionAndRecordsTheSides) {
    struct Case {
        const char* name;
        Vec2 bMin, bMax, bVelocity;
        bool touching;
        int aSides, bSides;
    };
    // A is the box from (-1, -1) to (1, 1), at rest.
    const Case cases[] = {
        {"overlapping at the start", {0.5f, 0.5f}, {2, 2}, {}, true, 0, 0},
        {"from the right, closing within the step", {1.05f, -1}, {3.05f, 1}, {-5, -0.5f}, true, 2, 1},
        {"from the right, axis-parallel", {1.05f, -1}, {3.05f, 1}, {-5, 0}, false, 0, 0},
        {"from the right, too slow to close", {1.5f, -1}, {3.5f, 1}, {-5, -0.5f}, false, 0, 0},
        {"from the right, moving away", {1.05f, -1}, {3.05f, 1}, {5, 0.5f}, false, 0, 0},
        {"from the left", {-3.05f, -1}, {-1.05f, 1}, {5, 0.5f}, true, 1, 2},
        {"from below, y reached last", {-0.5f, 1.05f}, {0.5f, 3.05f}, {0.5f, -5}, true, 8, 4},
        {"from above, y reached last", {-0.5f, -3.05f}, {0.5f, -1.05f}, {-0.5f, 5}, true, 4, 8},
        {"diagonal, x reached last", {1.02f, 1.01f}, {2, 2}, {-2, -2}, true, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box a({-1, -1}, {1, 1});
        Box b(c.bMin, c.bMax, c.bVelocity);
        a.shape().contactSides = b.shape().contactSides = 15;  // stale values must not survive
        EXPECT_EQ(TestBoxBox(a.shape(), b.shape(), kDt), c.touching);
        // In every case that is not touching, both boxes expect 0, so the leftover 15 must be
        // cleared even when TestBoxBox returns false.
        EXPECT_EQ(a.shape().contactSides, c.aSides);
        EXPECT_EQ(b.shape().contactSides, c.bSides);
    }
}

// Only the difference of the two velocities is swept, not either velocity alone.
TEST(BoxBoxTest, OnlyRelativeVelocityCounts) {
    // Both moving left together: nothing closes.
    Box a({-1, -1}, {1, 1}, {-5, -0.5f});
    Box b({1.05f, -1}, {3.05f, 1}, {-5, -0.5f});
    EXPECT_FALSE(TestBoxBox(a.shape(), b.shape(), kDt));
    // A running into B that rests is the mirror of B running into A.
    Box c({-1, -1}, {1, 1}, {5, 0.5f});
    Box d({1.05f, -1}, {3.05f, 1});
    EXPECT_TRUE(TestBoxBox(c.shape(), d.shape(), kDt));
    // These are the same side flags that A and B expect in the "from the right, closing" case,
    // with the roles of mover and resting box swapped.
    EXPECT_EQ(c.shape().contactSides, CONTACT_MAX_X);
    EXPECT_EQ(d.shape().contactSides, CONTACT_MIN_X);
}

// TestBoxCircle takes no step length. A circle 1.5 away moving at -100 still misses, so velocity
// gives direction but no sweep.
TEST(BoxCircleTest, CentreInsideAlwaysTouchesAndEdgesNeedInwardMotion) {
    struct Case {
        const char* name;
        Vec2 centre;
        float radius;
        Vec2 velocity;
        bool touching;
    };
    // The box spans (-1, -1) to (1, 1).
    const Case cases[] = {
        {"centre inside, at rest", {0.5f, 0.5f}, 0.1f, {}, true},
        {"centre inside, moving out", {0.9f, 0}, 0.1f, {100, 0}, true},
        {"resting against the max-x edge", {1.5f, 0}, 0.5f, {}, false},
        {"moving into the max-x edge fast enough", {1.5f, 0}, 0.5f, {-0.5f, 0}, true},
        {"moving into the max-x edge too slowly", {1.5f, 0}, 0.5f, {-0.4f, 0}, false},
        {"moving into the min-x edge", {-1.5f, 0}, 0.5f, {0.5f, 0}, true},
        {"moving into the min-y edge", {0, -1.25f}, 0.5f, {0, 1}, true},
        {"moving into the max-y edge", {0, 1.25f}, 0.5f, {0, -1}, true},
        {"moving in but out of reach", {3, 0}, 0.5f, {-100, 0}, false},
        {"near a corner", {1.3f, 1.4f}, 0.51f, {}, true},
        {"just beyond a corner", {1.3f, 1.4f}, 0.49f, {}, false},
        {"near the opposite corner", {-1.3f, -1.4f}, 0.51f, {}, true},
        {"near the min-x, max-y corner", {-1.3f, 1.4f}, 0.51f, {}, true},
        {"near the max-x, min-y corner", {1.3f, -1.4f}, 0.49f, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Box box({-1, -1}, {1, 1});
        Circle circle(c.centre, c.radius, c.velocity);
        EXPECT_EQ(TestBoxCircle(box.shape(), circle.shape()), c.touching);
    }
}

// The test is inclusive. With centres 3 apart, radii 1 and 2 sum to exactly 3 and touch, but 1 +
// 1.999 falls short. Two circles sharing a centre touch even when one radius is zero.
TEST(CircleCircleTest, TouchingIncludesExactlyTouching) {
    struct Case { Vec2 second; float r2; bool touching; };
    const Case cases[] = {
        {{3, 0}, 2.0f, true},          // distance 3 = 1 + 2
        {{0, -3}, 2.0f, true},
        {{3, 0}, 1.999f, false},
        {{0, 0}, 0.0f, true},          // same centre
    };
    for (const Case& c : cases) {
        Circle a({0, 0}, 1.0f);
        Circle b(c.second, c.r2);
        EXPECT_EQ(TestCircleCircle(a.shape(), b.shape()), c.touching) << c.second.x << "," << c.second.y;
    }
}

// A box touches only when a corner lies strictly off the line, within a small distance, and
// strictly between the end points. On the line, 0.1 away or at x = 4 all fail. A box straddling
// the line with all corners 1 away also fails.
TEST(SegmentTests, CornersAndCentresMustLieBesideTheSegment) {
    // Horizontal segment from (-4, 0) to (4, 0).
    struct BoxCase { const char* name; Vec2 min, max; bool touching; };
    const BoxCase boxes[] = {
        {"corner just below the line", {-1, 0.05f}, {1, 2}, true},
        {"corner just above the line", {-1, -2}, {1, -0.05f}, true},
        {"corner exactly on the line", {-1, 0}, {1, 2}, false},
        {"corners 0.1 away", {-1, 0.1f}, {1, 2}, false},
        {"corner beyond the end point", {4.5f, 0.05f}, {6, 2}, false},
        {"corner exactly at the end point's projection", {4, 0.05f}, {6, 2}, false},
        {"box straddling the line, corners far", {-1, -1}, {1, 1}, false},
    };
    for (const BoxCase& c : boxes) {
        SCOPED_TRACE(c.name);
        Segment s({-4, 0}, {4, 0});
        Box box(c.min, c.max);
        EXPECT_EQ(TestSegmentBox(s.shape(), box.shape()), c.touching);
    }

    struct CircleCase { const char* name; Vec2 centre; float radius; bool touching; };
    // A circle's centre must lie off the line, strictly closer than its radius, and between the
    // end points. A centre exactly one radius away does not touch.
    const CircleCase circles[] = {
        {"centre within the radius", {0, 0.5f}, 1.0f, true},
        {"centre on the other side", {2, -0.5f}, 1.0f, true},
        {"centre beyond the end point", {4.2f, 0.5f}, 1.0f, false},
        {"centre before the start point", {-4.2f, 0.1f}, 1.0f, false},
        {"centre exactly on the line", {0, 0}, 1.0f, false},
        {"centre at exactly the radius", {0, 1}, 1.0f, false},
    };
    for (const CircleCase& c : circles) {
        SCOPED_TRACE(c.name);
        Segment s({-4, 0}, {4, 0});
        Circle circle(c.centre, c.radius);
        EXPECT_EQ(TestSegmentCircle(s.shape(), circle.shape()), c.touching);
    }
}

// The three shapes overlap pairwise. The box's corner is 0.05 below the segment, the circle's
// centre is 0.5 from it, and the circle's centre lies inside the box. So each of the six ordered
// pairs must report true.
TEST(PairTable, EitherOrderGivesTheSameAnswerAndSegmentsNeverMeet) {
    Box box({-1, 0.05f}, {1, 2});
    Circle circle({0, 0.5f}, 1.0f);
    Segment segment({-4, 0}, {4, 0});
    Segment crossing({0, -4}, {0, 4});
    Shape* shapes[] = {&box.shape(), &circle.shape(), &segment.shape()};
    for (Shape* first : shapes) {
        for (Shape* second : shapes) {
            // A shape is never paired with itself here.
            if (first == second) continue;
            SCOPED_TRACE(testing::Message() << "kinds " << first->kind << " and " << second->kind);
            EXPECT_TRUE(TestPair(*first, *second, kDt));
        }
    }
    // Two segments crossing at the origin still report no contact.
    EXPECT_FALSE(TestPair(segment.shape(), crossing.shape(), kDt));
}

}  // namespace
