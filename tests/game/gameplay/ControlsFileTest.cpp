// The player's controls file: which lines move which keys, and the line each
// bad or clashing line earns.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/VirtualKeys.h"
#include "game/gameplay/ControlsFile.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/PlayerControls.h"
#include "game/minigames/MinigameLevel.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;

namespace {

// Player 1's keys are keys[0] and player 2's are keys[1].
const PlayerKeys& P1(const ControlsReading& r) { return r.keys[0]; }
const PlayerKeys& P2(const ControlsReading& r) { return r.keys[1]; }

}  // namespace

TEST(ControlsFile, GoodLinesMoveTheirActionsAndNothingElse) {
    // The second argument is the name that starts each problem line. The text mixes a comment
    // line, extra spaces, a trailing comment, a blank line, a CRLF ending and key names made of
    // two words.
    const ControlsReading r = ReadControls(
        "# my keys\n"
        "p1.right = L\n"
        "  p1.left=J   # comment after a line\n"
        "\n"
        "p2.ready = Right Ctrl\n"
        "p2.up = Keypad 8\r\n"
        "p2.action1 = Space\n"
        "p1.ready = Return\n",
        "controls.txt");
    // The message after << is built only when the check fails, that is when problems is not empty,
    // so front() has an element to return.
    EXPECT_TRUE(r.problems.empty()) << r.problems.front();
    EXPECT_EQ(P1(r).right, KeyOf('L'));
    EXPECT_EQ(P1(r).left, KeyOf('J'));
    EXPECT_EQ(P1(r).ready, VK_RETURN);
    // "Right Ctrl" reads as VK_CONTROL.
    EXPECT_EQ(P2(r).ready, VK_CONTROL);
    // "Keypad 8" is checked by its raw key code.
    EXPECT_EQ(P2(r).up, 0x68);
    // p2.action1 sets horizontalAction. The p1.ready line comes after the p2.action1 line, yet it
    // still frees Space for it, because only the finished bindings are checked for clashes.
    EXPECT_EQ(P2(r).horizontalAction, VK_SPACE) << "p1's Space moved to Return first, so it is free";
    // Actions the file does not name keep their defaults.
    EXPECT_EQ(P1(r).up, KeyOf('W'));
    EXPECT_EQ(P2(r).left, VK_LEFT);
    EXPECT_EQ(P1(r).diagonalAction, KeyOf('3'));
}

