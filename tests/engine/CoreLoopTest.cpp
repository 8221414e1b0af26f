// The frame loop's timing rules, driven by a scripted clock.
#include <gtest/gtest.h>

#include "engine/Core.h"
#include "engine/KeyboardState.h"
#include "support/FakeTicks.h"
#include "support/RecordingSystem.h"
#include "support/ScriptedKeys.h"

using namespace TovaskEngine;
using testing_support::FakeTicks;
using testing_support::RecordingSystem;

namespace {

constexpr double kTick = 1.0 / FakeTicks::kFrequency;

// Owns a core with recording systems and undoes global state afterwards.
struct LoopFixture : ::testing::Test {
    FakeTicks ticks;
    CoreEngine core{ticks};
    std::vector<RecordingSystem*> systems;
    std::vector<std::int64_t> updateTimes;  // counter value at each update of system 0

    RecordingSystem* Add(const std::string& name) {
        auto* s = new RecordingSystem(name);
        systems.push_back(s);
        core.AddSystem(s);
        return s;
    }
    void QuitAfter(RecordingSystem* s, int updates, std::function<void(int)> extra = {}) {
        s->onUpdate = [this, updates, extra](int n) {
            updateTimes.push_back(ticks.Now());
            if (extra) extra(n);
            if (n == updates) {
                MessageQuit quit;
                core.BroadcastMessage(quit);
            }
        };
    }
    void TearDown() override { core.DestroySystems(); }
};

TEST_F(LoopFixture, EveryUpdateGetsAFrameTimeBetweenOneSixtiethAndOneThirtiethSecond) {
    RecordingSystem* s = Add("a");
    QuitAfter(s, 20, [this](int n) { ticks.Advance(0.002 * (n % 8)); });  // uneven work, all under a frame
    core.GameLoop();
    ASSERT_EQ(s->updates.size(), 20u);
    for (float dt : s->updates) {
        EXPECT_GE(dt, static_cast<float>(1.0 / 60.0) - 1e-6f);
        EXPECT_LT(dt, static_cast<float>(1.0 / 30.0));
    }
}

TEST_F(LoopFixture, FirstIterationNeverUpdates) {
    // The first measurement runs from counter value 0 and is dropped; the
    // first update therefore comes a full frame after the loop started.
    RecordingSystem* s = Add("a");
    const std::int64_t start = ticks.Now();
    QuitAfter(s, 1);
    core.GameLoop();
    ASSERT_EQ(updateTimes.size(), 1u);
    EXPECT_GE((updateTimes[0] - start) * kTick, 1.0 / 60.0);
    EXPECT_NEAR(s->updates[0], 1.0 / 60.0, 0.001);
}

TEST_F(LoopFixture, SlowFrameCostsExactlyOneSkippedIteration) {
    RecordingSystem* s = Add("a");
    QuitAfter(s, 3, [this](int n) {
        if (n == 2) ticks.Advance(0.05);  // three frames' worth of work
    });
    core.GameLoop();
    ASSERT_EQ(s->updates.size(), 3u);
    // The iteration after the slow one measures 0.05 s and updates nothing;
    // the one after that waits a normal frame from there and updates.
    const double gap = (updateTimes[2] - updateTimes[1]) * kTick;
    EXPECT_NEAR(gap, 0.05 + 1.0 / 60.0, 0.001);
    EXPECT_NEAR(s->updates[2], 1.0 / 60.0, 0.001);
}

TEST_F(LoopFixture, CounterRunningBackwardsCountsAsZero) {
    RecordingSystem* s = Add("a");
    std::int64_t jumpedTo = 0;
    QuitAfter(s, 2, [&](int n) {
        if (n == 1) {
            jumpedTo = ticks.Now() - 5'000'000;
            ticks.JumpTo(jumpedTo);
        }
    });
    core.GameLoop();
    ASSERT_EQ(s->updates.size(), 2u);
    // A negative difference would have had to be waited off first.
    EXPECT_LT((updateTimes[1] - jumpedTo) * kTick, 2.0 / 60.0);
    EXPECT_NEAR(s->updates[1], 1.0 / 60.0, 0.001);
}

TEST_F(LoopFixture, QuitMidFrameLetsTheRemainingSystemsUpdate) {
    RecordingSystem* first = Add("first");
    RecordingSystem* second = Add("second");
    RecordingSystem* third = Add("third");
    QuitAfter(first, 1);
    core.GameLoop();
    EXPECT_EQ(first->updates.size(), 1u);
    EXPECT_EQ(second->updates.size(), 1u);
    EXPECT_EQ(third->updates.size(), 1u);
    // Every system, the quitting one included, received the quit.
    for (RecordingSystem* s : {first, second, third}) {
        ASSERT_EQ(s->messages.size(), 1u);
        EXPECT_EQ(s->messages[0].id, MSG_QUIT);
    }
}

TEST_F(LoopFixture, CharacterKeyRelabelledAsQuitStopsTheLoop) {
    RecordingSystem* s = Add("a");
    s->onUpdate = [this](int n) {
        MessageCharacterKey key(27, n == 2 ? MSG_QUIT : MSG_CHARACTER_KEY);
        core.BroadcastMessage(key);
    };
    core.GameLoop();
    EXPECT_EQ(s->updates.size(), 2u);
}

TEST(CoreEngine, DestroysSystemsInReverseRegistrationOrderAndInitializesInOrder) {
    FakeTicks ticks;
    std::vector<std::string> log;
    {
        CoreEngine core(ticks);
        for (const char* name : {"Windows", "Graphics", "Factory", "Physics"})
            core.AddSystem(new RecordingSystem(name, &log));
        core.AddSystem(nullptr);  // a system that failed to exist is skipped
        core.DestroySystems();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"Physics", "Factory", "Graphics", "Windows"}));
}

