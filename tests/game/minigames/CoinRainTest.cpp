// Coin Rain (id 17) end to end on its real level file: what falls in each
// phase and when, the round clock with its text, the End key and the
// last-seconds pulse, the time-up with its overtime, and the scrolling run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "effects/EmitterComp.h"
#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/AI.h"
#include "game/gameplay/PlayerAI.h"
#include "game/gameplay/PlayerManager.h"
#include "game/gameplay/TimedProjectileAI.h"
#include "game/minigames/MiniLevel8.h"
#include "graphics/Sprite.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

using Phase = MiniLevel8::Phase;

constexpr float kLaneX[] = {-2.9f, -0.9f, 0.9f};
constexpr int kFramesPerSource = 150;  // 2.5 s at 60 frames per second

MiniLevel8* EnterCoinRain(TestWorld& world) { return testing_support::EnterLevel<MiniLevel8>(world, LEVEL_MINI8); }

using testing_support::SkipIntro;

// The bears out of the rain's way, so nothing changes their scores.
void MoveBearsAside(MiniLevel8& level) {
    TransformOf(level.Bear(Player::One))->position = {15.0f, 9.0f};
    TransformOf(level.Bear(Player::Two))->position = {-15.0f, 9.0f};
}

void SetScores(MiniLevel8& level, int p1, int p2) {
    level.players->BehaviourOfPlayer(Player::One)->score = p1;
    level.players->BehaviourOfPlayer(Player::Two)->score = p2;
}

// The text queued this frame at the clock's place: on its plate, left of the
// score plate at the top centre of the window.
std::string ClockText(TestWorld& world) {
    for (const auto& entry : world.graphics->TextQueue()) {
        float x = 0.0f, y = 0.0f;
        world.graphics->ScreenToWorld(entry.position.x, entry.position.y, x, y);
        if (std::fabs(x - MiniLevel8::kClockText.x) < 0.1f && y < MiniLevel8::kClockText.y &&
            y > MiniLevel8::kClockText.y - 1.0f)
            return entry.text;
    }
    return "(none)";
}

// One falling object as it was made (objects made by the level in a frame
// have not moved yet when the frame ends).
struct Drop {
    bool snowball;
    Vec2 at;
    float speed;
};

// Watches the factory for the snowballs and coins the rain makes.
class RainWatch {
public:
    explicit RainWatch(TestWorld& world_) : world(world_), lastId(world_.factory->LastId()) {}

    // Everything made since the last call, in creation order, each checked
    // for the build its kind must have.
    std::vector<Drop> New() {
        std::vector<Drop> drops;
        for (const auto& [id, object] : world.factory->Objects()) {
            if (id <= lastId || (object->name != "Snowball" && object->name != "Coin")) continue;
            drops.push_back(Describe(object));
        }
        lastId = world.factory->LastId();
        return drops;
    }

private:
    static Drop Describe(GameObject* object) {
        const bool snowball = object->name == "Snowball";
        SCOPED_TRACE(object->name);
        EXPECT_TRUE(object->alive);
        EXPECT_EQ(object->type, snowball ? OTHERS : COIN);
        Sprite* sprite = SpriteOf(object);
        EXPECT_NE(sprite, nullptr);
        if (sprite) {
            EXPECT_EQ(sprite->name, snowball ? "Snowball" : "UnivCoin");
            EXPECT_EQ(sprite->texture, snowball ? "snowball" : "UnivCoin");
            EXPECT_FLOAT_EQ(sprite->depth, 1.3f);
        }
        EXPECT_EQ(BehaviourOf<snowballAI>(object) != nullptr, snowball);
        EXPECT_EQ(object->Get<AI>(CT_AI) != nullptr, snowball) << "coins have no behaviour";
        auto* trail = object->Get<EmitterComp>(CT_EMITTER);
        EXPECT_NE(trail, nullptr);
        if (trail) {
            EXPECT_NE(trail->FindEmitter(snowball ? "SnowIndicator2" : "CoinIndicator"), nullptr);
        }
        Transform* t = TransformOf(object);
        EXPECT_FLOAT_EQ(t->scale.x, 0.5f);
        EXPECT_FLOAT_EQ(t->scale.y, 0.5f);
        Body* body = object->Get<Body>(CT_BODY);
        EXPECT_NE(body, nullptr);
        const Vec2 velocity = body ? body->GetVelocity() : Vec2();
        EXPECT_EQ(velocity.x, 0.0f);
        return {snowball, t->position, velocity.y};
    }

