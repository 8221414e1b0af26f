// The three arenas end to end on their real level files: the snowman waves
// on their four timers, only during play and mirrored for the two bears; the
// clock and its texts; the direct count of the round at time-up (once, for
// the right bear, after 2 s of announcement); the tie; the Home key; and a
// bear scoring and losing points the way the tutorial says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/EnemyAI.h"
#include "game/gameplay/PlayerAI.h"
#include "game/gameplay/PlayerManager.h"
#include "game/minigames/ArenaLevel.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

constexpr int kArenas[] = {LEVEL_GAME1, LEVEL_GAME2, LEVEL_GAME3};
constexpr float kNever = 1000.0f;

ArenaLevel* EnterArena(TestWorld& world, int id) {
    return testing_support::EnterAndPlay<ArenaLevel>(world, id);
}

// The arena as a round of a match, so that its count goes back to the board.
ArenaLevel* EnterArenaAsMatchRound(TestWorld& world, int id) {
    world.logic->StartMatchRound(id);
    auto* level = dynamic_cast<ArenaLevel*>(world.logic->currentLevel);
    EXPECT_NE(level, nullptr);
    world.keys.Press(KeyOf('R'));
    world.Step(3);
    world.keys.Release(KeyOf('R'));
    world.Step(3);
    return level;
}

void SetScores(ArenaLevel& level, int p1, int p2) {
    level.players->BehaviourOfPlayer(Player::One)->score = p1;
    level.players->BehaviourOfPlayer(Player::Two)->score = p2;
}

// No wave source fires unless a test arms it.
void DisarmWaves(ArenaLevel& level) { level.waveTimers.fill(kNever); }

bool TextShown(TestWorld& world, const std::string& text) {
    const auto& queue = world.graphics->TextQueue();
    return std::any_of(queue.begin(), queue.end(), [&](const auto& entry) { return entry.text == text; });
}

bool TextStartingWithShown(TestWorld& world, const std::string& start) {
    const auto& queue = world.graphics->TextQueue();
    return std::any_of(queue.begin(), queue.end(), [&](const auto& entry) { return entry.text.rfind(start, 0) == 0; });
}

struct Snowman {
    int type;
    Vec2 at;
    Vec2 velocity;
};

Snowman Describe(GameObject* object) {
    const Body* body = object->Get<Body>(CT_BODY);
    return {object->type, TransformOf(object)->position, body ? body->velocity : Vec2{}};
}

int LiveSnowmen(TestWorld& world) {
    int live = 0;
    for (const auto& [id, object] : world.factory->Objects())
        if (object->alive && (object->type == ENEMY1 || object->type == ENEMY2 || object->type == ENEMY3)) ++live;
    return live;
}

