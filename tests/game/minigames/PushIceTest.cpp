// Push Ice (id 19) on its real level file: a bear slides a block by walking
// into it, rocks, the other block and the rink's rim stop it, and the first
// bear whose own block rests on its own mark wins.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GamePaused.h"
#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/minigames/IcePush.h"
#include "game/minigames/PushIceLevel.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

constexpr Vec2 kBearHalf{0.5f, 0.5f};
constexpr Vec2 kBlockHalf{0.9f, 0.9f};
constexpr IceBox kOpenRink{{0.0f, 0.0f}, {30.0f, 30.0f}};

// Into the play: the level has no start words, so its 7 s tutorial runs out
// (behind the switch's black overlay first).
PushIceLevel* EnterPushIce(TestWorld& world) {
    auto* level = testing_support::EnterLevel<PushIceLevel>(world, LEVEL_PUSH_ICE);
    world.StepSeconds(9.0f);
    EXPECT_FALSE(GamePaused()) << "the tutorial is over";
    return level;
}

Vec2 PositionOf(GameObject* object) { return TransformOf(object)->position; }
void Place(GameObject* object, Vec2 at) { TransformOf(object)->position = at; }

void Hold(TestWorld& world, int key, float seconds) {
    world.keys.Press(key);
    world.StepSeconds(seconds);
    world.keys.Release(key);
    world.Step();
}

}  // namespace

TEST(IcePush, ABlockFollowsAShareOfTheWalkAndStopsAtWhatLiesAhead) {
    struct Case {
        const char* what;
        Vec2 bear;
        Vec2 velocity;
        std::vector<IceBox> obstacles;
        IceBox rink;
        Vec2 blockAfter;
    };
    // The bear overlaps the block by 0.1 on its push axis; the share is 0.3.
    const Case cases[] = {
        {"walking into it from the right", {1.3f, 0.0f}, {-5.0f, 0.0f}, {}, kOpenRink, {-0.03f, 0.0f}},
        {"walking into it from above", {0.2f, -1.3f}, {0.0f, 5.0f}, {}, kOpenRink, {0.0f, 0.03f}},
        {"standing against it", {1.3f, 0.0f}, {0.0f, 0.0f}, {}, kOpenRink, {0.0f, 0.0f}},
        {"walking away from it", {1.3f, 0.0f}, {5.0f, 0.0f}, {}, kOpenRink, {0.0f, 0.0f}},
        {"a rock touching its front", {1.3f, 0.0f}, {-5.0f, 0.0f}, {{{-1.9f, 0.0f}, {1.0f, 1.0f}}}, kOpenRink,
         {0.0f, 0.0f}},
        {"a rock 0.01 ahead", {1.3f, 0.0f}, {-5.0f, 0.0f}, {{{-1.91f, 0.5f}, {1.0f, 1.0f}}}, kOpenRink,
         {-0.01f, 0.0f}},
        {"a rock touching its side", {1.3f, 0.0f}, {-5.0f, 0.0f}, {{{0.0f, -1.9f}, {1.0f, 1.0f}}}, kOpenRink,
         {-0.03f, 0.0f}},
        {"the rink's rim 0.02 ahead", {1.3f, 0.0f}, {-5.0f, 0.0f}, {}, {{0.0f, 0.0f}, {0.92f, 5.0f}},
         {-0.02f, 0.0f}},
        {"a bear clear of it", {1.5f, 0.0f}, {-5.0f, 0.0f}, {}, kOpenRink, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        IceBox bear{c.bear, kBearHalf};
        IceBox block{{0.0f, 0.0f}, kBlockHalf};
        PushIceBlock(bear, c.velocity, block, c.obstacles, c.rink, 0.3f);
        EXPECT_NEAR(block.centre.x, c.blockAfter.x, 1e-5f);
        EXPECT_NEAR(block.centre.y, c.blockAfter.y, 1e-5f);
        // The bear never stays inside the block.
        const Vec2 gap(std::abs(bear.centre.x - block.centre.x) - 1.4f, std::abs(bear.centre.y - block.centre.y) - 1.4f);
        EXPECT_GE(std::max(gap.x, gap.y), -1e-5f);
    }
}

TEST(PushIce, PlayerOnePushesItsBlockRoundTheRockOntoItsMarkAndWins) {
    TestWorld world;
    PushIceLevel* level = EnterPushIce(world);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->blocks[0], nullptr);
    GameObject* block = level->blocks[0];

    // Left until the rock stops the block: its left side rests on the rock's right side.
    Hold(world, KeyOf('A'), 3.5f);
    EXPECT_NEAR(PositionOf(block).x, -9.5f + 1.0f + 0.9f, 1e-3f);
    EXPECT_NEAR(PositionOf(block).y, 0.0f, 1e-3f);
    // Round below it, then up to the rink's top rim.
    Hold(world, KeyOf('S'), 0.5f);
    Hold(world, KeyOf('A'), 0.28f);
    Hold(world, KeyOf('W'), 7.0f);
    EXPECT_NEAR(PositionOf(block).y, -9.9f + 0.9f, 1e-3f);
    // Round to its right, then left along the top past the rock to the rim.
    Hold(world, KeyOf('D'), 0.5f);
    Hold(world, KeyOf('W'), 0.32f);
    Hold(world, KeyOf('A'), 7.0f);
    EXPECT_NEAR(PositionOf(block).x, -17.4f + 0.9f, 1e-3f);
    EXPECT_EQ(level->roundWinner, kNoWinner);
    // Over it, then down into the nook on the mark.
    Hold(world, KeyOf('W'), 0.4f);
    Hold(world, KeyOf('A'), 0.3f);
    world.keys.Press(KeyOf('S'));
    for (int frame = 0; frame < 60 * 12 && level->roundWinner == kNoWinner; ++frame) world.Step();
    world.keys.Release(KeyOf('S'));
    EXPECT_EQ(level->roundWinner, PLAYER1);
    EXPECT_NEAR(PositionOf(block).x, PositionOf(level->marks[0]).x, PushIceLevel::kMarkReach);
    EXPECT_NEAR(PositionOf(block).y, PositionOf(level->marks[0]).y, PushIceLevel::kMarkReach);
    testing_support::ExpectRoundEndFor(world, PLAYER1);
}

TEST(PushIce, OnlyABearsOwnBlockOnItsOwnMarkWins) {
    struct Case {
        const char* what;
        int block;  // 0: player 1's, 1: player 2's
        int mark;
        int winner;
    };
    const Case cases[] = {
        {"player 2's block on player 1's mark", 1, 0, kNoWinner},
        {"player 1's block on player 2's mark", 0, 1, kNoWinner},
        {"player 2's block on its own mark", 1, 1, PLAYER2},
        {"player 1's block on its own mark", 0, 0, PLAYER1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        PushIceLevel* level = EnterPushIce(world);
        ASSERT_NE(level, nullptr);
        ASSERT_NE(level->blocks[c.block], nullptr);
        ASSERT_NE(level->marks[c.mark], nullptr);
        // The other block goes out of the way, to the middle of the rink.
        Place(level->blocks[1 - c.block], {0.0f, -7.0f});
        Place(level->blocks[c.block], PositionOf(level->marks[c.mark]));
        world.Step(5);
        EXPECT_EQ(level->roundWinner, c.winner);
    }
}