    TestWorld& world;
    int lastId;
};

// Every countdown far away, so only the sources a test arms can fire.
void DisarmRain(MiniLevel8& level) {
    for (float& t : level.laneTimers) t = 1000.0f;
    level.sideTimer = level.phaseTimerA = level.phaseTimerB = level.phaseTimerC = 1000.0f;
}

TEST(CoinRain, LoadBuildsTheEndMessageTheBearsAndTheScrollingRun) {
    TestWorld world;
    MiniLevel8* level = EnterCoinRain(world);
    ASSERT_NE(level, nullptr);
    EXPECT_FLOAT_EQ(level->roundClock, 60.0f);

    GameObject* message = level->endMessage;
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->name, "EndMessage");
    EXPECT_EQ(message->type, BACKGROUND);
    EXPECT_FLOAT_EQ(TransformOf(message)->position.y, -9.0f);
    EXPECT_FLOAT_EQ(TransformOf(message)->scale.x, 2.0f);
    EXPECT_EQ(SpriteOf(message)->texture, "EndMessage");
    EXPECT_FLOAT_EQ(SpriteOf(message)->depth, 1.5f);
    EXPECT_FLOAT_EQ(SpriteOf(message)->material.transparency, 0.0f);

    struct BearAt {
        Player bear;
        Vec2 at;
        const char* trail;
    };
    for (const BearAt& b : {BearAt{Player::One, {2.5f, 9.0f}, "FootPrint_red_move"},
                            BearAt{Player::Two, {-4.7f, 9.0f}, "FootPrint_yellow_move"}}) {
        GameObject* bear = level->Bear(b.bear);
        ASSERT_NE(bear, nullptr);
        EXPECT_FLOAT_EQ(TransformOf(bear)->position.x, b.at.x);
        EXPECT_FLOAT_EQ(TransformOf(bear)->position.y, b.at.y);
        auto* trail = bear->Get<EmitterComp>(CT_EMITTER);
        ASSERT_NE(trail, nullptr);
        EXPECT_NE(trail->FindEmitter(b.trail), nullptr);
    }

    ASSERT_EQ(level->scrollers.size(), 3u) << "the file's three ski-run tiles";
    for (GameObject* s : level->scrollers) EXPECT_EQ(SpriteOf(s)->texture, "minion_rush_3");
    // Over half a minute of play every tile keeps moving down and wraps back
    // above the top once it has left the bottom.
    SkipIntro(world);
    MoveBearsAside(*level);
    std::vector<int> wraps(level->scrollers.size(), 0);
    for (int frame = 0; frame < 30 * 60; ++frame) {
        std::vector<float> before;
        for (GameObject* s : level->scrollers) before.push_back(TransformOf(s)->position.y);
        world.Step();
        for (std::size_t i = 0; i < level->scrollers.size(); ++i) {
            const Transform* t = TransformOf(level->scrollers[i]);
            ASSERT_LE(t->position.y, 2.0f * t->scale.y + 0.1f);
            ASSERT_GE(t->position.y, 0.1f - 3.5f * t->scale.y);
            if (t->position.y < before[i]) ++wraps[i];
            else ASSERT_GT(t->position.y, before[i]);
        }
    }
    for (int w : wraps) EXPECT_GE(w, 1);

    world.logic->ChangeLevel(LEVEL_MINI1);
    EXPECT_TRUE(level->scrollers.empty());
    EXPECT_EQ(level->endMessage, nullptr);
}