TEST(Arena, EachWaveSourceSendsItsMirroredWaveOnItsTimerAndOnlyDuringPlay) {
    for (int id : kArenas) {
        for (int source = 0; source < kWaveSources; ++source) {
            SCOPED_TRACE("arena " + std::to_string(id) + ", source " + std::to_string(source));
            TestWorld world;
            ArenaLevel* level = EnterArena(world, id);
            ASSERT_NE(level, nullptr);
            const WaveSource& design = level->Design().waves[static_cast<std::size_t>(source)];
            ASSERT_FALSE(design.wave.empty());
            DisarmWaves(*level);
            level->waveTimers[static_cast<std::size_t>(source)] = 1.0f;
            ASSERT_EQ(level->snowmenSent, 0);

            // Nothing in the pause menu, however long it stays open.
            world.Tap(VK_ESCAPE);
            ASSERT_TRUE(level->menuOpen);
            world.StepSeconds(3.0f);
            EXPECT_EQ(level->snowmenSent, 0);
            world.Tap(VK_ESCAPE);
            ASSERT_FALSE(level->menuOpen);

            // The tap's two frames of play count: the wave comes a second of play later.
            world.Step(56);
            EXPECT_EQ(level->snowmenSent, 0);
            world.Step(4);
            const int perWave = 2 * static_cast<int>(design.wave.size());
            ASSERT_EQ(level->snowmenSent, perWave);
            ASSERT_EQ(LiveSnowmen(world), perWave) << "every snowman sent is on the field";

            ASSERT_EQ(static_cast<int>(level->lastWave.size()), perWave);
            for (std::size_t i = 0; i < design.wave.size(); ++i) {
                const EnemyEntry& entry = design.wave[i];
                const Snowman a = Describe(level->lastWave[2 * i]);
                const Snowman b = Describe(level->lastWave[2 * i + 1]);
                EXPECT_NEAR(a.at.x, entry.at.x, 0.1f);
                EXPECT_NEAR(a.at.y, entry.at.y, 0.1f);
                if (entry.kind == EnemyKind::Marchers) {
                    // The red one walks to player 1's igloo on the left, the
                    // green one is its mirror image.
                    EXPECT_EQ(a.type, ENEMY1);
                    EXPECT_EQ(b.type, ENEMY2);
                    EXPECT_NEAR(a.at.y, b.at.y, 0.1f);
                    EXPECT_NEAR(a.at.x, -b.at.x, 0.1f);
                    EXPECT_LT(a.velocity.x, 0.0f);
                    EXPECT_NEAR(a.velocity.x, -b.velocity.x, 1e-4f);
                    EXPECT_NEAR(a.velocity.y, b.velocity.y, 1e-4f);
                    EXPECT_NEAR(std::hypot(a.velocity.x, a.velocity.y), level->Design().marchSpeed, 1e-3f);
                } else {
                    EXPECT_EQ(a.type, ENEMY3);
                    EXPECT_EQ(b.type, ENEMY3);
                    EXPECT_NEAR(a.at.x, -b.at.x, 0.1f);
                    EXPECT_NEAR(a.at.y, -b.at.y, 0.1f);
                    EXPECT_NEAR(a.velocity.x, -b.velocity.x, 1e-4f);
                    EXPECT_NEAR(a.velocity.y, -b.velocity.y, 1e-4f);
                    EXPECT_GT(std::hypot(a.velocity.x, a.velocity.y), 0.0f) << "a shooter starts on its patrol";
                }
            }

            // And again one interval of play later, not before.
            world.StepSeconds(design.interval - 0.1f);
            EXPECT_EQ(level->snowmenSent, perWave);
            world.StepSeconds(0.2f);
            EXPECT_EQ(level->snowmenSent, 2 * perWave);
        }
    }
}

TEST(Arena, NoWaveComesDuringTheTutorial) {
    TestWorld world;
    world.logic->ChangeLevel(LEVEL_GAME3);
    auto* level = dynamic_cast<ArenaLevel*>(world.logic->currentLevel);
    ASSERT_NE(level, nullptr);
    const float firstWave = *std::min_element(level->waveTimers.begin(), level->waveTimers.end());
    world.StepSeconds(5.0f);
    ASSERT_GT(level->tutorialTime, 0.0f);
    EXPECT_EQ(level->snowmenSent, 0);
    EXPECT_EQ(LiveSnowmen(world), 0);
    EXPECT_FLOAT_EQ(*std::min_element(level->waveTimers.begin(), level->waveTimers.end()), firstWave);
    EXPECT_FLOAT_EQ(level->roundClock, ArenaLevel::kRoundSeconds);
}

