// The ball minigame's props on a headless engine: the ball's speed cap, the
// walls' reflection, the goals' once-per-cooldown scoring, and the ball's
// bounce off trees.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/Emitter.h"
#include "effects/EmitterComp.h"
#include "game/flow/LevelIds.h"
#include "game/gameplay/BallAI.h"
#include "objects/Vocabulary.h"
#include "game/gameplay/GameplayWorld.h"

using namespace gameplay_test;

namespace {

struct WallCase {
    const char* what;
    Vec2 halfVector;  // the wall runs from -halfVector to +halfVector
    Vec2 before;      // the ball sits just below the wall (y = 0.5)
    Vec2 after;
    int sounds;       // bounce sounds played
};

TEST(BallGame, WallMirrorsAnArrivingBallAndCapsItsSpeed) {
    const float q1000 = std::sqrt(1000.0f);
    const WallCase cases[] = {
        {"slow ball straight into a flat wall", {4, 0}, {0, -5}, {0, 5}, 1},
        {"slow ball at an angle", {4, 0}, {3, -4}, {3, 4}, 1},
        {"ball at the limit keeps its speed", {4, 0}, {0, -std::sqrt(750.0f)}, {0, std::sqrt(750.0f)}, 1},
        {"q = 900 leaves at 0.8 of its speed", {4, 0}, {18, -24}, {14.4f, 19.2f}, 1},
        {"q = 1000 leaves at two thirds", {4, 0}, {0, -q1000}, {0, q1000 * 2.0f / 3.0f}, 1},
        {"diagonal wall turns a climb into a roll", {1, 1}, {0, -5}, {-5, 0}, 1},
        {"the wall's direction does not matter", {-4, 0}, {3, -4}, {3, 4}, 1},
        // Still touching the wall a frame after a bounce: a second mirror
        // would send it back into the wall.
        {"a ball already leaving keeps going", {4, 0}, {3, 4}, {3, 4}, 0},
        {"so does one leaving a reversed wall", {-4, 0}, {0, 5}, {0, 5}, 0},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameplayWorld world;
        GameObject* wall = world.Make({WALL, "wall", {0, 0}, {1, 0.1f}, {}, SHAPE_LINE, c.halfVector}, new wallAI());
        GameObject* ball = world.Make({BALL, "ball", {0, 0.5f}, {0.5f, 0.5f}, c.before, SHAPE_BC}, new ballAI());
        GameplayWorld::Touch(wall, ball);
        EXPECT_NEAR(BodyOf(ball)->velocity.x, c.after.x, 1e-3f);
        EXPECT_NEAR(BodyOf(ball)->velocity.y, c.after.y, 1e-3f);
        EXPECT_EQ(world.EffectPlays("FXBallTreeSound"), c.sounds);
    }
}

TEST(BallGame, WallIgnoresEverythingButTheBall) {
    GameplayWorld world;
    GameObject* wall = world.Make({WALL, "wall", {0, 0}, {1, 0.1f}, {}, SHAPE_LINE}, new wallAI());
    GameObject* bear = world.Make({PLAYER1, "bear", {0, 0.5f}, {0.5f, 0.5f}, {0, 5}});
    GameplayWorld::Touch(wall, bear);
    EXPECT_EQ(BodyOf(bear)->velocity, Vec2(0, 5));
    EXPECT_EQ(world.EffectPlays("FXBallTreeSound"), 0);
}

TEST(BallGame, BallBouncesOffTreesThroughPhysics) {
    GameplayWorld world;
    world.Make({TREE, "tree", {2, 0}, {1, 1}});
    GameObject* ball = world.Make({BALL, "ball", {0.6f, 0}, {0.5f, 0.5f}, {5, 0}, SHAPE_BC}, new ballAI());
    world.Step();
    // Straight at the tree: the part along the line between them turns round.
    EXPECT_LT(BodyOf(ball)->velocity.x, 0.0f);
    EXPECT_GE(world.EffectPlays("FXBallTreeSound"), 1);
}

TEST(BallGame, BallRollsThroughSixFramesOnlyInTheBallMinigame) {
    {
        GameplayWorld world(LEVEL_BALL);
        GameObject* ball = world.Make({BALL, "ball", {}, {0.5f, 0.5f}, {}, SHAPE_BC}, new ballAI());
        int changes = 0;
        int last = SpriteOf(ball)->frame;
        for (int i = 0; i < 60; ++i) {
            world.Step();
            EXPECT_LT(SpriteOf(ball)->frame, 6);
            changes += SpriteOf(ball)->frame != last ? 1 : 0;
            last = SpriteOf(ball)->frame;
        }
        // A step once the timer has passed 0.05 s: every third frame.
        EXPECT_GE(changes, 15);
        EXPECT_LE(changes, 20);
    }
    GameplayWorld world(LEVEL_MINI1);
    GameObject* ball = world.Make({BALL, "ball", {}, {0.5f, 0.5f}, {}, SHAPE_BC}, new ballAI());
    world.StepSeconds(1.0f);
    EXPECT_EQ(SpriteOf(ball)->frame, 0);
}

// A goal of the ball minigame with its own emitter, as the level builds it.
GameObject* MakeGoal(GameplayWorld& world, Player scoringPlayer, int points) {
    auto* behaviour = new GoalAI();
    GameObject* goal = world.Make({GOAL, "GOAL1_P1", {-18, 0}, {1, 1}}, behaviour, false);
    behaviour->scoringPlayer = scoringPlayer;
    behaviour->points = points;
    goal->AddComponent(CT_EMITTER, new EmitterComp("RedGoal", 1.49f));
    goal->SetAlive(true);
    world.factory->RegisterComponents(goal);
    goal->InitializeComponents();
    goal->Get<EmitterComp>(CT_EMITTER)->SetEmitterActive("RedGoal", false);
    return goal;
}

bool EmitterOn(GameObject* goal) { return goal->Get<EmitterComp>(CT_EMITTER)->FindEmitter("RedGoal")->active; }

TEST(BallGame, GoalScoresOncePerCooldownAndSendsTheBallBack) {
    GameplayWorld world(LEVEL_BALL);
    GameObject* goal = MakeGoal(world, Player::One, 2);
    GameObject* ball = world.Make({BALL, "ball", {-17, 1}, {0.5f, 0.5f}, {-6, 0}, SHAPE_BC}, new ballAI());

    GameplayWorld::Touch(goal, ball);
    EXPECT_EQ(world.EffectPlays("FXGoalEnter"), 1);
    EXPECT_EQ(TransformOf(ball)->position, Vec2(0, 0));
    // Kicked off at 11.3 units/s, then deflected off the goal.
    EXPECT_NEAR(BodyOf(ball)->velocity.Length(), 11.3f, 1e-4f);
    EXPECT_EQ(world.tweens->Blinks().size(), 2u);
    EXPECT_TRUE(world.graphics->camera.shaking);

    world.Step();
    EXPECT_TRUE(EmitterOn(goal));

    // A second goal during the cooldown only bounces the ball.
    world.StepSeconds(2.5f);
    TransformOf(ball)->position = {-17, 1};
    BodyOf(ball)->velocity = {-6, 0};
    GameplayWorld::Touch(goal, ball);
    EXPECT_EQ(world.EffectPlays("FXGoalEnter"), 1);
    EXPECT_EQ(TransformOf(ball)->position, Vec2(-17, 1));
    EXPECT_NE(BodyOf(ball)->velocity, Vec2(-6, 0));

    // After 3 s the goal is ready again and its emitter is off.
    world.StepSeconds(0.6f);
    EXPECT_FALSE(EmitterOn(goal));
    GameplayWorld::Touch(goal, ball);
    EXPECT_EQ(world.EffectPlays("FXGoalEnter"), 2);
}

TEST(BallGame, GoalsOnlyCountInTheBallMinigame) {
    GameplayWorld world(LEVEL_MINI1);
    GameObject* goal = MakeGoal(world, Player::One, 1);
    GameObject* ball = world.Make({BALL, "ball", {-17, 1}, {0.5f, 0.5f}, {-6, 0}, SHAPE_BC}, new ballAI());
    GameplayWorld::Touch(goal, ball);
    EXPECT_EQ(world.EffectPlays("FXGoalEnter"), 0);
    EXPECT_EQ(BodyOf(ball)->velocity, Vec2(-6, 0));
}

}  // namespace