// Each source of a phase fires in the first frame of its phase when its
// countdown ran out before, then after every 2.5 s of play; time in the pause
// menu does not count.
TEST(CoinRain, EachPhaseSourceFiresAsItsPhaseBeginsThenEveryTwoAndAHalfSecondsOfPlay) {
    struct Case {
        const char* name;
        Phase phase;
        int perFiring;
        std::function<void(MiniLevel8&)> runOut;  // the phase's countdown(s), run out earlier
        float clockFrom;                          // the clock when the watch starts
    };
    const Case cases[] = {
        {"A, from the start of the next visit", Phase::A, 2,
         [](MiniLevel8& l) {
             // Left in phase B, where phase A's countdown ran out.
             l.roundClock = 40.0f;
             l.phaseTimerA = -1.0f;
         },
         60.0f},
        {"B", Phase::B, 5, [](MiniLevel8& l) { l.phaseTimerB = -4.0f; }, 45.3f},
        {"C", Phase::C, 3, [](MiniLevel8& l) { l.phaseTimerC = -0.1f; }, 30.3f},
        {"D, three lanes together", Phase::D, 15,
         [](MiniLevel8& l) { l.laneTimers = {-2.0f, -0.5f, 0.0f}; }, 15.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        MiniLevel8* level = EnterCoinRain(world);
        ASSERT_NE(level, nullptr);
        DisarmRain(*level);
        c.runOut(*level);
        RainWatch watch(world);
        if (c.phase == Phase::A) {
            // The countdowns outlive the visit: the next one opens with a pair.
            world.Tap(VK_F4);
            ASSERT_EQ(world.logic->currentLevel, level);
            ASSERT_FLOAT_EQ(level->roundClock, 60.0f);
        }
        SkipIntro(world);
        EXPECT_EQ(static_cast<int>(watch.New().size()), c.phase == Phase::A ? c.perFiring : 0);
        MoveBearsAside(*level);
        if (c.phase != Phase::A) level->roundClock = c.clockFrom;

        // Frames of play (the clock ran) before each firing; in phase A the
        // opening pair came before the skip frame's play.
        std::vector<int> firings;
        if (c.phase == Phase::A) firings.push_back(-1);
        bool firstFrameOfPhase = true;
        int playFrames = 0;
        const auto stepAndWatch = [&] {
            // The rain looks at the clock before play moves it on.
            const float clock = level->roundClock;
            world.Step();
            const std::vector<Drop> drops = watch.New();
            const bool inPhase = MiniLevel8::PhaseAt(clock) == c.phase;
            if (inPhase && firstFrameOfPhase && c.phase != Phase::A) {
                EXPECT_EQ(static_cast<int>(drops.size()), c.perFiring) << "fires as the phase begins";
            }
            if (inPhase) firstFrameOfPhase = false;
            if (!drops.empty()) {
                EXPECT_TRUE(inPhase);
                EXPECT_EQ(static_cast<int>(drops.size()), c.perFiring);
                firings.push_back(playFrames);
            }
            if (level->roundClock != clock) ++playFrames;
        };
        bool pausedOnce = false;
        for (int frame = 0; frame < 600 && firings.size() < 3; ++frame) {
            if (firings.size() == 2 && !pausedOnce && playFrames - firings[1] == 20) {
                // A second in the pause menu, between two firings.
                pausedOnce = true;
                world.keys.Press(VK_ESCAPE);
                stepAndWatch();
                world.keys.Release(VK_ESCAPE);
                const float frozen = level->roundClock;
                for (int i = 0; i < 60; ++i) stepAndWatch();
                EXPECT_EQ(level->roundClock, frozen);
                world.keys.Press(VK_ESCAPE);
                stepAndWatch();
                world.keys.Release(VK_ESCAPE);
            }
            stepAndWatch();
        }
        EXPECT_TRUE(pausedOnce);
        ASSERT_EQ(firings.size(), 3u);
        for (std::size_t i = 1; i < firings.size(); ++i) {
            EXPECT_GE(firings[i] - firings[i - 1], kFramesPerSource - 1);
            EXPECT_LE(firings[i] - firings[i - 1], kFramesPerSource + 1);
        }
    }
}

// Many firings of each pattern: where things fall, how fast, and what they are.
TEST(CoinRain, PatternsFallWhereAndAsFastAsTheirTableSays) {
    struct Case {
        const char* name;
        float clock;
        std::function<void(MiniLevel8&)> arm;
        std::function<void(const std::vector<Drop>&, std::set<std::string>&)> check;
        std::set<std::string> mustSee;  // variants the random choices must all reach
    };
    const auto sameLane = [](const std::vector<Drop>& d) {
        for (const Drop& x : d)
            if (x.at.x != d.front().at.x) return false;
        return true;
    };
    const auto laneOf = [](float x) {
        for (int i = 0; i < 3; ++i)
            if (x == kLaneX[i]) return i;
        return -1;
    };
    const Case cases[] = {
        {"pair", 50.0f, [](MiniLevel8& l) { l.phaseTimerA = 0.0f; },
         [&](const std::vector<Drop>& d, std::set<std::string>& seen) {
             ASSERT_EQ(d.size(), 2u);
             EXPECT_TRUE(sameLane(d));
             ASSERT_NE(laneOf(d[0].at.x), -1);
             seen.insert("lane " + std::to_string(laneOf(d[0].at.x)));
             EXPECT_EQ(d[0].at.y, -12.0f);
             EXPECT_EQ(d[1].at.y, -16.0f);
             for (const Drop& x : d) {
                 EXPECT_EQ(x.speed, 12.0f);
                 seen.insert(x.snowball ? "snowball" : "coin");
             }
         },
         {"lane 0", "lane 1", "lane 2", "snowball", "coin"}},
        {"diagonal", 40.0f, [](MiniLevel8& l) { l.phaseTimerB = 0.0f; },
         [](const std::vector<Drop>& d, std::set<std::string>& seen) {
             const Vec2 diagonals[2][5] = {
                 {{-3.1f, -12.0f}, {-2.2f, -16.0f}, {-1.4f, -19.0f}, {-0.4f, -22.0f}, {0.5f, -25.0f}},
                 {{0.5f, -12.0f}, {-0.4f, -16.0f}, {-1.4f, -19.0f}, {-2.2f, -22.0f}, {-3.1f, -25.0f}}};
             ASSERT_EQ(d.size(), 5u);
             const int which = d[0].at.x < 0.0f ? 0 : 1;
             seen.insert("diagonal " + std::to_string(which));
             for (int i = 0; i < 5; ++i) {
                 EXPECT_EQ(d[i].at.x, diagonals[which][i].x);
                 EXPECT_EQ(d[i].at.y, diagonals[which][i].y);
                 EXPECT_EQ(d[i].speed, 12.0f);
                 seen.insert(d[i].snowball ? "snowball" : "coin");
             }
         },
         {"diagonal 0", "diagonal 1", "snowball", "coin"}},
        {"row", 20.0f, [](MiniLevel8& l) { l.phaseTimerC = 0.0f; },
         [&](const std::vector<Drop>& d, std::set<std::string>& seen) {
             ASSERT_EQ(d.size(), 3u);
             int coins = 0;
             for (int i = 0; i < 3; ++i) {
                 EXPECT_EQ(d[i].at.x, kLaneX[i]);
                 EXPECT_EQ(d[i].at.y, -12.0f);
                 EXPECT_EQ(d[i].speed, 12.0f);
                 if (!d[i].snowball) {
                     ++coins;
                     seen.insert("coin in lane " + std::to_string(i));
                 }
             }
             EXPECT_LE(coins, 1) << "a row never holds two coins";
             seen.insert(std::to_string(coins) + " coins");
         },
         {"coin in lane 0", "coin in lane 1", "coin in lane 2", "0 coins", "1 coins"}},
        {"column", 10.0f, [](MiniLevel8& l) { l.laneTimers = {0.0f, 1000.0f, 1000.0f}; },
         [&](const std::vector<Drop>& d, std::set<std::string>& seen) {
             ASSERT_EQ(d.size(), 5u);
             EXPECT_TRUE(sameLane(d));
             EXPECT_EQ(d[0].at.x, kLaneX[0]);
             const float ys[] = {-12.0f, -15.0f, -18.0f, -21.0f, -24.0f};
             int snowballs = 0;
             for (int i = 0; i < 5; ++i) {
                 EXPECT_EQ(d[i].at.y, ys[i]);
                 EXPECT_EQ(d[i].speed, d[0].speed);
                 snowballs += d[i].snowball ? 1 : 0;
             }
             if (d[0].speed == 9.0f) {
                 EXPECT_EQ(snowballs, 5) << "a column at 9 units/s is all snow";
                 seen.insert("snow");
             } else {
                 EXPECT_EQ(d[0].speed, 12.0f);
                 seen.insert(snowballs == 0 ? "coins" : "mixed");
             }
         },
         {"snow", "coins", "mixed"}},
        {"side pair", 50.0f, [](MiniLevel8& l) { l.sideTimer = 0.0f; },
         [](const std::vector<Drop>& d, std::set<std::string>& seen) {
             ASSERT_EQ(d.size(), 2u);
             EXPECT_EQ(d[0].at.x, 3.1f);
             EXPECT_EQ(d[1].at.x, -4.9f);
             for (const Drop& x : d) {
                 EXPECT_EQ(x.at.y, -11.0f);
                 EXPECT_EQ(x.speed, 5.0f);
                 EXPECT_TRUE(x.snowball);
             }
             seen.insert("side");
         },
         {"side"}},
    };
    std::srand(17);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world;
        MiniLevel8* level = EnterCoinRain(world);
        ASSERT_NE(level, nullptr);
        SkipIntro(world);
        MoveBearsAside(*level);
        RainWatch watch(world);
        std::set<std::string> seen;
        for (int firing = 0; firing < 120; ++firing) {
            DisarmRain(*level);
            c.arm(*level);
            level->roundClock = c.clock;
            world.Step();
            c.check(watch.New(), seen);
        }
        for (const std::string& variant : c.mustSee) EXPECT_TRUE(seen.count(variant)) << variant;
    }
}