// Every arena is fair: what stands on the field (igloos, trees, pillars)
// has a mirror twin across the middle, and the bears start mirrored.
TEST(Arena, TheFieldIsMirrorSymmetric) {
    for (int id : kArenas) {
        SCOPED_TRACE("arena " + std::to_string(id));
        TestWorld world;
        ArenaLevel* level = EnterArena(world, id);
        ASSERT_NE(level, nullptr);
        int solid = 0;
        for (GameObject* object : level->objects) {
            if (!object->alive || (object->type != TREE && object->type != BASE)) continue;
            ++solid;
            const Transform* t = TransformOf(object);
            const bool twin = std::any_of(level->objects.begin(), level->objects.end(), [&](GameObject* other) {
                const Transform* o = TransformOf(other);
                return other->alive && other->type == object->type && o &&
                       std::fabs(o->position.x + t->position.x) < 1e-4f &&
                       std::fabs(o->position.y - t->position.y) < 1e-4f && o->scale == t->scale;
            });
            EXPECT_TRUE(twin) << object->name << " at (" << t->position.x << ", " << t->position.y << ")";
        }
        EXPECT_GE(solid, 4) << "two igloos and some cover";
        const Vec2 p1 = level->Setup().spawn1;
        const Vec2 p2 = level->Setup().spawn2;
        EXPECT_FLOAT_EQ(p1.x, -p2.x);
        EXPECT_FLOAT_EQ(p1.y, p2.y);
    }
}

// Time-up with a higher score: the winner is announced every frame for 2 s
// over the frozen field, then the round is counted once, for that bear, the
// clock is back at 90 and the match goes on at the board.
TEST(Arena, TimeUpAnnouncesTheHigherScoreForTwoSecondsThenCountsTheRoundOnce) {
    struct Case {
        int arena;
        int p1, p2;
        int winner;
        const char* text;
    };
    const Case cases[] = {
        {LEVEL_GAME1, 4, 1, PLAYER1, "And the winner is Player 1!"},
        {LEVEL_GAME2, 0, 2, PLAYER2, "And the winner is Player 2!"},
        {LEVEL_GAME3, 7, 6, PLAYER1, "And the winner is Player 1!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TestWorld world;
        ArenaLevel* level = EnterArenaAsMatchRound(world, c.arena);
        ASSERT_NE(level, nullptr);
        DisarmWaves(*level);
        SetScores(*level, c.p1, c.p2);
        level->roundClock = 0.5f;
        world.StepSeconds(0.4f);
        EXPECT_FALSE(level->announcing);
        world.Step(8);
        ASSERT_TRUE(level->announcing);

        // Announced every frame of the next 2 s, with the game paused and the
        // match score untouched; no winner zoom, no round-end display.
        const float cameraZ = world.graphics->camera.position.z;
        for (int frame = 0; frame < 118; ++frame) {
            ASSERT_TRUE(TextShown(world, c.text)) << "frame " << frame;
            ASSERT_TRUE(GamePaused());
            ASSERT_EQ(world.logic->currentLevel, level);
            ASSERT_EQ(world.logic->score.roundsPlayed, 0);
            ASSERT_FALSE(world.logic->roundEnd.active);
            ASSERT_FALSE(TextShown(world, "Game is Paused"));
            world.Step();
        }
        EXPECT_FLOAT_EQ(world.graphics->camera.position.z, cameraZ);
        world.Step(4);

        EXPECT_EQ(world.logic->score.roundsPlayed, 1);
        EXPECT_EQ(world.logic->score.p1Wins, c.winner == PLAYER1 ? 1 : 0);
        EXPECT_EQ(world.logic->score.p2Wins, c.winner == PLAYER2 ? 1 : 0);
        EXPECT_FLOAT_EQ(level->roundClock, ArenaLevel::kRoundSeconds);
        EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_SELECTION);
        // Nothing counts the round a second time.
        world.StepSeconds(2.0f);
        EXPECT_EQ(world.logic->score.roundsPlayed, 1);
    }
}

