// Snowball Duel (id 8) and Grid Hop (id 10) end to end on their real level
// files: a hit costs a life once per respawn, the third ends the round for
// the bear that is left, the duel's throws with their warnings, and the
// grid's edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/GamePaused.h"
#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/PlayerAI.h"
#include "game/gameplay/PlayerManager.h"
#include "game/minigames/MiniLevel4.h"
#include "game/minigames/MiniLevel6.h"
#include "game/minigames/Snowballs.h"
#include "graphics/Sprite.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

// These minigames have no skip: the tutorial counts down with the game
// paused (after the switch's black overlay) and play starts when it is over.
MinigameLevel* EnterAndWaitOutTutorial(TestWorld& world, int id) {
    auto* level = testing_support::EnterLevel<MinigameLevel>(world, id);
    if (!level) return nullptr;
    world.StepSeconds(3.0f);
    EXPECT_TRUE(GamePaused()) << "the tutorial holds the game";
    world.keys.Press(KeyOf('R'));
    world.Step(3);
    world.keys.Release(KeyOf('R'));
    EXPECT_GT(level->tutorialTime, 0.0f) << "R skips nothing here";
    for (int frame = 0; frame < 60 * 10 && (level->tutorialTime > 0.0f || GamePaused()); ++frame) world.Step();
    EXPECT_FALSE(GamePaused());
    return level;
}

Vec2 PositionOf(GameObject* object) { return TransformOf(object)->position; }

int Lives(MinigameLevel& level, int bear) { return level.players->BehaviourOfPlayer(*PlayerOfType(bear))->lives; }

// A snowball thrown at the bear from close by, from the right; it is taken
// away once it has had the time to arrive.
GameObject* ThrowAt(MinigameLevel& level, int bear) {
    return LaunchSnowball({PositionOf(level.Bear(*PlayerOfType(bear))) + Vec2(1.5f, 0.0f), {-6.0f, 0.0f}});
}

void HitBear(TestWorld& world, MinigameLevel& level, int bear) {
    GameObject* snowball = ThrowAt(level, bear);
    world.StepSeconds(0.25f);
    world.factory->Destroy(snowball);
}

bool TextQueued(TestWorld& world, const std::string& text) {
    const auto& queue = world.graphics->TextQueue();
    return std::any_of(queue.begin(), queue.end(), [&](const auto& line) { return line.text == text; });
}

std::string LivesText(int bear, int lives) {
    return std::string(bear == PLAYER1 ? "Lives Left (P1): " : "Lives Left (P2): ") + std::to_string(lives);
}

// Keeps the level's own hazards away, so that only the test's snowballs hit.
void QuietField(TestWorld& world, MinigameLevel& level) {
    auto* grid = dynamic_cast<MiniLevel6*>(&level);
    if (!grid) return;
    grid->sourceTimers = {1000.0f, 1000.0f, 1000.0f};
    for (GameObject* snowball : grid->flying) world.factory->Destroy(snowball);
}

// Sends the bear somewhere other than the place a respawn puts it.
void MoveAway(MinigameLevel& level, int bear) {
    if (auto* grid = dynamic_cast<MiniLevel6*>(&level)) {
        const int player = bear == PLAYER1 ? 1 : 2;
        for (GridCell& cell : grid->cells)
            if (cell.occupant == player) cell.occupant = 0;
        grid->cells[4].occupant = player;
        TransformOf(level.Bear(*PlayerOfType(bear)))->position = grid->cells[4].position;
    } else {
        TransformOf(level.Bear(*PlayerOfType(bear)))->position = {bear == PLAYER1 ? -8.0f : 8.0f, -3.0f};
    }
}

}  // namespace