TEST(ControlsFile, EachBadLineIsReportedByNumberAndKeepsTheDefault) {
    struct Case {
        const char* line;
        const char* says;
    };
    const Case cases[] = {
        {"p1.right L", "controls.txt line 2: \"p1.right L\" is not <player>.<action> = <key>; the line is ignored"},
        {"p3.up = W", "controls.txt line 2: unknown action \"p3.up\""},
        {"p1.jump = W", "controls.txt line 2: unknown action \"p1.jump\""},
        {"p1right = W", "controls.txt line 2: unknown action \"p1right\""},
        {"p1.right = Nokey", "controls.txt line 2: unknown key \"Nokey\"; p1.right keeps D"},
        {"p1.right =", "controls.txt line 2: unknown key \"\"; p1.right keeps D"},
        {"p1.right = Escape", "controls.txt line 2: \"Escape\" is kept for the game itself; p1.right keeps D"},
        {"p1.right = F5", "controls.txt line 2: \"F5\" is kept for the game itself; p1.right keeps D"},
        {"p1.right = Up", "controls.txt line 2: p1.right = Up is refused: that key is p2.up already; p1.right keeps D"},
        {"p1.right = W", "controls.txt line 2: p1.right = W is refused: that key is p1.up already; p1.right keeps D"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const ControlsReading r = ReadControls(std::string("# first line\n") + c.line + "\np1.down = K\n", "controls.txt");
        // Exactly one problem: the comment line and the good line add none.
        ASSERT_EQ(r.problems.size(), 1u);
        // An rfind from position 0 returning 0 means the problem starts with the expected text.
        EXPECT_EQ(r.problems[0].rfind(c.says, 0), 0u) << r.problems[0];
        EXPECT_EQ(P1(r).right, KeyOf('D'));
        // In the case p1.right = Up, the refused line leaves p2.up where it was.
        EXPECT_EQ(P2(r).up, VK_UP);
        EXPECT_EQ(P1(r).down, KeyOf('K')) << "the good line after the bad one still counts";
    }
}

TEST(ControlsFile, ClashesAreSettledSoNoKeyEverDoesTwoThings) {
    // A swap in two lines is fine: only the finished bindings must not clash.
    const ControlsReading swap = ReadControls("p1.up = S\np1.down = W\n", "c");
    EXPECT_TRUE(swap.problems.empty());
    EXPECT_EQ(P1(swap).up, KeyOf('S'));
    EXPECT_EQ(P1(swap).down, KeyOf('W'));

    // Line 2 clashes with p2's default; its own default then clashes with
    // line 1, which gives way too.
    const ControlsReading chain = ReadControls("p1.up = S\np1.down = Up\n", "c");
    ASSERT_EQ(chain.problems.size(), 2u);
    EXPECT_EQ(chain.problems[0], "c line 1: p1.up = S is refused: that key is p1.down already; p1.up keeps W");
    EXPECT_EQ(chain.problems[1], "c line 2: p1.down = Up is refused: that key is p2.up already; p1.down keeps S");
    EXPECT_EQ(P1(chain).up, KeyOf('W'));
    EXPECT_EQ(P1(chain).down, KeyOf('S'));

    // When two lines want the same key, the later line is refused and the earlier one keeps it.
    const ControlsReading two = ReadControls("p1.right = L\np2.left = L\n", "c");
    ASSERT_EQ(two.problems.size(), 1u);
    EXPECT_EQ(two.problems[0], "c line 2: p2.left = L is refused: that key is p1.right already; p2.left keeps Left");
    EXPECT_EQ(P1(two).right, KeyOf('L'));
    EXPECT_EQ(P2(two).left, VK_LEFT);

    // Moving a default away first frees its key for another action.
    const ControlsReading moved = ReadControls("p2.up = I\np1.up = Up\n", "c");
    EXPECT_TRUE(moved.problems.empty());
    EXPECT_EQ(P1(moved).up, VK_UP);
    EXPECT_EQ(P2(moved).up, KeyOf('I'));
}

TEST(ControlsFile, AMissingFileMeansTheDefaultsWithoutAWord) {
    // Player 1 gets the codes 1 to 8 first, so W afterwards shows that loading bound the defaults
    // again.
    BindPlayerKeys({PlayerKeys{1, 2, 3, 4, 5, 6, 7, 8}, kPlayerKeys[1]});
    testing::internal::CaptureStdout();
    LoadPlayerControls("/nonexistent/pellmire/controls.txt");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(BoundKeys(Player::One).up, KeyOf('W'));

    const std::string path = testing::TempDir() + "pellmire-controls.txt";
    { std::ofstream(path) << "p2.left = J\nbad line\n"; }
    testing::internal::CaptureStdout();
    LoadPlayerControls(path);
    // Loading prints each problem on its own line and uses the path as the file's name.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              path + " line 2: \"bad line\" is not <player>.<action> = <key>; the line is ignored\n");
    EXPECT_EQ(BoundKeys(Player::Two).left, KeyOf('J'));
    // Removes the temporary file. The default bindings are bound again because this test has no
    // fixture to do it.
    std::remove(path.c_str());
    BindPlayerKeys(DefaultPlayerKeys());
}

TEST(ControlsFile, ARemappedKeyMovesTheBearAndItsOldKeyNoLonger) {
    // Binds the parsed keys directly, with no file involved.
    BindPlayerKeys(ReadControls("p1.right = L\np2.left = J\n", "c").keys);
    testing_support::TestWorld world;
    auto* level = testing_support::EnterAndPlay<MinigameLevel>(world, LEVEL_MINI2);
    ASSERT_NE(level, nullptr);
    struct Walk {
        Player bear;
        int key;
        float dx;  // expected sign of the move, 0 for none
    };
    const Walk walks[] = {
        {Player::One, KeyOf('L'), 1.0f}, {Player::One, KeyOf('D'), 0.0f},
        {Player::Two, KeyOf('J'), -1.0f}, {Player::Two, VK_LEFT, 0.0f},
    };
    for (const Walk& walk : walks) {
        SCOPED_TRACE(testing::Message() << "bear " << Number(walk.bear) << ", key " << walk.key);
        GameObject* bear = level->Bear(walk.bear);
        // Each walk starts its bear at a fixed point, on its own side, so the move is measured
        // from a known x.
        TransformOf(bear)->position = {walk.bear == Player::One ? -4.0f : 4.0f, 3.0f};
        world.keys.Press(walk.key);
        world.Step(20);
        world.keys.Release(walk.key);
        // One more step after the release lets the bear take in the released key before the next
        // walk.
        world.Step();
        const float moved = TransformOf(bear)->position.x - (walk.bear == Player::One ? -4.0f : 4.0f);
        // The old default key must leave the bear in place. A bound key must move it more than a
        // unit in the expected direction.
        if (walk.dx == 0.0f)
            EXPECT_NEAR(moved, 0.0f, 0.01f);
        else
            EXPECT_GT(moved * walk.dx, 1.0f);
    }
    // Default bindings again, so the L and J rebinding does not reach other tests.
    BindPlayerKeys(DefaultPlayerKeys());
}
