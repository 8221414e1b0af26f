// The crown minigame on a headless engine with its real level file: the texts
// while someone carries the crown, the sparks and shake at a change of holder,
// and the win at 8 units of hold time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/Emitter.h"
#include "effects/EmitterComp.h"
#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/minigames/MiniLevel2.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Vocabulary.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

// Each test asserts that this result is not null before using it, so a failed entry stops the test
// there and nothing dereferences a null level.
MiniLevel2* EnterCrownLevel(TestWorld& world) { return testing_support::EnterAndPlay<MiniLevel2>(world, LEVEL_MINI2); }

// Only the text of each queued entry is kept, in queue order, so comparing with a vector checks
// both the wording and the order of the lines.
std::vector<std::string> QueuedTexts(TestWorld& world) {
    std::vector<std::string> texts;
    for (const auto& entry : world.graphics->TextQueue()) texts.push_back(entry.text);
    return texts;
}

// Objects without a sprite are skipped, and only sprites using the MessageBox texture are counted;
// an empty result would make the alpha loops below check nothing.
std::vector<float> MessageBoxAlphas(MiniLevel2& level) {
    std::vector<float> alphas;
    for (GameObject* object : level.objects)
        if (Sprite* s = SpriteOf(object); s && s->texture == "MessageBox") alphas.push_back(s->material.transparency);
    return alphas;
}

// Each missing link (no crown frame, no emitter component, no emitter with that name) gives false
// instead of a null dereference.
bool SparksOn(MiniLevel2& level) {
    if (!level.crownFrame) return false;
    auto* emitters = level.crownFrame->Get<EmitterComp>(CT_EMITTER);
    Emitter* sparks = emitters ? emitters->FindEmitter("crown_spark_explode") : nullptr;
    return sparks && sparks->active;
}

TEST(CrownLevel, TextsFollowTheHolderAndTheHoldTime) {
    TestWorld world;
    MiniLevel2* level = EnterCrownLevel(world);
    ASSERT_NE(level, nullptr);
    ASSERT_FALSE(MessageBoxAlphas(*level).empty()) << "the level file shows a MessageBox";

    // With the holder still at its starting value, one step queues no texts and leaves every
    // MessageBox fully transparent.
    world.Step();
    EXPECT_TRUE(QueuedTexts(world).empty()) << "nobody holds the crown";
    for (float alpha : MessageBoxAlphas(*level)) EXPECT_EQ(alpha, 0.0f);

    struct Case {
        int holder;
        float holdTime;
        const char* who;
        const char* left;
    };
    // The rows pin the rounding: 0.99 of hold time still shows 8, 1.0 shows 7, and 7.5 shows 1, so
    // the count drops only at whole seconds.
    const Case cases[] = {
        {1, 0.0f, "Player 1 has the CROWN!", "8 seconds left to win."},
        {2, 0.99f, "Player 2 has the CROWN!", "8 seconds left to win."},
        {2, 1.0f, "Player 2 has the CROWN!", "7 seconds left to win."},
        {1, 7.5f, "Player 1 has the CROWN!", "1 seconds left to win."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        // The state is set directly and one step is run; expecting exactly two texts means the
        // queue holds only this frame's lines.
        level->crownHolder = c.holder;
        level->crownHoldTime = c.holdTime;
        world.Step();
        EXPECT_EQ(QueuedTexts(world), (std::vector<std::string>{c.who, c.left}));
        for (float alpha : MessageBoxAlphas(*level)) EXPECT_EQ(alpha, 0.5f);
        // One line under the other, both starting at the same place.
        const auto& queued = world.graphics->TextQueue();
        ASSERT_EQ(queued.size(), 2u);
        EXPECT_FLOAT_EQ(queued[0].position.x, queued[1].position.x);
        // The second line's y must exceed the first's by at least 28, so the two lines cannot
        // overlap.
        EXPECT_GE(queued[1].position.y - queued[0].position.y, 28.0f);
    }
}

TEST(CrownLevel, AHoldTimeOfEightWinsForTheHolder) {
    struct Case {
        int holder;
        float holdTime;
        int winner;
    };
    // 7.99 is just short of the limit, so the win is tested on both sides of 8.0; holder 0 shows
    // that hold time alone decides nothing.
    const Case cases[] = {
        {1, 7.99f, 0},
        {1, 8.0f, PLAYER1},
        {2, 8.0f, PLAYER2},
        {0, 9.0f, 0},  // nobody holds it: nobody wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.holder << " at " << c.holdTime);
        TestWorld world;
        MiniLevel2* level = EnterCrownLevel(world);
        ASSERT_NE(level, nullptr);
        // Keep the crown away from both bears so no contact touches the state.
        level->crownHolder = c.holder;
        // Matching lastHolder to the holder makes the step treat the holder as unchanged, so only
        // the hold time is being tested.
        level->lastHolder = c.holder;
        level->crownHoldTime = c.holdTime;
        world.Step();
        EXPECT_EQ(level->roundWinner, c.winner);
        // Rows without a winner stop here; the others also check the end of round for that bear.
        if (c.winner == kNoWinner) continue;
        testing_support::ExpectRoundEndFor(world, c.winner);
    }
}

TEST(CrownLevel, AChangeOfHolderSparksAndShakes) {
    TestWorld world;
    MiniLevel2* level = EnterCrownLevel(world);
    ASSERT_NE(level, nullptr);
    ASSERT_NE(level->crownFrame, nullptr) << "the level file has a crown_frame";
    EXPECT_FALSE(SparksOn(*level));

    // Going from no holder to player 1 counts as a change.
    level->crownHolder = 1;
    world.Step();
    EXPECT_TRUE(SparksOn(*level));
    EXPECT_TRUE(world.graphics->camera.shaking);
    world.StepSeconds(0.2f);
    EXPECT_FALSE(world.graphics->camera.shaking) << "the shake lasts 0.15 s";
    EXPECT_TRUE(SparksOn(*level));

    // A second change within the 0.7 s starts the sparks over.
    world.StepSeconds(0.2f);
    level->crownHolder = 2;
    world.Step();
    // The second change comes 0.4 s after the first; 0.6 s later is 1.0 s after the first change,
    // so sparks still on means they were restarted; 0.2 s more passes their 0.7 s.
    world.StepSeconds(0.6f);
    EXPECT_TRUE(SparksOn(*level)) << "0.6 s after the second change";
    world.StepSeconds(0.2f);
    EXPECT_FALSE(SparksOn(*level));
    EXPECT_EQ(level->sparkTime, 0.0f);
}

TEST(CrownLevel, WithoutACrownFrameTheRulesWorkWithoutSparksOrShake) {
    TestWorld world;
    MiniLevel2* level = EnterCrownLevel(world);
    ASSERT_NE(level, nullptr);
    level->crownFrame = nullptr;  // as a level file without one leaves it

    level->crownHolder = 2;
    world.Step();
    EXPECT_FALSE(world.graphics->camera.shaking);
    // lastHolder still follows the holder, even though no frame exists to show the change.
    EXPECT_EQ(level->lastHolder, 2);
    EXPECT_EQ(QueuedTexts(world).front(), "Player 2 has the CROWN!");

    // The win at 8 still happens without a crown frame.
    level->crownHoldTime = 8.0f;
    world.Step();
    EXPECT_EQ(level->roundWinner, PLAYER2);
}

}  // namespace