// The pause menu opened over an announcement holds it: nothing is counted
// while the menu is open, and the rest of the 2 s follow once it is closed.
TEST(Arena, TheAnnouncementWaitsUnderThePauseMenu) {
    TestWorld world;
    ArenaLevel* level = EnterArenaAsMatchRound(world, LEVEL_GAME3);
    ASSERT_NE(level, nullptr);
    DisarmWaves(*level);
    SetScores(*level, 0, 1);
    level->roundClock = 0.05f;
    world.Step(5);
    ASSERT_TRUE(level->announcing);
    world.StepSeconds(0.5f);
    world.Tap(VK_ESCAPE);
    ASSERT_TRUE(level->menuOpen);
    const float left = level->announceTimer;
    world.StepSeconds(4.0f);
    EXPECT_FLOAT_EQ(level->announceTimer, left);
    EXPECT_EQ(world.logic->score.roundsPlayed, 0);
    EXPECT_TRUE(TextShown(world, "Game is Paused"));
    EXPECT_FALSE(TextShown(world, "And the winner is Player 2!")) << "the menu covers the middle";

    world.Tap(VK_ESCAPE);
    ASSERT_FALSE(level->menuOpen);
    EXPECT_TRUE(TextShown(world, "And the winner is Player 2!"));
    EXPECT_TRUE(GamePaused()) << "the field stays frozen under the announcement";
    world.StepSeconds(left - 0.2f);
    EXPECT_EQ(world.logic->score.roundsPlayed, 0);
    world.StepSeconds(0.3f);
    EXPECT_EQ(world.logic->score.p2Wins, 1);
    EXPECT_EQ(world.logic->score.roundsPlayed, 1);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_SELECTION);
}

TEST(Arena, ATieIsAnnouncedThenAFreshNinetySecondsArePlayed) {
    TestWorld world;
    ArenaLevel* level = EnterArena(world, LEVEL_GAME1);
    ASSERT_NE(level, nullptr);
    DisarmWaves(*level);
    level->waveTimers[0] = 5.0f;
    SetScores(*level, 3, 3);
    level->roundClock = 0.1f;
    world.Step(10);
    ASSERT_TRUE(level->announcing);
    const float waveTimer = level->waveTimers[0];
    for (int frame = 0; frame < 115; ++frame) {
        ASSERT_TRUE(TextShown(world, "We have a tie!")) << "frame " << frame;
        ASSERT_TRUE(GamePaused());
        world.Step();
    }
    EXPECT_FLOAT_EQ(level->waveTimers[0], waveTimer) << "no waves during the announcement";
    world.Step(10);
    EXPECT_FALSE(level->announcing);
    EXPECT_FALSE(TextShown(world, "We have a tie!"));
    EXPECT_FALSE(GamePaused()) << "play goes on";
    EXPECT_FALSE(level->menuOpen);
    EXPECT_EQ(world.logic->currentLevel, level);
    EXPECT_EQ(world.logic->score.roundsPlayed, 0);
    EXPECT_EQ(level->Score(Player::One), 3);
    EXPECT_NEAR(level->roundClock, ArenaLevel::kRoundSeconds, 0.2f);
    EXPECT_LT(level->waveTimers[0], waveTimer);
}

TEST(Arena, TheClockAndThePauseLine) {
    TestWorld world;
    ArenaLevel* level = EnterArena(world, LEVEL_GAME2);
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(TextShown(world, "Time Left: 89"));
    world.StepSeconds(10.0f);
    EXPECT_TRUE(TextShown(world, "Time Left: 79"));
    EXPECT_FALSE(TextShown(world, "Game is Paused"));

    world.Tap(VK_ESCAPE);
    ASSERT_TRUE(level->menuOpen);
    const float clock = level->roundClock;
    for (int frame = 0; frame < 60; ++frame) {
        ASSERT_TRUE(TextShown(world, "Game is Paused"));
        ASSERT_TRUE(TextStartingWithShown(world, "Time Left: "));
        world.Step();
    }
    EXPECT_FLOAT_EQ(level->roundClock, clock) << "the clock stands still";
    world.Tap(VK_ESCAPE);
    EXPECT_FALSE(TextShown(world, "Game is Paused"));
}