TEST(CoinRain, ClockTextShowsWholeSecondsCutTowardZero) {
    TestWorld world;
    MiniLevel8* level = EnterCoinRain(world);
    ASSERT_NE(level, nullptr);
    SkipIntro(world);
    world.Tap(VK_ESCAPE);  // the clock stands still in the pause menu
    struct Case {
        float clock;
        const char* text;
    };
    for (const Case& c : {Case{60.0f, "60"}, Case{59.99f, "59"}, Case{10.0f, "10"}, Case{9.999f, "9"},
                          Case{1.0f, "1"}, Case{0.4f, "0"}}) {
        level->roundClock = c.clock;
        world.Step();
        EXPECT_EQ(ClockText(world), c.text) << c.clock;
        EXPECT_FLOAT_EQ(level->roundClock, c.clock);
    }
    // The text stands on its plate, beside the score plate, not over it.
    const Transform* plate = nullptr;
    const Transform* scores = nullptr;
    for (GameObject* object : level->objects) {
        if (object && object->name == "clockPlate") plate = object->Get<Transform>(CT_TRANSFORM);
        if (object && object->name == "roundScorePlate") scores = object->Get<Transform>(CT_TRANSFORM);
    }
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(scores, nullptr);
    const Vec2 text = MiniLevel8::kClockText;
    EXPECT_GT(text.x, plate->position.x - plate->scale.x);
    EXPECT_LT(text.x + 1.2f, plate->position.x + plate->scale.x) << "room for two digits";
    EXPECT_NEAR(text.y, plate->position.y, 0.2f);
    EXPECT_LE(plate->position.x + plate->scale.x, scores->position.x - scores->scale.x);
}

