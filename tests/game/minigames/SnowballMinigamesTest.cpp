// Snow Race (id 12) and Snow Dodge (id 14) end to end on their real level
// files: the volleys and their rhythm, the warning signs, the goal areas and
// what a snowball does to a bear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "effects/EmitterComp.h"
#include "effects/TweenEffects.h"
#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/TimedProjectileAI.h"
#include "game/minigames/MiniLevel1.h"
#include "game/minigames/MiniLevel3.h"
#include "game/minigames/Snowballs.h"
#include "graphics/Sprite.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

using testing_support::SkipIntro;

// Each test names the level class it expects, so the returned pointer can be used without casting.
template <class Level>
Level* Enter(TestWorld& world, int id) {
    return testing_support::EnterLevel<Level>(world, id);
}

// Snowballs made so far in this level (thrown ones stay counted after they melt).
int SnowballsThrown(TestWorld& world) {
    const auto& objects = world.factory->Objects();
    // An object counts only if both its name and its type match, so anything else named "Snowball"
    // is left out.
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const auto& entry) {
        return entry.second->name == "Snowball" && entry.second->type == OTHERS;
    }));
}

// A bear with no transform is skipped without crashing, and the position checks that follow then
// fail.
void PlaceBear(GameObject* bear, Vec2 at) {
    if (Transform* t = TransformOf(bear)) t->position = at;
}

TEST(SnowRace, BothVolleysOpenThePlayThenComeEveryTwoAndAHalfAndSevenSeconds) {
    TestWorld world;
    Enter<MiniLevel1>(world, LEVEL_MINI1);
    world.StepSeconds(3.0f);
    EXPECT_EQ(SnowballsThrown(world), 0) << "nothing is thrown during the tutorial";
    // Skipping the tutorial starts the play, and at that moment both volleys fire together: 7
    // balls from one and 4 from the other, the 11 checked next.
    SkipIntro(world);
    EXPECT_EQ(SnowballsThrown(world), 7 + 4);

    struct Moment {
        float at;  // seconds of play after the first volleys
        int thrown;
    };
    // Traced with a 2.5 s volley of 7 and a 7 s volley of 4: nothing new by 2.4 (11); 2.5 adds 7
    // (18); 5.0 adds 7 (25); nothing up to 6.9; 7.0 adds 4 (29); 7.5 adds 7 (36).
    const Moment moments[] = {{2.4f, 11}, {2.6f, 18}, {5.1f, 25}, {6.9f, 25}, {7.1f, 29}, {7.6f, 36}};
    // Each step covers only the gap since the last moment, so the moments must be listed in rising
    // order.
    float now = 0.0f;
    for (const Moment& m : moments) {
        world.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(SnowballsThrown(world), m.thrown) << "after " << m.at << " s";
    }
}

TEST(SnowRace, SnowballsAreNewHazardsFlyingFromTheirEntries) {
    TestWorld world;
    Enter<MiniLevel1>(world, LEVEL_MINI1);
    // Every object made after this id comes from the opening volleys, so the first match below is
    // a thrown snowball and not part of the level.
    const int before = world.factory->LastId();
    SkipIntro(world);
    GameObject* first = nullptr;
    for (const auto& [id, object] : world.factory->Objects())
        if (id > before && object->name == "Snowball") {
            first = object;
            break;
        }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type, OTHERS);
    EXPECT_TRUE(first->alive);
    Body* body = first->Get<Body>(CT_BODY);
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->GetVelocity().x, 2.0f);
    EXPECT_FLOAT_EQ(body->GetVelocity().y, 0.0f);
    EXPECT_FLOAT_EQ(TransformOf(first)->position.x, -19.0f);
    EXPECT_FLOAT_EQ(TransformOf(first)->position.y, 1.0f);
    ASSERT_NE(SpriteOf(first), nullptr);
    EXPECT_EQ(SpriteOf(first)->texture, "snowball");
    EXPECT_FLOAT_EQ(SpriteOf(first)->depth, 1.3f);
    EXPECT_NE(BehaviourOf<snowballAI>(first), nullptr);
    auto* trail = first->Get<EmitterComp>(CT_EMITTER);
    ASSERT_NE(trail, nullptr);
    EXPECT_NE(trail->FindEmitter("SnowIndicator"), nullptr);
    world.Step();
    // One frame moves the ball by its velocity times the frame length, 2.0 × kFrame to the right.
    EXPECT_NEAR(TransformOf(first)->position.x, -19.0f + 2.0f * TestWorld::kFrame, 1e-4f);
}

