// The ball game on a headless engine with its real level file: goals score
// for the right bear by their points, once per cooldown; the first score
// above 14 wins with player 1 asked first; the ball's speed cap.
#include <gtest/gtest.h>

#include <string>

#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/gameplay/BallAI.h"
#include "game/gameplay/PlayerAI.h"
#include "game/gameplay/PlayerManager.h"
#include "game/minigames/MiniLevel_Ball.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

MiniLevel_Ball* EnterBallLevel(TestWorld& world) {
    return testing_support::EnterAndPlay<MiniLevel_Ball>(world, LEVEL_BALL);
}

playerAI* Behaviour(MiniLevel_Ball& level, int bear) {
    return level.players ? level.players->BehaviourOfPlayer(bear == PLAYER1 ? 0 : 1) : nullptr;
}

// Puts the ball on the goal's spot and lets physics find the contact: the
// ball's shape catches up with its transform in the first step, the pair
// test sees the overlap in the second.
void ShootInto(TestWorld& world, MiniLevel_Ball& level, GameObject* goal) {
    auto* ball = level.ball->Get<Transform>(CT_TRANSFORM);
    ball->position = goal->Get<Transform>(CT_TRANSFORM)->position;
    level.ball->Get<Body>(CT_BODY)->velocity = {0.0f, 0.0f};
    world.Step(2);
}

TEST(BallLevel, EachGoalScoresItsPointsForTheOtherSide) {
    struct Case {
        const char* goal;
        int scorer;
        int points;
    };
    const Case cases[] = {
        {"GOAL1_P1", PLAYER2, 1}, {"GOAL2_P1", PLAYER2, 2}, {"GOAL3_P1", PLAYER2, 3},
        {"GOAL1_P2", PLAYER1, 1}, {"GOAL2_P2", PLAYER1, 2}, {"GOAL3_P2", PLAYER1, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        TestWorld world;
        MiniLevel_Ball* level = EnterBallLevel(world);
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->ball, nullptr) << "the level file has a ball";
        GameObject* goal = nullptr;
        for (GameObject* g : level->goals)
            if (g && g->name == c.goal) goal = g;
        ASSERT_NE(goal, nullptr);

        ShootInto(world, *level, goal);
        EXPECT_EQ(level->Score(c.scorer), c.points);
        EXPECT_EQ(level->Score(MinigameLevel::OtherBear(c.scorer)), 0);
        // The ball is back at the kick-off spot, moving.
        EXPECT_NEAR(level->ball->Get<Transform>(CT_TRANSFORM)->position.x, 0.0f, 0.5f);
        EXPECT_GT(level->ball->Get<Body>(CT_BODY)->velocity.Length(), 10.0f);
    }
}

TEST(BallLevel, AGoalScoresOncePerCooldown) {
    TestWorld world;
    MiniLevel_Ball* level = EnterBallLevel(world);
    ASSERT_NE(level, nullptr);
    GameObject* goal = level->goals[4];  // GOAL2_P2: 2 points for player 1

    ShootInto(world, *level, goal);
    world.StepSeconds(1.0f);
    ShootInto(world, *level, goal);
    EXPECT_EQ(level->Score(PLAYER1), 2) << "a second ball within 3 s only bounces";

    world.StepSeconds(2.5f);
    ShootInto(world, *level, goal);
    EXPECT_EQ(level->Score(PLAYER1), 4) << "after the cooldown it scores again";
}

TEST(BallLevel, TheFirstScoreAboveFourteenWinsPlayerOneFirst) {
    struct Case {
        const char* what;
        int p1, p2;
        int goal;  // index into goals to shoot at afterwards, or -1
        int winner;
    };
    const Case cases[] = {
        {"14 does not win", 14, 0, -1, kNoWinner},
        {"15 wins", 15, 0, -1, PLAYER1},
        {"player 2 at 15", 3, 15, -1, PLAYER2},
        {"a 3-point goal at 12", 12, 0, 5, PLAYER1},
        {"both above 14 in one frame", 16, 15, -1, PLAYER1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        MiniLevel_Ball* level = EnterBallLevel(world);
        ASSERT_NE(level, nullptr);
        Behaviour(*level, PLAYER1)->score = c.p1;
        Behaviour(*level, PLAYER2)->score = c.p2;
        if (c.goal >= 0) ShootInto(world, *level, level->goals[c.goal]);
        world.Step();
        EXPECT_EQ(level->roundWinner, c.winner);
        if (c.winner == kNoWinner) continue;
        testing_support::ExpectRoundEndFor(world, c.winner);
    }
}

TEST(BallLevel, TheBallIsSlowedEveryFrame) {
    TestWorld world;
    MiniLevel_Ball* level = EnterBallLevel(world);
    ASSERT_NE(level, nullptr);
    Body* body = level->ball->Get<Body>(CT_BODY);
    // Far from everything, so only the cap acts on it.
    level->ball->Get<Transform>(CT_TRANSFORM)->position = {0.0f, -3.0f};

    struct Case {
        Vec2 velocity;  // q = |v|^2
        float factor;
    };
    const Case cases[] = {
        {{0.0f, 20.0f}, 1.0f},                  // q = 400: untouched
        {{30.0f, 0.0f}, 1.0f - 150.0f / 750.0f},  // q = 900
        {{-18.0f, 26.0f}, 1.0f - 250.0f / 750.0f},  // q = 1000: two thirds
    };
    for (const Case& c : cases) {
        body->velocity = c.velocity;
        level->ball->Get<Transform>(CT_TRANSFORM)->position = {0.0f, -3.0f};
        world.Step();
        EXPECT_NEAR(body->velocity.x, c.velocity.x * c.factor, 1e-3f);
        EXPECT_NEAR(body->velocity.y, c.velocity.y * c.factor, 1e-3f);
    }
}

}  // namespace
