// Shapes fitted to and tracking their owner's transform, and body copies.
#include <gtest/gtest.h>

#include "physics/Shape.h"
#include "physics/PhysicsTestWorld.h"

using namespace physics_test;

namespace {

// EXPECT_FLOAT_EQ allows a few units in the last place, and `what` labels which vector failed.
void ExpectVec(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
}

TEST(ShapeTracking, BoxTakesItsExtentsFromTheTransformScale) {
    PhysicsWorld world;
    // Scale {2,1} works as half extents: min = (10-2, 5-1) = (8,4) and max = (12,6).
    GameObject* box = world.Add({"box", SHAPE_AABB, {10, 5}, {2, 1}});
    world.Step();
    const auto& shape = ShapeOf<ShapeAABB>(box);
    ExpectVec(shape.min, {8, 4}, "min");
    ExpectVec(shape.max, {12, 6}, "max");

    // The edges start at the four corners, in order, and face into the box.
    const Vec2 corners[4] = {{8, 4}, {12, 6}, {8, 6}, {12, 4}};
    const Vec2 normals[4] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        ExpectVec(shape.edges[i].start, corners[i], "edge start");
        ExpectVec(shape.edges[i].normal, normals[i], "edge normal");
        // The edge normal faces into the box. For edge 0, ((10,5)-(8,4))·(1,0) = 2 > 0.
        EXPECT_GT((Vec2{10, 5} - shape.edges[i].start).Dot(shape.edges[i].normal), 0.0f) << "edge " << i;
    }
}

TEST(ShapeTracking, BoxHasEdgesBeforeItsFirstStep) {
    PhysicsWorld world;
    // Add alone has to fit the shape; no Step runs before these reads.
    GameObject* box = world.Add({"box", SHAPE_AABB, {10, 5}, {2, 1}});
    const auto& shape = ShapeOf<ShapeAABB>(box);
    ExpectVec(shape.min, {8, 4}, "min");
    ExpectVec(shape.edges[1].start, {12, 6}, "corner");
}

TEST(ShapeTracking, MovingBoxIsPlacedOneStepAhead) {
    PhysicsWorld world;
    // Velocity 60 at dt 1/60 moves 1 per step. The transform reaches x=1, and the box centre sits
    // one step further at 2, giving min.x = 2-1 = 1 and max.x = 3.
    GameObject* box = world.Add({"box", SHAPE_AABB, {0, 0}, {1, 1}, {60, 0}});
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(TransformOf(box).position.x, 1.0f);
    // Transform at 1, plus one more step of displacement.
    ExpectVec(ShapeOf<ShapeAABB>(box).min, {1, -1}, "min");
    ExpectVec(ShapeOf<ShapeAABB>(box).max, {3, 1}, "max");
}

TEST(ShapeTracking, CircleRadiusIsTheLargerScaleAndFollowsIt) {
    PhysicsWorld world;
    // The radius takes the larger scale component: max(2,3) = 3.
    GameObject* circle = world.Add({"circle", SHAPE_BC, {0, 0}, {2, 3}});
    EXPECT_FLOAT_EQ(ShapeOf<ShapeBC>(circle).radius, 3.0f);
    TransformOf(circle).scale = {5, 1};
    TransformOf(circle).position = {7, 7};
    world.Step();
    EXPECT_FLOAT_EQ(ShapeOf<ShapeBC>(circle).radius, 5.0f);
    ExpectVec(ShapeOf<ShapeBC>(circle).position, {7, 7}, "centre");
}

TEST(ShapeTracking, SegmentStaysWhereItStartedWhenItsObjectMoves) {
    PhysicsWorld world;
    // The last argument is the half vector (compare halfVector {7,8} below), so the segment spans
    // -4..4 around the start position.
    GameObject* wall = world.Add({"wall", SHAPE_LINE, {0, 0}, {1, 1}, {30, 30}, {4, 0}});
    // The body's velocity moves the transform, yet the segment's ends stay put.
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_GT(TransformOf(wall).position.x, 4.0f);
    const LineRecord& line = ShapeOf<ShapeLineSegment>(wall).line;
    ExpectVec(line.start, {-4, 0}, "start");
    ExpectVec(line.end, {4, 0}, "end");
    ExpectVec(line.normal, {0, -1}, "normal");
    EXPECT_FLOAT_EQ(line.offset, 0.0f);
}

TEST(ShapeTracking, TinyVectorsAreNotNormalised) {
    struct Case { Vec2 in; Vec2 out; };
    const Case cases[] = {
        {{3, 4}, {0.6f, 0.8f}},
        {{0, -2}, {0, -1}},
        {{1e-8f, 0}, {1e-8f, 0}},  // below the float epsilon: kept as it is
        {{0, 0}, {0, 0}},
    };
    // Each case compares components separately, so the zero and tiny vectors must come back
    // unchanged rather than as NaN.
    for (const Case& c : cases) ExpectVec(NormalizeOrKeep(c.in), c.out, "normalise");
}

TEST(BodyClone, CopiesMotionAndOwnsItsOwnShape) {
    for (int kind : {SHAPE_AABB, SHAPE_BC, SHAPE_LINE}) {
        // Labels any failure with the shape kind being cloned.
        SCOPED_TRACE(kShapeNames[kind]);
        PhysicsWorld world;
        GameObject* object = world.Add({"thing", kind, {1, 2}, {3, 4}, {5, 6}, {7, 8}});
        Body& original = BodyOf(object);
        original.acceleration = {-1, -2};
        // Clone returns a base pointer, cast back to Body. The unique_ptr owns and frees the copy.
        std::unique_ptr<Body> copy(static_cast<Body*>(original.Clone()));

        EXPECT_EQ(copy->velocity, original.velocity);
        EXPECT_EQ(copy->acceleration, original.acceleration);
        EXPECT_EQ(copy->type, CT_BODY);
        EXPECT_EQ(copy->owner, object);
        // ASSERT stops here, since the later checks would be meaningless on a shared shape.
        ASSERT_NE(copy->shape.get(), original.shape.get());
        EXPECT_EQ(copy->shape->kind, kind);
        // The copied shape points back to the copy, not to the original body.
        EXPECT_EQ(copy->shape->body, copy.get());
        EXPECT_EQ(copy->shape->position, original.shape->position);
        if (kind == SHAPE_LINE) {
            EXPECT_EQ(static_cast<ShapeLineSegment&>(*copy->shape).halfVector, (Vec2{7, 8}));
        }

        // Moving the copy's shape leaves the original alone, which shows the shape was
        // deep-copied.
        copy->shape->position = {100, 100};
        EXPECT_EQ(original.shape->position, (Vec2{1, 2}));
    }
}

}  // namespace
