// One physics step: who is told about a contact and in which order, pausing,
// dead bodies, the picked-object slot, and clearing from inside a handler.
#include <gtest/gtest.h>

#include "physics/PhysicsTestWorld.h"

using namespace physics_test;

namespace {

using Log = std::vector<std::string>;

// X and Y overlap. Y was registered first, so Y is told first. Within each object, components are
// called in type order, whatever order they were added in.
TEST(PhysicsStep, EarlierObjectHearsFirstAndEachComponentInTypeOrder) {
    PhysicsWorld world;
    Log log;
    GameObject* y = world.Add({"Y", SHAPE_AABB, {0, 0}});
    GameObject* x = world.Add({"X", SHAPE_BC, {0.5f, 0}});
    // Added out of type order: the object keeps them sorted (AI 5 before weapon 6).
    for (GameObject* object : {x, y}) {
        object->AddComponent(CT_WEAPON, new RecordingComponent("weapon", &log));
        object->AddComponent(CT_AI, new RecordingComponent("ai", &log));
        object->InitializeComponents();
    }
    world.Step();
    EXPECT_EQ(log, (Log{"Y.ai<-X", "Y.weapon<-X", "X.ai<-Y", "X.weapon<-Y"}));
}

// a, b and c all overlap and far touches none. Pairs are reported in registration order, each to
// both sides with the earlier object first. The same six lines come back every step, because
// nothing carries over between steps.
TEST(PhysicsStep, EveryTouchingPairIsToldOncePerStep) {
    PhysicsWorld world;
    Log log;
    world.Add({"a", SHAPE_AABB, {0, 0}}, &log);
    world.Add({"b", SHAPE_BC, {0.5f, 0}}, &log);
    world.Add({"c", SHAPE_AABB, {1, 0}}, &log);
    world.Add({"far", SHAPE_AABB, {50, 0}}, &log);
    for (int step = 0; step < 3; ++step) {
        log.clear();
        world.Step();
        EXPECT_EQ(log, (Log{"a.ai<-b", "b.ai<-a", "a.ai<-c", "c.ai<-a", "b.ai<-c", "c.ai<-b"})) << "step " << step;
    }
}

// Velocity integrates even while paused: (6, 0) + 0.5 × (0, 60) = (6, 30). Position waits. Once
// unpaused, velocity becomes (6, 60) first and position then moves by 0.5 × (6, 60) = (3, 30). So
// position uses the updated velocity.
TEST(PhysicsStep, PauseFreezesPositionsButNotVelocitiesOrContacts) {
    PhysicsWorld world;
    Log log;
    GameObject* mover = world.Add({"mover", SHAPE_AABB, {0, 0}, {1, 1}, {6, 0}}, &log);
    world.Add({"other", SHAPE_AABB, {1, 0}}, &log);
    BodyOf(mover).acceleration = {0, 60};
    GamePaused() = true;
    world.Step(0.5f);
    EXPECT_EQ(TransformOf(mover).position, (Vec2{0, 0}));
    EXPECT_EQ(BodyOf(mover).velocity, (Vec2{6, 30}));
    EXPECT_EQ(log, (Log{"mover.ai<-other", "other.ai<-mover"}));

    GamePaused() = false;
    world.Step(0.5f);
    EXPECT_EQ(TransformOf(mover).position, (Vec2{3, 30}));
    EXPECT_EQ(BodyOf(mover).velocity, (Vec2{6, 60}));
}

// A body whose object is dead gets no contacts and no integration. Its position and velocity stay
// as set, and it is dropped from the list once the step ends.
TEST(PhysicsStep, BodyOfADeadObjectIsSkippedAndDroppedAfterTheStep) {
    PhysicsWorld world;
    Log log;
    GameObject* dead = world.Add({"dead", SHAPE_AABB, {0, 0}, {1, 1}, {6, 0}}, &log);
    world.Add({"alive", SHAPE_AABB, {0.5f, 0}}, &log);
    BodyOf(dead).acceleration = {1, 1};
    dead->SetAlive(false);
    world.Step();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(TransformOf(dead).position, (Vec2{0, 0}));
    EXPECT_EQ(BodyOf(dead).velocity, (Vec2{6, 0}));
    ASSERT_EQ(world.physics.BodyCount(), 1u);
    EXPECT_EQ(world.physics.Bodies().front()->owner->name, "alive");
}

// Killing the bullet inside its own handler does not stop the wall from hearing the same contact.
// The bullet's body is gone by the step's end, so the next step reports nothing.
TEST(PhysicsStep, ObjectKilledByAContactLeavesTheListAtTheEndOfThatStep) {
    PhysicsWorld world;
    Log log;
    GameObject* bullet = world.Add({"bullet", SHAPE_BC, {0, 0}}, &log);
    world.Add({"wall", SHAPE_AABB, {0.5f, 0}}, &log);
    bullet->Get<RecordingComponent>(CT_AI)->onCollide = [bullet](GameObject*) { bullet->SetAlive(false); };
    world.Step();
    EXPECT_EQ(log, (Log{"bullet.ai<-wall", "wall.ai<-bullet"}));
    EXPECT_EQ(world.physics.BodyCount(), 1u);
    log.clear();
    world.Step();
    EXPECT_TRUE(log.empty());
}

// A body taken off its object from a contact handler (as menus and editors
// do) is neither tested nor moved again, and leaves the list when the step ends.
TEST(PhysicsStep, BodyRemovedByAHandlerIsSkippedAndDroppedAfterTheStep) {
    // Third sits at x 0.4 overlapping both others and moving at 60. Its pairs are tested only
    // after first and second, so removing it in first's handler keeps it out of every later test
    // and out of the move.
    PhysicsWorld world;
    Log log;
    GameObject* first = world.Add({"first", SHAPE_BC, {0, 0}}, &log);
    world.Add({"second", SHAPE_AABB, {0.5f, 0}}, &log);
    GameObject* third = world.Add({"third", SHAPE_AABB, {0.4f, 0}, {1, 1}, {60, 0}}, &log);
    first->Get<RecordingComponent>(CT_AI)->onCollide = [&](GameObject* other) {
        if (other->name != "second") return;
        Body* body = third->Get<Body>(CT_BODY);
        EXPECT_TRUE(world.physics.RemoveBody(body));
        third->RemoveComponent(body);
    };
    world.Step();
    // Without the removal, "third" would touch both others in this step.
    EXPECT_EQ(log, (Log{"first.ai<-second", "second.ai<-first"}));
    EXPECT_EQ(world.physics.BodyCount(), 2u);
    // Unremoved, it would have moved 60 × 1/60 = 1 unit this step.
    EXPECT_EQ(TransformOf(third).position.x, 0.4f);
    // RemoveBody reports false when given no body.
    EXPECT_FALSE(world.physics.RemoveBody(nullptr));
}

// The cursor offers every object it touches; a depth hook decides which is in front.
float DepthFromName(GameObject* object) { return object->name == "front" ? 1.9f : object->name == "back" ? 1.1f : 0.0f; }
// Filled by the step-end hook with whatever the stats held when the step finished.
GameObject* gHandedOver = nullptr;
void RememberPicked(const PhysicsStats& stats) { gHandedOver = stats.pickedObject; }

TEST(PhysicsStep, PickedSlotKeepsTheFrontmostObjectTouchedThisStep) {
    // Both registration orders are run, so the winner cannot simply be the first or last object
    // offered.
    for (bool frontFirst : {true, false}) {
        SCOPED_TRACE(frontFirst ? "front registered first" : "back registered first");
        PhysicsWorld world;
        world.physics.SetDepthOf(&DepthFromName);
        world.physics.SetStepEndHook(&RememberPicked);
        gHandedOver = nullptr;
        GameObject* cursor = world.Add({"mouse", SHAPE_BC, {0, 0}, {0.1f, 0.1f}});
        cursor->AddComponent(CT_AI, new RecordingComponent("picker", nullptr));
        cursor->InitializeComponents();
        // The cursor offers every object it touches. The physics system keeps the one with the
        // greatest depth.
        cursor->Get<RecordingComponent>(CT_AI)->onCollide = [&world](GameObject* other) {
            world.physics.OfferPickedObject(other);
        };
        GameObject* front = world.Add({frontFirst ? "front" : "back", SHAPE_AABB, {0, 0}});
        GameObject* back = world.Add({frontFirst ? "back" : "front", SHAPE_AABB, {0, 0}});
        GameObject* expected = frontFirst ? front : back;

        world.Step();
        EXPECT_EQ(world.physics.Stats().pickedObject, expected);
        EXPECT_EQ(gHandedOver, expected);

        // The slot starts empty every step.
        TransformOf(cursor).position = {40, 40};
        world.Step();
        world.Step();
        // Once the cursor is away from both boxes, the stats and the hook both report no object.
        EXPECT_EQ(world.physics.Stats().pickedObject, nullptr);
        EXPECT_EQ(gHandedOver, nullptr);
    }
}

// Clearing the bodies inside trigger's handler ends the pair loop at once, so victim never hears
// its half of the contact. The fresh body, registered during the handler, is kept.
TEST(PhysicsStep, ClearingFromAHandlerStopsTheStepAndKeepsLaterBodies) {
    PhysicsWorld world;
    Log log;
    GameObject* trigger = world.Add({"trigger", SHAPE_AABB, {0, 0}}, &log);
    world.Add({"victim", SHAPE_AABB, {0.5f, 0}}, &log);
    world.Add({"bystander", SHAPE_AABB, {0.2f, 0}}, &log);
    GameObject* fresh = nullptr;
    trigger->Get<RecordingComponent>(CT_AI)->onCollide = [&](GameObject*) {
        // What a level change does: forget the bodies, delete the objects,
        // build the next level's objects.
        world.physics.ClearBodies();
        // Keeps trigger, the first object, and deletes victim and bystander.
        world.objects.erase(world.objects.begin() + 1, world.objects.end());
        fresh = world.Add({"fresh", SHAPE_AABB, {0, 0}}, &log);
    };
    world.Step();
    EXPECT_EQ(log, (Log{"trigger.ai<-victim"}));
    ASSERT_EQ(world.physics.BodyCount(), 1u);
    EXPECT_EQ(world.physics.Bodies().front(), &BodyOf(fresh));
}

// Physics behaves as a single instance. A second one prints a warning, and the first stays the
// instance even after the second is destroyed.
TEST(PhysicsInstance, SecondSystemSaysSoAndLeavesTheFirstInPlace) {
    Physics first;
    testing::internal::CaptureStdout();
    {
        Physics second;
        EXPECT_EQ(Physics::Instance(), &first);
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "PHYSICS system is already up!\n");
    EXPECT_EQ(Physics::Instance(), &first);
    EXPECT_EQ(first.GetName(), "Physics system");
}

}  // namespace
