// Bouncing one object's velocity off another.
#include <gtest/gtest.h>

#include "physics/Deflect.h"
#include "physics/PhysicsTestWorld.h"

using namespace physics_test;

namespace {

TEST(Deflect, ReexpressesTheVelocityAlongTheLineBetweenTheObjects) {
    struct Case {
        Vec2 bPosition;
        Vec2 velocity;
        Vec2 expected;
    };
    const Case cases[] = {
        // d = (1, 0), n = (0, -1): along = -2 flipped by v.x < 0; across = -1.
        {{1, 0}, {-2, 1}, {2, -1}},
        // d = (0, 1), n = (1, 0): along = -3; across = 0.5 flipped by v.y < 0.
        {{0, 1}, {0.5f, -3}, {-3, -0.5f}},
        // d = (0.6, 0.8), n = (0.8, -0.6): along = 0.6 * 5 = 3; across = 0.8 * 5 = 4.
        {{3, 4}, {5, 0}, {3, 4}},
        // Same place: no direction, so the velocity becomes zero.
        {{0, 0}, {5, 5}, {0, 0}},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        GameObject* a = world.Add({"a", SHAPE_AABB, {0, 0}, {1, 1}, {7, 7}});
        GameObject* b = world.Add({"b", SHAPE_BC, c.bPosition, {1, 1}, c.velocity});
        Deflect(a, b);
        EXPECT_NEAR(BodyOf(b).velocity.x, c.expected.x, 1e-6f) << c.bPosition.x << "," << c.bPosition.y;
        EXPECT_NEAR(BodyOf(b).velocity.y, c.expected.y, 1e-6f) << c.bPosition.x << "," << c.bPosition.y;
        EXPECT_EQ(BodyOf(a).velocity, (Vec2{7, 7}));
    }
}

TEST(Deflect, DoesNothingWithoutTheNeededComponents) {
    PhysicsWorld world;
    GameObject* a = world.Add({"a", SHAPE_AABB, {0, 0}});
    GameObject* b = world.Add({"b", SHAPE_AABB, {1, 0}, {1, 1}, {-2, 1}});
    GameObject bare;
    Deflect(&bare, b);
    Deflect(a, &bare);
    Deflect(nullptr, b);
    Deflect(a, nullptr);
    EXPECT_EQ(BodyOf(b).velocity, (Vec2{-2, 1}));
}

}  // namespace
