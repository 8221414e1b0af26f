// The ball game on a headless engine with its real level file: goals score
// for the right bear by their points, once per cooldown; the first score
// above 14 wins with player 1 asked first; the ball's speed cap.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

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

playerAI* Behaviour(MiniLevel_Ball& level, Player bear) {
    return level.players ? level.players->BehaviourOfPlayer(bear) : nullptr;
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
        Player scorer;
        int points;
    };
    const Case cases[] = {
        {"GOAL1_P1", Player::Two, 1}, {"GOAL2_P1", Player::Two, 2}, {"GOAL3_P1", Player::Two, 3},
        {"GOAL1_P2", Player::One, 1}, {"GOAL2_P2", Player::One, 2}, {"GOAL3_P2", Player::One, 3},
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
        EXPECT_EQ(level->Score(Other(c.scorer)), 0);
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
    EXPECT_EQ(level->Score(Player::One), 2) << "a second ball within 3 s only bounces";

    world.StepSeconds(2.5f);
    ShootInto(world, *level, goal);
    EXPECT_EQ(level->Score(Player::One), 4) << "after the cooldown it scores again";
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
        Behaviour(*level, Player::One)->score = c.p1;
        Behaviour(*level, Player::Two)->score = c.p2;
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

namespace {

// Presses the bear's keys that move it towards `target`; lets go of the rest.
void Chase(TestWorld& world, const std::array<int, 4>& leftRightUpDown, Vec2 from, Vec2 target) {
    const Vec2 d = target - from;
    const bool press[4] = {d.x < -0.2f, d.x > 0.2f, d.y < -0.2f, d.y > 0.2f};
    for (int i = 0; i < 4; ++i) {
        if (press[i]) world.keys.Press(leftRightUpDown[i]);
        else world.keys.Release(leftRightUpDown[i]);
    }
}

TEST(BallLevel, TheWallsHoldTheBallThroughMinutesOfPlay) {
    TestWorld world;
    MiniLevel_Ball* level = EnterBallLevel(world);
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->field.has_value()) << "the level file walls the field in";
    const FieldArea field = *level->field;
    Transform* ball = level->ball->Get<Transform>(CT_TRANSFORM);
    Body* ballBody = level->ball->Get<Body>(CT_BODY);
    Transform* bear1 = level->Bear(Player::One)->Get<Transform>(CT_TRANSFORM);
    Transform* bear2 = level->Bear(Player::Two)->Get<Transform>(CT_TRANSFORM);
    const std::array<int, 4> keys1 = {KeyOf('A'), KeyOf('D'), KeyOf('W'), KeyOf('S')};
    const std::array<int, 4> keys2 = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};

    testing::internal::CaptureStdout();
    // Three minutes: every 5 s the ball is kicked at the capped speed in the
    // next of 36 directions, some nearly along the walls, while both bears
    // chase it and shove it about.
    const float cappedSpeed = std::sqrt(750.0f);
    int framesOutside = 0;
    for (int kick = 0; kick < 36; ++kick) {
        const float angle = static_cast<float>(kick) * 10.0f * 3.14159265f / 180.0f + 0.02f;
        ballBody->velocity = {cappedSpeed * std::cos(angle), cappedSpeed * std::sin(angle)};
        for (int frame = 0; frame < 300; ++frame) {
            Chase(world, keys1, bear1->position, ball->position);
            Chase(world, keys2, bear2->position, ball->position);
            // Nobody may win: the play goes on for the whole test.
            Behaviour(*level, Player::One)->score = 0;
            Behaviour(*level, Player::Two)->score = 0;
            world.Step();
            if (!field.Contains(ball->position)) ++framesOutside;
        }
    }
    world.keys.ReleaseAll();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(framesOutside, 0);
    EXPECT_EQ(output.find("outside the field"), std::string::npos) << "the walls held without the last guard";
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_BALL);
}

TEST(BallLevel, ABallFoundOutsideTheFieldStartsAgainFromTheCentre) {
    TestWorld world;
    MiniLevel_Ball* level = EnterBallLevel(world);
    ASSERT_NE(level, nullptr);
    Transform* ball = level->ball->Get<Transform>(CT_TRANSFORM);
    Body* body = level->ball->Get<Body>(CT_BODY);

    testing::internal::CaptureStdout();
    ball->position = {0.0f, 14.0f};  // beyond the bottom fence, where the issue saw it
    body->velocity = {3.0f, 0.0f};
    world.Step();
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_NEAR(ball->position.x, 0.0f, 0.5f);
    EXPECT_NEAR(ball->position.y, 0.0f, 0.5f);
    EXPECT_GT(body->velocity.Length(), 10.0f) << "kicked off again";
    size_t lines = 0;
    for (size_t at = output.find("outside the field"); at != std::string::npos; at = output.find("outside the field", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u);
}

// The HUD's plates stay in the world while the camera zooms in on the
// winner: plates and texts go together, for the zoom and after it.
TEST(BallLevel, TheWinnerZoomShowsNoHud) {
    TestWorld world;
    MiniLevel_Ball* level = EnterBallLevel(world);
    ASSERT_NE(level, nullptr);
    std::vector<GameObject*> plates;
    for (GameObject* object : level->objects)
        if (object && (object->name == "scoreBadgeP1" || object->name == "scoreBadgeP2" ||
                       object->name == "roundScorePlate"))
            plates.push_back(object);
    ASSERT_EQ(plates.size(), 3u);
    world.Step();
    EXPECT_FALSE(world.graphics->TextQueue().empty()) << "the scores are written during play";

    Behaviour(*level, Player::One)->score = 15;
    for (int frame = 0; frame < 100; ++frame) {
        world.Step();
        ASSERT_FALSE(world.logic->roundEnd.active);
        EXPECT_TRUE(world.graphics->TextQueue().empty()) << "frame " << frame;
        for (GameObject* plate : plates) EXPECT_FLOAT_EQ(plate->Get<Sprite>(CT_SPRITE)->material.transparency, 0.0f);
    }
}

// The round-end display shows the points each bear made beside its portrait:
// the ball, then one or two digits.
TEST(BallLevel, TheRoundEndShowsBothBearsPoints) {
    TestWorld world;
    MiniLevel_Ball* level = EnterBallLevel(world);
    ASSERT_NE(level, nullptr);
    Behaviour(*level, Player::One)->score = 7;
    Behaviour(*level, Player::Two)->score = 16;
    world.Step();
    testing_support::ExpectRoundEndFor(world, PLAYER2);
    const std::vector<GameObject*>& row = world.logic->roundEnd.scoreRow;
    ASSERT_EQ(row.size(), 6u);
    const auto texture = [](GameObject* o) { return o->Get<Sprite>(CT_SPRITE)->texture; };
    const auto alpha = [](GameObject* o) { return o->Get<Sprite>(CT_SPRITE)->material.transparency; };
    EXPECT_EQ(texture(row[0]), "ball");
    EXPECT_EQ(texture(row[1]), "number7");
    EXPECT_FLOAT_EQ(alpha(row[2]), 0.0f) << "one digit for 7";
    EXPECT_EQ(texture(row[3]), "ball");
    EXPECT_EQ(texture(row[4]), "number1");
    EXPECT_EQ(texture(row[5]), "number6");
    for (int i : {0, 1, 3, 4, 5}) EXPECT_FLOAT_EQ(alpha(row[i]), 1.0f) << i;
}

}  // namespace