TEST(CoinRain, EndLeavesThreeSecondsAndStartsTheLastSecondsPulse) {
    TestWorld world;
    MiniLevel8* level = EnterCoinRain(world);
    ASSERT_NE(level, nullptr);
    SkipIntro(world);
    MoveBearsAside(*level);
    world.StepSeconds(2.0f);
    EXPECT_EQ(world.EffectPlays("FXLastSecs"), 0);
    EXPECT_FLOAT_EQ(SpriteOf(level->endMessage)->material.transparency, 0.0f);

    world.Tap(VK_END);
    EXPECT_NEAR(level->roundClock, 3.0f, 2.5f * TestWorld::kFrame);
    // The message fades in over a second, out over the next, and in again;
    // the warning sounds once a second.
    struct Moment {
        float at;  // seconds after End
        float alphaMin, alphaMax;
        int sounds;
    };
    const Moment moments[] = {
        {0.5f, 0.4f, 0.6f, 0}, {0.95f, 0.85f, 1.0f, 0}, {1.5f, 0.4f, 0.6f, 1}, {2.5f, 0.4f, 0.6f, 2},
    };
    float now = 2.0f * TestWorld::kFrame;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        world.StepSeconds(m.at - now);
        now = m.at;
        const float alpha = SpriteOf(level->endMessage)->material.transparency;
        EXPECT_GE(alpha, m.alphaMin);
        EXPECT_LE(alpha, m.alphaMax);
        EXPECT_EQ(world.EffectPlays("FXLastSecs"), m.sounds);
    }
}

