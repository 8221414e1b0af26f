// Bodies joining and leaving physics through the factory: creation helper,
// level files, spawning from the pool, and level clearing (which also clears
// the tween system).
#include <gtest/gtest.h>

#include <algorithm>

#include "data/TestFiles.h"
#include "effects/TweenEffects.h"
#include "objects/GameObjectFactory.h"
#include "objects/Vocabulary.h"
#include "physics/PhysicsTestWorld.h"

using namespace physics_test;

namespace {

// Fixture holding a physics system, a factory, the tween system and a scratch folder for level
// files.
class PhysicsWithFactory : public ::testing::Test {
protected:
    // The pause flag is global. It is cleared so that Update moves bodies regardless of earlier
    // tests.
    void SetUp() override { GamePaused() = false; }

    // Looks up the exact body pointer in the physics system's list.
    bool Registered(const Body* body) const {
        const auto& bodies = physics.Bodies();
        return std::find(bodies.begin(), bodies.end(), body) != bodies.end();
    }

    Physics physics;
    GameObjectFactory factory;
    TweenEffects tweens;
    TovaskEngine::testing_files::ScratchFolder folder;
};

TEST_F(PhysicsWithFactory, CreateBodyAddsAndRegistersTheBody) {
    GameObject* ball = factory.CreateObject(BALL, "ball");
    factory.CreateTransform(ball, 3, 4, 0.5f, 0.5f, 0);
    // The body is attached to the object and registered at once. The last two arguments are its x
    // and y velocity.
    Body* body = CreateBody(ball, std::make_unique<ShapeBC>(), 0, 11.3f);
    ASSERT_TRUE(body);
    EXPECT_EQ(ball->GetComponent(CT_BODY), body);
    EXPECT_TRUE(Registered(body));
    ball->InitializeComponents();
    ball->SetAlive(true);
    // After initialisation, the circle's radius equals the transform's 0.5 scale.
    EXPECT_FLOAT_EQ(static_cast<ShapeBC&>(body->GetShape()).radius, 0.5f);

    physics.Update(0.5f);
    // Half a second at a y velocity of 11.3 moves the ball from 4 to 9.65.
    EXPECT_FLOAT_EQ(TransformOf(ball).position.y, 4 + 11.3f * 0.5f);
    // Without an object, no body is created.
    EXPECT_EQ(CreateBody(nullptr, std::make_unique<ShapeBC>()), nullptr);
}

TEST_F(PhysicsWithFactory, LoadedBodiesJoinOnlyWhileAliveAndReturnWhenSpawned) {
    folder.Write("walls.xml",
                 "<walls><GAMEOBJECTS>"
                 "<WALL NAME=\"left\" ALIVE=\"1\"><BODY SHAPE=\"LINE\"><VELOCITY X=\"0\" Y=\"0\"/>"
                 "<DISTANCE X=\"0\" Y=\"11\"/></BODY><TRANSFORM><SCALE X=\"1\" Y=\"1\"/><POSITION X=\"-19\" Y=\"0\"/>"
                 "</TRANSFORM></WALL>"
                 "<COIN NAME=\"proto\" ALIVE=\"0\"><BODY SHAPE=\"BC\"/><TRANSFORM><SCALE X=\"0.5\" Y=\"0.5\"/>"
                 "</TRANSFORM></COIN>"
                 "</GAMEOBJECTS></walls>");
    // Both objects are loaded, but only the alive wall's body is registered. The dead coin
    // prototype's body is not.
    const std::vector<GameObject*> loaded = factory.LoadLevel("walls", folder.Prefix());
    ASSERT_EQ(loaded.size(), 2u);
    ASSERT_EQ(physics.BodyCount(), 1u);
    const LineRecord& wall = ShapeOf<ShapeLineSegment>(loaded[0]).line;
    // The segment runs from position minus DISTANCE to position plus DISTANCE: (-19, 0) ± (0, 11).
    EXPECT_EQ(wall.start, (Vec2{-19, -11}));
    EXPECT_EQ(wall.end, (Vec2{-19, 11}));

    factory.Update(0.0f);
    GameObject* coin = factory.Spawn(COIN);
    // Spawning hands back the loaded prototype object itself and registers its body. The shape and
    // the body still point at each other.
    ASSERT_EQ(coin, loaded[1]);
    EXPECT_TRUE(Registered(&BodyOf(coin)));
    EXPECT_EQ(&BodyOf(coin).GetShape(), &ShapeOf<ShapeBC>(coin));
    EXPECT_EQ(BodyOf(coin).GetShape().body, &BodyOf(coin));
}

TEST_F(PhysicsWithFactory, ClearLevelEmptiesTheBodyListAndEveryTweenAndBlink) {
    GameObject* box = factory.CreateObject(WALL, "box");
    factory.CreateTransform(box, 0, 0, 1, 1, 0);
    CreateBody(box, std::make_unique<ShapeAABB>());
    box->InitializeComponents();
    box->SetAlive(true);
    float value = 0.0f;
    // The tween keeps only the address of its end value, so the value is static and stays valid.
    static const float end = 1.0f;
    tweens.AddTween(0, "fade", &value, &end, 1.0f, true);
    tweens.AddBlink(box, 2.5f, 0.3f, 0.7f);

    factory.ClearLevel();
    EXPECT_EQ(physics.BodyCount(), 0u);
    EXPECT_TRUE(tweens.Tweens().empty());
    EXPECT_TRUE(tweens.Blinks().empty());
    physics.Update(1.0f / 60.0f);  // nothing left that points at deleted objects
    tweens.Update(1.0f / 60.0f);
}

}  // namespace