TEST(Arena, ThePauseLineIsNotShownDuringTheTutorial) {
    TestWorld world;
    world.logic->ChangeLevel(LEVEL_GAME1);
    world.StepSeconds(3.0f);
    ASSERT_TRUE(GamePaused());
    EXPECT_FALSE(TextShown(world, "Game is Paused"));
    EXPECT_TRUE(TextShown(world, "Time Left: 90"));
}

// Home counts the round for player 1 at once; pressed again while the
// level is being left, or with a time-up in the same visit, nothing more.
TEST(Arena, HomeCountsARoundForPlayerOneAtOnce) {
    TestWorld world;
    ArenaLevel* level = EnterArenaAsMatchRound(world, LEVEL_GAME2);
    ASSERT_NE(level, nullptr);
    SetScores(*level, 0, 5);
    world.keys.Press(VK_HOME);
    world.Step();
    EXPECT_EQ(world.logic->score.p1Wins, 1);
    EXPECT_EQ(world.logic->score.roundsPlayed, 1);
    EXPECT_FALSE(world.logic->roundEnd.active);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_SELECTION);
    world.Step(3);
    world.keys.Release(VK_HOME);
    world.Step();
    EXPECT_EQ(world.logic->score.roundsPlayed, 1);
}

// What the tutorial promises, in each arena's own file: a bear's own shots
// knock a snowman of its colour into a coin worth a point to whoever picks
// it up, and a snowman that reaches its igloo costs its player a point.
TEST(Arena, OwnShotsTurnASnowmanIntoACoinAndASnowmanAtTheIglooCostsAPoint) {
    for (int id : kArenas) {
        SCOPED_TRACE("arena " + std::to_string(id));
        TestWorld world;
        ArenaLevel* level = EnterArena(world, id);
        ASSERT_NE(level, nullptr);
        DisarmWaves(*level);
        SetScores(*level, 2, 2);
        GameObject* bear = level->Bear(Player::One);
        TransformOf(bear)->position = {-8.0f, 0.0f};
        world.Step();

        // A red snowman standing above the bear, which has never walked and
        // so aims up.
        GameObject* snowman = world.factory->Spawn(ENEMY1);
        ASSERT_NE(snowman, nullptr);
        TransformOf(snowman)->position = {-8.0f, -3.0f};
        snowman->InitializeComponents();
        snowman->Get<Body>(CT_BODY)->velocity = {0.0f, 0.0f};
        BehaviourOf<enemyAI>(snowman)->health = ArenaLevel::kEnemyHealth;
        for (int shot = 0; shot < 6 && snowman->alive; ++shot) {
            world.keys.Press(VK_SPACE);
            world.Step(2);
            world.keys.Release(VK_SPACE);
            world.StepSeconds(2.1f);
        }
        ASSERT_FALSE(snowman->alive) << "the bear's shots knock it out";
        GameObject* coin = nullptr;
        for (const auto& [objectId, object] : world.factory->Objects())
            if (object->alive && object->type == COIN) coin = object;
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(level->Score(Player::One), 2);
        TransformOf(level->Bear(Player::Two))->position = TransformOf(coin)->position;
        world.Step(2);
        EXPECT_EQ(level->Score(Player::Two), 3) << "whoever picks the coin up scores";
        EXPECT_FALSE(coin->alive);

        // A green snowman walking into player 2's igloo.
        GameObject* marcher = world.factory->Spawn(ENEMY2);
        ASSERT_NE(marcher, nullptr);
        TransformOf(marcher)->position = {15.0f, 0.0f};
        marcher->InitializeComponents();
        marcher->Get<Body>(CT_BODY)->velocity = {3.0f, 0.0f};
        world.StepSeconds(1.5f);
        EXPECT_FALSE(marcher->alive);
        EXPECT_EQ(level->Score(Player::Two), 2);
        EXPECT_EQ(level->Score(Player::One), 2);
    }
}

}  // namespace
