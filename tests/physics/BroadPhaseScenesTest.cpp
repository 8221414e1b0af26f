// The broad phase against the all-pairs loop on the game's own minigames: the
// same level, the same keys, the same 600 frames, and every contact and every
// body's state must come out bit for bit the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/gameplay/PlayerControls.h"
#include "physics/PhysicsTrace.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace physics_test;
using testing_support::TestWorld;

namespace {

constexpr int kFrames = 600;

// Each bear walks a slow circle through the eight directions, at its own pace,
// and lets go of one of its three action keys every 45 frames (the volley
// throws are taken when the key comes up).
void ScriptKeys(TestWorld& world, int frame) {
    for (int bear = 0; bear < 2; ++bear) {
        const PlayerKeys& keys = kPlayerKeys[bear];
        const int heading = bear == 0 ? (frame / 37) % 8 : (frame / 53 + 3) % 8;
        const bool up = heading == 7 || heading == 0 || heading == 1;
        const bool right = heading >= 1 && heading <= 3;
        const bool down = heading >= 3 && heading <= 5;
        const bool left = heading >= 5 && heading <= 7;
        const std::pair<int, bool> directions[] = {{keys.up, up}, {keys.right, right}, {keys.down, down}, {keys.left, left}};
        for (auto [key, held] : directions) {
            if (held)
                world.keys.Press(key);
            else
                world.keys.Release(key);
        }
        const int actions[3] = {keys.horizontalAction, keys.verticalAction, keys.diagonalAction};
        const int action = actions[(frame / 45 + bear) % 3];
        if (frame % 45 < 3)
            world.keys.Press(action);
        else
            world.keys.Release(action);
    }
}

PhysicsTrace PlayLevel(int levelId, PairSearch search) {
    std::srand(36);
    TestWorld world;
    world.physics->SetPairSearch(search);
    PhysicsTrace trace;
    trace.Start(*world.physics);
    world.logic->ChangeLevel(levelId);
    // Past the tutorial and the start words, as a player does.
    world.keys.Press(KeyOf('R'));
    for (int frame = 0; frame < 3; ++frame) {
        world.Step();
        trace.EndStep(*world.physics);
    }
    world.keys.Release(KeyOf('R'));
    for (int frame = 0; frame < kFrames; ++frame) {
        ScriptKeys(world, frame);
        world.Step();
        trace.EndStep(*world.physics);
    }
    trace.Stop(*world.physics);
    return trace;
}

struct Minigame {
    const char* file;  // its level file in Assets/
    int id;
};

constexpr Minigame kMinigames[] = {
    {"MiniLevel1.xml", LEVEL_MINI1}, {"MiniLevel2.xml", LEVEL_MINI2}, {"hbmini3.xml", LEVEL_MINI3},
    {"test.xml", LEVEL_BALL},        {"maze9.xml", LEVEL_MAZE},       {"minion2.xml", LEVEL_MINI8},
};

TEST(BroadPhaseScenes, EveryMinigameGivesTheSameContactsAndMotionAsAllPairs) {
    for (const Minigame& game : kMinigames) {
        SCOPED_TRACE(game.file);
        const PhysicsTrace everyPair = PlayLevel(game.id, PairSearch::AllPairs);
        const PhysicsTrace broad = PlayLevel(game.id, PairSearch::BroadPhase);
        EXPECT_EQ(PhysicsTrace::FirstDifference(everyPair, broad), "");
        // The comparison means something only if things touched, and the
        // broad phase was really the one finding the pairs.
        EXPECT_GT(everyPair.Contacts(), 0u);
        EXPECT_LT(broad.PairsTested(), everyPair.PairsTested());
    }
}

}  // namespace