TEST(SnowRace, VolleyTimersStandStillWhilePausedAndCarryOverToTheNextVisit) {
    TestWorld world;
    MiniLevel1* level = Enter<MiniLevel1>(world, LEVEL_MINI1);
    SkipIntro(world);
    world.StepSeconds(1.0f);
    // Escape pauses the game. The 4 s wait below is longer than the 2.5 s volley period, so any
    // timer still running would have thrown more balls.
    world.Tap(VK_ESCAPE);
    const float a = level->volleyTimerA;
    const float b = level->volleyTimerB;
    const int thrown = SnowballsThrown(world);
    world.StepSeconds(4.0f);
    EXPECT_FLOAT_EQ(level->volleyTimerA, a);
    EXPECT_FLOAT_EQ(level->volleyTimerB, b);
    EXPECT_EQ(SnowballsThrown(world), thrown);

    // The next visit goes on from there instead of opening with both volleys.
    world.Tap(VK_F1);
    // Coming back must reuse the same level object, because the timers are read from it.
    ASSERT_EQ(world.logic->currentLevel, level);
    SkipIntro(world);
    // The count starts again at zero on the new visit, and no opening volleys fire.
    EXPECT_EQ(SnowballsThrown(world), 0);
    // Volley A has about 1.5 s left when the timers were saved, and volley B still has about 6 s
    // of its 7 s period. Stepping just past A's saved value therefore throws only A's 7 balls.
    world.StepSeconds(a + 0.1f);
    EXPECT_EQ(SnowballsThrown(world), 7);
}

TEST(SnowDodge, SignsGlowRedOnlyInTheLastSecondBeforeEachVolley) {
    TestWorld world;
    MiniLevel3* level = Enter<MiniLevel3>(world, LEVEL_MINI3);
    // Ten signs, one for each of the 10 balls that a single volley throws in the moments below.
    ASSERT_EQ(level->spawnIndicators.size(), 10u);
    SkipIntro(world);
    const auto isRed = [&] {
        const float* tint = SpriteOf(level->spawnIndicators.front())->material.tint;
        // Only an exact (1, 0, 0) tint counts as red. The other signs are compared on their green
        // channel alone.
        const bool red = tint[0] == 1.0f && tint[1] == 0.0f && tint[2] == 0.0f;
        for (GameObject* sign : level->spawnIndicators)
            EXPECT_EQ(SpriteOf(sign)->material.tint[1] == 0.0f, red) << "all signs show the same colour";
        return red;
    };
    struct Moment {
        float at;  // seconds of play
        bool red;
        int thrown;
    };
    // Volleys come every 3 s, so the signs go red at 2.0 and throw 10 balls at 3.0. They go red
    // again at 5.0 and throw again at 6.0.
    const Moment moments[] = {{1.0f, false, 0}, {1.9f, false, 0}, {2.1f, true, 0}, {2.95f, true, 0},
                              {3.05f, false, 10}, {4.9f, false, 10}, {5.1f, true, 10}, {6.05f, false, 20}};
    float now = 0.0f;
    for (const Moment& m : moments) {
        world.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(isRed(), m.red) << "after " << m.at << " s";
        EXPECT_EQ(SnowballsThrown(world), m.thrown) << "after " << m.at << " s";
    }
}

// Holds `key` until `arrived` says so (or a time limit runs out).
template <class Done>
bool HoldUntil(TestWorld& world, int key, Done arrived, float maxSeconds = 12.0f) {
    world.keys.Press(key);
    int frames = 0;
    while (!arrived() && frames++ < static_cast<int>(maxSeconds * 60.0f)) world.Step();
    world.keys.Release(key);
    // The check runs again after the key is released, so the result is the bear's state at the
    // end, including a wait that timed out.
    return arrived();
}

TEST(SnowRace, TheRouteRoundTheHedgeAndThroughTheCoverLeadsToTheGoal) {
    TestWorld world;
    MiniLevel1* level = Enter<MiniLevel1>(world, LEVEL_MINI1);
    // A match round makes the win count on the score board, which is checked at the end as p1Wins.
    world.logic->round = GameLogic::RoundKind::Match;  // as if the board had started it
    // Timers this far off keep the field quiet for the whole walk, so no snowball sends the bear
    // back.
    level->volleyTimerA = level->volleyTimerB = 1000.0f;  // a quiet field
    SkipIntro(world);
    Transform* bear = TransformOf(level->Bear(Player::One));
    ASSERT_NE(bear, nullptr);
    // Right along the top, down past the hedge's end, left through the field.
    ASSERT_TRUE(HoldUntil(world, KeyOf('D'), [&] { return bear->position.x >= 13.5f; }));
    ASSERT_TRUE(HoldUntil(world, KeyOf('S'), [&] { return bear->position.y >= 1.1f; }));
    ASSERT_TRUE(HoldUntil(world, KeyOf('A'), [&] { return bear->position.x <= -3.5f; }));
    ASSERT_TRUE(HoldUntil(world, KeyOf('S'), [&] { return bear->position.y >= 3.0f; }));
    EXPECT_TRUE(HoldUntil(world, KeyOf('A'), [&] { return level->roundWinner != kNoWinner; }));
    EXPECT_EQ(level->roundWinner, PLAYER1);

    // The zoom, the round-end display, then back to the board with the round counted.
    world.StepSeconds(2.6f);
    EXPECT_TRUE(world.logic->roundEnd.active);
    world.StepSeconds(5.2f);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_SELECTION);
    EXPECT_EQ(world.logic->score.p1Wins, 1);
}