TEST_F(LoopFixture, KeySnapshotChangesOnlyBetweenUpdatedFrames) {
    testing_support::ScriptedKeys keys;
    Keyboard().SetSource(&keys);
    std::vector<std::string> seen;
    RecordingSystem* s = Add("a");
    QuitAfter(s, 6, [&](int n) {
        const KeyboardState& kb = Keyboard();
        std::string state;
        if (kb.IsKeyTriggered('W')) state += "T";
        if (kb.IsKeyDown('W')) state += "D";
        if (kb.IsKeyReleased('W')) state += "R";
        if (kb.IsKeyDown(' ')) state += "S";
        seen.push_back(state);
        if (n == 1) keys.Press('W');
        if (n == 3) keys.Release('W');
        if (n == 4) {  // a tap that starts and ends between two snapshots
            keys.Press(' ');
            keys.Release(' ');
        }
    });
    core.GameLoop();
    Keyboard().SetSource(nullptr);
    Keyboard().Update();
    Keyboard().Update();
    EXPECT_EQ(seen, (std::vector<std::string>{"", "TD", "D", "R", "", ""}));
}

}  // namespace

TEST_F(LoopFixture, TheWaitSleepsThroughMostOfTheFrameAndStillEndsOnTime) {
    struct Case { const char* what; double oversleep; double work; };
    const Case cases[] = {
        {"prompt wake-ups", 0.0, 0.004},
        {"wake-ups a millisecond late", 0.001, 0.004},
        {"no work at all", 0.0005, 0.0},
    };
    for (const Case& c : cases) {
        FakeTicks clock;
        clock.oversleep = c.oversleep;
        CoreEngine loop{clock};
        auto* s = new RecordingSystem("a");
        s->onUpdate = [&](int n) {
            clock.Advance(c.work);
            if (n == 10) {
                MessageQuit quit;
                loop.BroadcastMessage(quit);
            }
        };
        loop.AddSystem(s);
        loop.GameLoop();
        ASSERT_EQ(s->updates.size(), 10u) << c.what;
        // Frames stay a sixtieth of a second long: the last stretch is spun.
        for (std::size_t i = 1; i < s->updates.size(); ++i) EXPECT_NEAR(s->updates[i], 1.0 / 60.0, 0.0002) << c.what;
        // Most of every frame's wait was slept, not spun.
        ASSERT_GE(clock.sleeps.size(), 9u) << c.what;
        for (double slept : clock.sleeps) EXPECT_GT(slept, 1.0 / 60.0 - c.work - 0.004) << c.what;
        loop.DestroySystems();
    }
}