TEST(LivesMinigames, EachHitCostsOneLifeAndTheThirdGivesTheRoundToTheOtherBear) {
    struct Case {
        const char* name;
        int id;
        int hitBear;
        Vec2 restart;  // where the hit bear comes back
    };
    const Case cases[] = {
        {"duel, player 1 hit", LEVEL_MINI4, PLAYER1, {-17.0f, 1.0f}},
        {"duel, player 2 hit", LEVEL_MINI4, PLAYER2, {17.0f, 1.0f}},
        {"grid, player 1 hit", LEVEL_MINI6, PLAYER1, {-4.0f, -4.0f}},
        {"grid, player 2 hit", LEVEL_MINI6, PLAYER2, {4.0f, 4.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        MinigameLevel* level = EnterAndWaitOutTutorial(world, c.id);
        ASSERT_NE(level, nullptr);
        QuietField(world, *level);
        const int survivor = MinigameLevel::OtherBear(c.hitBear);
        world.Step();
        EXPECT_TRUE(TextQueued(world, LivesText(PLAYER1, 3)));
        EXPECT_TRUE(TextQueued(world, LivesText(PLAYER2, 3)));

        for (int life = 2; life >= 1; --life) {
            // Moved off its restart place first, so the respawn shows.
            MoveAway(*level, c.hitBear);
            const int lost = world.EffectPlays("FXLifeLost");
            HitBear(world, *level, c.hitBear);
            EXPECT_EQ(Lives(*level, c.hitBear), life);
            EXPECT_EQ(world.EffectPlays("FXLifeLost"), lost + 1);
            EXPECT_EQ(PositionOf(level->Bear(*PlayerOfType(c.hitBear))), c.restart);
            EXPECT_TRUE(TextQueued(world, LivesText(c.hitBear, life)));
            // While the bear blinks after its respawn another hit does nothing.
            HitBear(world, *level, c.hitBear);
            EXPECT_EQ(Lives(*level, c.hitBear), life);
            world.StepSeconds(3.1f);
        }
        EXPECT_EQ(Lives(*level, survivor), 3);
        EXPECT_EQ(level->roundWinner, kNoWinner);
        HitBear(world, *level, c.hitBear);
        EXPECT_EQ(Lives(*level, c.hitBear), 0);
        EXPECT_EQ(level->roundWinner, survivor) << "the bear with lives left wins";
        testing_support::ExpectRoundEndFor(world, survivor);
    }
}

TEST(LivesMinigames, LastLivesLostInTheSameFrameLeaveBothBearsOneAndPlayGoesOn) {
    for (int id : {LEVEL_MINI4, LEVEL_MINI6}) {
        SCOPED_TRACE(id);
        TestWorld world;
        MinigameLevel* level = EnterAndWaitOutTutorial(world, id);
        ASSERT_NE(level, nullptr);
        QuietField(world, *level);
        for (Player player : kBothPlayers) level->players->BehaviourOfPlayer(player)->lives = 1;
        ThrowAt(*level, PLAYER1);
        ThrowAt(*level, PLAYER2);
        int lost = world.EffectPlays("FXLifeLost");
        world.StepSeconds(0.25f);
        EXPECT_EQ(world.EffectPlays("FXLifeLost"), lost + 2) << "both bears were hit";
        EXPECT_EQ(level->roundWinner, kNoWinner);
        EXPECT_EQ(Lives(*level, PLAYER1), 1);
        EXPECT_EQ(Lives(*level, PLAYER2), 1);
        EXPECT_FALSE(GamePaused());
    }
}

// Throws across with this shift have a lane at y = 0.5, which covers player
// 2's spawn (18, 0) and its restart place (17, 1).
float ThroughTheRestartPlace() { return 5.0f / 9.0f; }

TEST(SnowballDuel, AThrowWarnsThenFliesAndItsLauncherReArmsAfterTwoSeconds) {
    TestWorld world;
    auto* level = static_cast<MiniLevel4*>(EnterAndWaitOutTutorial(world, LEVEL_MINI4));
    ASSERT_NE(level, nullptr);
    level->laneShift = &ThroughTheRestartPlace;
    const std::vector<SnowballLaunch> volley = MiniLevel4::Volley(Player::One, MiniLevel4::kAcross, 5.0f / 9.0f);
    MiniLevel4::Launcher& across = level->launchers[0][MiniLevel4::kAcross];
    ASSERT_EQ(across.signs.size(), 1u) << "one warning sign per launcher in the file";
    const auto arrowsShown = [&] {
        int shown = 0;
        for (GameObject* arrow : across.arrows) shown += SpriteOf(arrow)->material.transparency == 1.0f;
        return shown;
    };
    const auto signRed = [&] { return SpriteOf(across.signs.front())->material.tint[1] == 0.0f; };
    EXPECT_EQ(arrowsShown(), 0);
    EXPECT_FALSE(signRed());

    world.Tap(KeyOf('1'));
    EXPECT_EQ(arrowsShown(), static_cast<int>(volley.size()));
    for (std::size_t i = 0; i < volley.size(); ++i) {
        // Each arrow stands in the view on its snowball's lane, pointing its way.
        const Transform* arrow = TransformOf(across.arrows[i]);
        EXPECT_FLOAT_EQ(arrow->position.y, volley[i].position.y);
        EXPECT_LT(arrow->position.x, volley[i].position.x);
        EXPECT_NEAR(std::cos(arrow->rotation), -1.0f, 1e-5f);
    }
    EXPECT_TRUE(signRed());
    EXPECT_TRUE(level->flying.empty()) << "nothing flies during the warning";
    world.StepSeconds(MiniLevel4::kWarningSeconds + 0.05f);
    EXPECT_EQ(arrowsShown(), 0);
    EXPECT_FALSE(signRed());
    ASSERT_EQ(level->flying.size(), volley.size());
    for (std::size_t i = 0; i < volley.size(); ++i)
        EXPECT_FLOAT_EQ(PositionOf(level->flying[i]).y, volley[i].position.y);

    // Thrown again while it re-arms: lost.
    world.Tap(KeyOf('1'));
    EXPECT_EQ(arrowsShown(), 0);

    world.StepSeconds(0.5f);
    EXPECT_EQ(Lives(*level, PLAYER2), 2);
    EXPECT_EQ(Lives(*level, PLAYER1), 3);
    EXPECT_EQ(PositionOf(level->Bear(Player::Two)), Vec2(17.0f, 1.0f));

    world.StepSeconds(1.0f);  // 2 s after the first throw
    world.Tap(KeyOf('1'));
    EXPECT_GT(arrowsShown(), 0) << "re-armed";
}

TEST(SnowballDuel, ThrowsShiftTheirLanesSoNoPlaceIsSafeForGood) {
    // Across and down every place of the other half lies on a lane of some
    // shift, and no shift puts a lane everywhere.
    for (int kind : {MiniLevel4::kAcross, MiniLevel4::kDown}) {
        SCOPED_TRACE(kind);
        for (float place = -11.0f; place <= 11.0f; place += 0.25f) {
            const float at = kind == MiniLevel4::kAcross ? place : std::fabs(place) * 18.0f / 11.0f + 1.0f;
            bool hitBySome = false;
            bool missedBySome = false;
            for (float shift = 0.0f; shift < 1.0f; shift += 0.05f) {
                bool hit = false;
                for (const SnowballLaunch& launch : MiniLevel4::Volley(Player::One, kind, shift)) {
                    const float lane = kind == MiniLevel4::kAcross ? launch.position.y : launch.position.x;
                    hit = hit || std::fabs(lane - at) < 1.0f;
                }
                hitBySome = hitBySome || hit;
                missedBySome = missedBySome || !hit;
            }
            EXPECT_TRUE(hitBySome) << at;
            EXPECT_TRUE(missedBySome) << at;
        }
    }
}

TEST(SnowballDuel, PlaysToAWinnerByKeys) {
    TestWorld world;
    auto* level = static_cast<MiniLevel4*>(EnterAndWaitOutTutorial(world, LEVEL_MINI4));
    ASSERT_NE(level, nullptr);
    level->laneShift = &ThroughTheRestartPlace;
    // Player 1 throws across three times; player 2 stays where it stands.
    for (int hit = 0; hit < 3 && level->roundWinner == kNoWinner; ++hit) {
        world.Tap(KeyOf('1'));
        world.StepSeconds(3.5f);
        EXPECT_EQ(Lives(*level, PLAYER2), 2 - hit);
    }
    EXPECT_EQ(level->roundWinner, PLAYER1);
    testing_support::ExpectRoundEndFor(world, PLAYER1);
}

TEST(GridHop, MovesOffTheGridAreRefused) {
    struct Case {
        int player;
        int from;
        int key;
        int to;
    };
    const int W = KeyOf('W'), A = KeyOf('A'), S = KeyOf('S'), D = KeyOf('D');
    const Case cases[] = {
        {1, 0, W, 0},       {1, 0, A, 0},        {1, 0, D, 1},         {1, 0, S, 3},       {1, 2, D, 2},
        {1, 2, W, 2},       {1, 6, S, 6},        {1, 6, A, 6},         {1, 5, D, 5},       {1, 4, W, 1},
        {2, 8, VK_DOWN, 8}, {2, 8, VK_RIGHT, 8}, {2, 8, VK_LEFT, 7},   {2, 8, VK_UP, 5},   {2, 3, VK_LEFT, 3},
        {2, 1, VK_UP, 1},   {2, 7, VK_DOWN, 7},  {2, 4, VK_RIGHT, 5},
    };
    TestWorld world;
    auto* level = static_cast<MiniLevel6*>(EnterAndWaitOutTutorial(world, LEVEL_MINI6));
    ASSERT_NE(level, nullptr);
    QuietField(world, *level);
    EXPECT_EQ(level->cells[0].occupant, 1) << "player 1 starts top-left";
    EXPECT_EQ(level->cells[8].occupant, 2) << "player 2 starts bottom-right";
    EXPECT_EQ(PositionOf(level->Bear(Player::One)), level->cells[0].position);
    EXPECT_EQ(PositionOf(level->Bear(Player::Two)), level->cells[8].position);
    for (const Case& c : cases) {
        SCOPED_TRACE("player " + std::to_string(c.player) + " from " + std::to_string(c.from) + " to " +
                     std::to_string(c.to));
        // The other bear waits where it cannot be in the way.
        const int other = 3 - c.player;
        const int otherCell = c.from == 4 || c.to == 4 ? (c.player == 1 ? 8 : 0) : 4;
        for (GridCell& cell : level->cells) cell.occupant = 0;
        level->cells[static_cast<std::size_t>(c.from)].occupant = c.player;
        level->cells[static_cast<std::size_t>(otherCell)].occupant = other;
        GameObject* bear = level->Bear(PlayerAt(c.player - 1));
        TransformOf(bear)->position = level->cells[static_cast<std::size_t>(c.from)].position;
        world.Tap(c.key);
        EXPECT_EQ(level->cells[static_cast<std::size_t>(c.to)].occupant, c.player);
        EXPECT_EQ(PositionOf(bear), level->cells[static_cast<std::size_t>(c.to)].position);
    }
}

TEST(GridHop, TheSourcesThrowOnTheirOwnClocksEvenWhilePausedAndAlongTheGridsLanes) {
    TestWorld world;
    auto* level = testing_support::EnterLevel<MiniLevel6>(world, LEVEL_MINI6);
    ASSERT_NE(level, nullptr);
    // In the first 6.1 s (all of it paused by the tutorial): the diagonal
    // source at 3 and 6 s, the rows at 4, the columns at 5.
    world.StepSeconds(6.1f);
    EXPECT_TRUE(GamePaused());
    ASSERT_EQ(level->flying.size(), 4u);
    const float lanes[] = {-4.0f, 0.0f, 4.0f};
    for (GameObject* snowball : level->flying) {
        const Vec2 at = PositionOf(snowball);
        const bool onRowOrColumn = std::find(std::begin(lanes), std::end(lanes), at.y) != std::end(lanes) ||
                                   std::find(std::begin(lanes), std::end(lanes), at.x) != std::end(lanes);
        const bool onDiagonal = at.x == at.y || at.x == -at.y;
        EXPECT_TRUE(onRowOrColumn || onDiagonal) << at.x << ", " << at.y;
        EXPECT_GT(std::max(std::abs(at.x), std::abs(at.y)), 10.0f) << "thrown from well away from the grid";
    }
}

TEST(GridHop, AnUntouchedRoundEndsWithTheSurvivorWinning) {
    TestWorld world;
    auto* level = static_cast<MiniLevel6*>(EnterAndWaitOutTutorial(world, LEVEL_MINI6));
    ASSERT_NE(level, nullptr);
    int frames = 0;
    while (level->roundWinner == kNoWinner && frames++ < 60 * 180) world.Step();
    ASSERT_NE(level->roundWinner, kNoWinner) << "nobody dodging, the snowballs end it";
    const int loser = MinigameLevel::OtherBear(level->roundWinner);
    EXPECT_EQ(Lives(*level, loser), 0);
    EXPECT_GT(Lives(*level, level->roundWinner), 0);
    testing_support::ExpectRoundEndFor(world, level->roundWinner);
}