TEST(SnowDodge, BothBearsCanCrossAndPlayerOneWinsATie) {
    TestWorld world;
    MiniLevel3* level = Enter<MiniLevel3>(world, LEVEL_MINI3);
    level->volleyTimer = 1000.0f;
    SkipIntro(world);
    // Both keys stay held, so both bears walk toward the far side together.
    world.keys.Press(KeyOf('D'));
    world.keys.Press(VK_LEFT);
    for (int frame = 0; frame < 12 * 60 && level->roundWinner == kNoWinner; ++frame) world.Step();
    // Player one must win even if both bears reach their goals on the same frame, and the two
    // checks below show that both did get across.
    EXPECT_EQ(level->roundWinner, PLAYER1);
    EXPECT_GE(TransformOf(level->Bear(Player::One))->position.x, 17.5f);
    EXPECT_LE(TransformOf(level->Bear(Player::Two))->position.x, -17.5f);
}

TEST(SnowballMinigames, GoalAreasIncludeTheirEdgesAndPlayerOneIsAskedFirst) {
    struct Case {
        int level;
        Vec2 p1, p2;
        int winner;
    };
    // This spot lies outside every goal, so a bear placed there never wins.
    const Vec2 away{0.0f, -9.5f};
    // The pairs -10.5 / -10.45 and 4.4 / 4.45 test the edges: on the edge counts as inside, and
    // just past it does not. Cases where both bears are inside expect player one to win.
    const Case cases[] = {
        {LEVEL_MINI1, {-10.5f, 3.0f}, away, PLAYER1},
        {LEVEL_MINI1, away, {-12.5f, 1.8f}, PLAYER2},
        {LEVEL_MINI1, away, {-11.5f, 4.4f}, PLAYER2},
        {LEVEL_MINI1, {-10.45f, 3.0f}, {-11.5f, 4.45f}, kNoWinner},
        {LEVEL_MINI1, {-11.0f, 2.0f}, {-12.0f, 4.0f}, PLAYER1},
        {LEVEL_MINI3, {17.5f, 2.5f}, away, PLAYER1},
        {LEVEL_MINI3, away, {-17.5f, -2.5f}, PLAYER2},
        {LEVEL_MINI3, {-18.0f, 0.0f}, {18.0f, 0.0f}, kNoWinner},  // where they start
        {LEVEL_MINI3, {18.0f, 0.0f}, {-18.0f, 0.0f}, PLAYER1},
        {LEVEL_MINI3, {19.0f, 2.6f}, {-19.0f, -2.6f}, kNoWinner},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", P1 (" << c.p1.x << ", " << c.p1.y << "), P2 ("
                                        << c.p2.x << ", " << c.p2.y << ")");
        TestWorld world;
        auto* level = Enter<MinigameLevel>(world, c.level);
        ASSERT_NE(level, nullptr);
        SkipIntro(world);
        PlaceBear(level->Bear(Player::One), c.p1);
        PlaceBear(level->Bear(Player::Two), c.p2);
        // A single step is enough for the level to check the goals.
        world.Step();
        EXPECT_EQ(level->roundWinner, c.winner);
        // The round-end flow is checked only when someone won.
        if (c.winner == kNoWinner) continue;
        testing_support::ExpectRoundEndFor(world, c.winner);
    }
}

TEST(SnowballMinigames, ASnowballSendsTheBearBackWithABlinkAndASound) {
    struct Case {
        int level;
        int bear;
        Vec2 sentTo;
    };
    const Case cases[] = {
        {LEVEL_MINI1, PLAYER1, {-17.0f, -9.0f}},
        {LEVEL_MINI1, PLAYER2, {-15.0f, -9.0f}},
        {LEVEL_MINI3, PLAYER1, {-18.0f, 0.0f}},
        {LEVEL_MINI3, PLAYER2, {18.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", bear " << c.bear);
        TestWorld world;
        auto* level = Enter<MinigameLevel>(world, c.level);
        ASSERT_NE(level, nullptr);
        SkipIntro(world);
        GameObject* bear = level->Bear(*PlayerOfType(c.bear));
        // A quiet spot of the field, right in the path of one snowball.
        PlaceBear(bear, {10.5f, 0.3f});
        world.Step();
        LaunchSnowball({{12.5f, 0.3f}, {-6.0f, 0.0f}});
        world.StepSeconds(0.5f);
        // The bear is sent to the start place for its side, which differs by level and by player.
        EXPECT_FLOAT_EQ(TransformOf(bear)->position.x, c.sentTo.x);
        EXPECT_FLOAT_EQ(TransformOf(bear)->position.y, c.sentTo.y);
        EXPECT_EQ(world.EffectPlays("FXSnowballHit"), 1);
        const auto& blinks = world.tweens->Blinks();
        // A blink on this bear must be among the active tweens, showing the hit was marked on the
        // bear that was struck.
        EXPECT_TRUE(std::any_of(blinks.begin(), blinks.end(), [&](const auto& b) { return b->object == bear; }));
    }
}

}  // namespace
