// Coin Hunt (id 9) end to end on its real level file: coins and snowmen in
// mirrored pairs, the round clock with its single warning, overtime for as
// long as the scores stay equal, and a round won by collecting.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/GamePaused.h"
#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/AI.h"
#include "game/gameplay/EnemyAI.h"
#include "game/gameplay/PlayerAI.h"
#include "game/gameplay/PlayerManager.h"
#include "game/gameplay/WeaponComponent.h"
#include "game/minigames/MiniLevel5.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

MiniLevel5* EnterAndWaitOutTutorial(TestWorld& world) {
    auto* level = testing_support::EnterLevel<MiniLevel5>(world, LEVEL_MINI5);
    if (!level) return nullptr;
    world.StepSeconds(1.0f);  // the switch's overlay; the tutorial is up after it
    EXPECT_GT(level->tutorialTime, 0.0f);
    // The wait is capped at 60 × 12 = 720 frames, so a tutorial or pause that never ends fails the
    // check below instead of hanging the test.
    for (int frame = 0; frame < 60 * 12 && (level->tutorialTime > 0.0f || GamePaused()); ++frame) world.Step();
    EXPECT_FALSE(GamePaused());
    return level;
}

void SetScores(MiniLevel5& level, int p1, int p2) {
    level.players->BehaviourOfPlayer(Player::One)->score = p1;
    level.players->BehaviourOfPlayer(Player::Two)->score = p2;
}

// Nothing comes onto the field, and the bears stand where nothing reaches them.
void QuietField(MiniLevel5& level) {
    // Both countdowns are put 1000 s away, far beyond any test here, and the guards are marked as
    // already out, so the timed spawns cannot change the scores while a test sets them.
    level.coinTimer = level.walkerTimer = 1000.0f;
    level.guardsOut = true;
}

Vec2 PositionOf(GameObject* object) { return TransformOf(object)->position; }

}  // namespace

TEST(CoinHunt, CoinsAndSnowmenComeInPairsMirroredBetweenTheBears) {
    TestWorld world;
    MiniLevel5* level = EnterAndWaitOutTutorial(world);
    ASSERT_NE(level, nullptr);
    // Another 0.1 s past kWalkerSeconds makes sure the first walker pair has been made before the
    // lists are checked.
    world.StepSeconds(MiniLevel5::kWalkerSeconds + 0.1f);
    ASSERT_GE(level->coins.size(), 6u);
    ASSERT_EQ(level->walkers.size(), 2u);
    const auto mirrored = [](Vec2 a, Vec2 b) {
        // Two points count as mirrored when the midpoint of their x lies within 0.001 of kMirrorX
        // and their y agree to 0.001; for example, if kMirrorX were 1, x = −2 and x = 4 would
        // pass.
        return std::fabs((a.x + b.x) / 2.0f - MiniLevel5::kMirrorX) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f;
    };
    // Coins are checked two at a time, as they are made; the i + 1 bound skips a trailing odd
    // coin.
    for (std::size_t i = 0; i + 1 < level->coins.size(); i += 2) {
        EXPECT_EQ(level->coins[i]->type, COIN);
        EXPECT_TRUE(mirrored(PositionOf(level->coins[i]), PositionOf(level->coins[i + 1])));
    }
    GameObject* a = level->walkers[0];
    GameObject* b = level->walkers[1];
    // Comparing the sum of the two types lets the snowmen come in either order.
    EXPECT_EQ(a->type + b->type, ENEMY1 + ENEMY2) << "one snowman of each colour";
    EXPECT_TRUE(mirrored(PositionOf(a), PositionOf(b)));
    EXPECT_NE(BehaviourOf<enemyAI>(a), nullptr);
    EXPECT_GT(a->Get<Body>(CT_BODY)->GetVelocity().y, 0.0f) << "walking down the field";

    // The armed snowmen come out once, on opposite corners, each with a weapon.
    world.StepSeconds(MiniLevel5::kGuardsAfter - MiniLevel5::kWalkerSeconds);
    int guards = 0;
    // The guards are not kept in a level list, so every live ENEMY3 in the factory is counted.
    for (const auto& [id, object] : world.factory->Objects()) {
        if (object->type != ENEMY3 || !object->alive) continue;
        ++guards;
        EXPECT_NE(BehaviourOf<enemyRangedAI>(object), nullptr);
        EXPECT_NE(object->Get<WeaponComponent>(CT_WEAPON), nullptr);
    }
    EXPECT_EQ(guards, 2);
}