TEST(CoinRain, TimeUpGoesToTheHigherScoreAndATiePlaysFifteenSecondsMore) {
    struct Case {
        int p1, p2;
        int winner;
    };
    for (const Case& c : {Case{3, 1, PLAYER1}, Case{0, 2, PLAYER2}, Case{4, 4, kNoWinner}}) {
        SCOPED_TRACE(testing::Message() << c.p1 << " : " << c.p2);
        TestWorld world;
        MiniLevel8* level = EnterCoinRain(world);
        ASSERT_NE(level, nullptr);
        SkipIntro(world);
        MoveBearsAside(*level);
        world.Tap(VK_END);
        SetScores(*level, c.p1, c.p2);
        for (int frame = 0; frame < 4 * 60 && level->roundClock > 0.0f && level->roundClock <= 3.0f; ++frame)
            world.Step();

        if (c.winner != kNoWinner) {
            // The clock stays at exactly 0 while the round end plays.
            EXPECT_EQ(level->roundWinner, c.winner);
            EXPECT_EQ(level->roundClock, 0.0f);
            world.Step(160);
            EXPECT_EQ(level->roundClock, 0.0f);
            EXPECT_EQ(world.EffectPlays("FXOvertime"), 0);
            ASSERT_TRUE(world.logic->roundEnd.active);
            EXPECT_EQ(world.logic->roundEnd.winner, c.winner);
            continue;
        }
        // A tie, every time: the clock is put back to 0 in the frame of the
        // tie, so the next frame finds the tie again and keeps the 15 s.
        for (int tie = 1; tie <= 2; ++tie) {
            SCOPED_TRACE(tie);
            EXPECT_EQ(world.EffectPlays("FXOvertime"), 2 * tie - 1);
            EXPECT_EQ(level->roundClock, 0.0f);
            world.Step();
            EXPECT_EQ(world.EffectPlays("FXOvertime"), 2 * tie);
            EXPECT_NEAR(level->roundClock, 15.0f, 1.5f * TestWorld::kFrame);
            world.Step(10);
            EXPECT_EQ(world.EffectPlays("FXOvertime"), 2 * tie);
            EXPECT_EQ(level->roundWinner, kNoWinner);
            EXPECT_EQ(MiniLevel8::PhaseAt(level->roundClock), Phase::D) << "overtime rains as the last phase";
            SetScores(*level, c.p1, c.p2);
            for (int frame = 0; frame < 16 * 60 && level->roundClock > 0.0f; ++frame) {
                world.Step();
                SetScores(*level, c.p1, c.p2);
            }
        }
        EXPECT_FALSE(world.logic->roundEnd.active);
    }
}

}  // namespace