TEST(CoinHunt, ATieAtTimeUpAddsFifteenSecondsAsOftenAsTheScoresStayEqual) {
    TestWorld world;
    MiniLevel5* level = EnterAndWaitOutTutorial(world);
    ASSERT_NE(level, nullptr);
    QuietField(*level);
    EXPECT_NEAR(level->roundClock, MiniLevel5::kRoundSeconds, 0.5f);

    struct Tie {
        int p1, p2;
    };
    const Tie ties[] = {{0, 0}, {2, 2}, {5, 5}};
    for (const Tie& tie : ties) {
        SCOPED_TRACE(std::to_string(tie.p1) + " all");
        SetScores(*level, tie.p1, tie.p2);
        // Overtime sounds are counted relative to before each tie, so earlier ties in the loop do
        // not matter.
        const int overtimes = world.EffectPlays("FXOvertime");
        world.Tap(VK_END);  // 3 s left
        world.StepSeconds(3.1f);
        EXPECT_EQ(level->roundWinner, kNoWinner);
        EXPECT_EQ(world.EffectPlays("FXOvertime"), overtimes + 1);
        // A tie puts 15 s back on the clock, and a sliver of the 3.1 s step runs off it, so it
        // lands just under 15.
        EXPECT_GT(level->roundClock, 14.0f);
        EXPECT_LE(level->roundClock, 15.0f);
    }
    // Across three ties, each reaching the last seconds again, the warning has still sounded only
    // once.
    EXPECT_EQ(world.EffectPlays("FXLastSecs"), 1) << "the last-seconds warning sounds once";

    // Unequal scores at the next time-up end the round; 3 : 4 goes to player 2.
    SetScores(*level, 3, 4);
    world.Tap(VK_END);
    world.StepSeconds(3.1f);
    EXPECT_EQ(level->roundWinner, PLAYER2);
    testing_support::ExpectRoundEndFor(world, PLAYER2);
}

TEST(CoinHunt, PlaysToAWinnerByCollectingCoins) {
    TestWorld world;
    MiniLevel5* level = EnterAndWaitOutTutorial(world);
    ASSERT_NE(level, nullptr);
    // Player 1 walks to the nearest coin, again and again; player 2 stands.
    Transform* bear = TransformOf(level->Bear(Player::One));
    const int keys[] = {KeyOf('W'), KeyOf('S'), KeyOf('A'), KeyOf('D')};
    int frames = 0;
    // The 60 × 70 = 4200-frame cap stops the loop if nobody ever wins.
    while (level->roundWinner == kNoWinner && frames++ < 60 * 70) {
        GameObject* target = nullptr;
        float best = 1e9f;
        for (GameObject* coin : level->coins) {
            if (!coin->alive) continue;
            const Vec2 d = PositionOf(coin) - bear->position;
            // Squared distances are enough to pick the nearest coin; the comma sets best and
            // target together.
            if (d.x * d.x + d.y * d.y < best) best = d.x * d.x + d.y * d.y, target = coin;
        }
        // Every key is let go first, so a direction from the last frame is not still held when the
        // coin lies elsewhere.
        for (int key : keys) world.keys.Release(key);
        if (target) {
            const Vec2 d = PositionOf(target) - bear->position;
            if (d.y < -0.2f) world.keys.Press(KeyOf('W'));
            if (d.y > 0.2f) world.keys.Press(KeyOf('S'));
            if (d.x < -0.2f) world.keys.Press(KeyOf('A'));
            if (d.x > 0.2f) world.keys.Press(KeyOf('D'));
        }
        world.Step();
    }
    for (int key : keys) world.keys.Release(key);
    EXPECT_EQ(level->roundWinner, PLAYER1);
    EXPECT_GT(level->Score(Player::One), level->Score(Player::Two));
    // 60 × 44 frames leaves a second of slack under the 45 s round.
    EXPECT_GE(frames, 60 * 44) << "the round runs its 45 s";
    testing_support::ExpectRoundEndFor(world, PLAYER1);
}
