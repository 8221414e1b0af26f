// Waiting for a deadline: asleep for the wait, spinning only for as long as
// recent wake-ups came late.
#include <gtest/gtest.h>

#include "engine/DeadlineWait.h"
#include "support/FakeTicks.h"

using namespace TovaskEngine;
using testing_support::FakeTicks;

namespace {

TEST(DeadlineWait, SpinsOnlyAsLongAsWakeUpsCameLate) {
    struct Case { const char* what; double oversleep; double spinAfter; };
    const Case cases[] = {
        {"prompt wake-ups: no spinning", 0.0, 0.0},
        {"half a millisecond late", 0.0005, 0.0005},
        {"preempted for 10 ms: spinning stops at its bound", 0.010, DeadlineWait::kMaxSpin},
    };
    for (const Case& c : cases) {
        FakeTicks clock(1'000'000, 1);  // every read moves it by one tick
        clock.oversleep = c.oversleep;
        DeadlineWait wait;
        std::int64_t lastLateness = 0;
        for (int frame = 0; frame < 40; ++frame) {
            clock.sleeps.clear();
            const std::int64_t deadline = clock.Now() + FakeTicks::kFrequency / 60;
            wait.Until(clock, deadline, clock.Counter());
            lastLateness = clock.Now() - deadline;
            EXPECT_GE(lastLateness, 0) << c.what;
            // Most of the wait is slept.
            ASSERT_EQ(clock.sleeps.size(), 1u) << c.what;
            EXPECT_GT(clock.sleeps[0], 1.0 / 60.0 - DeadlineWait::kMaxSpin - 0.0001) << c.what;
        }
        EXPECT_NEAR(wait.SpinSeconds(), c.spinAfter, 2.0 / FakeTicks::kFrequency) << c.what;
        // Once the stretch is learnt, a wake-up within it ends on time.
        if (c.oversleep <= DeadlineWait::kMaxSpin) {
            EXPECT_LE(lastLateness, 3) << c.what;
        }
    }
}

TEST(DeadlineWait, AFewLateWakeUpsAmongManyPromptOnesDoNotMakeItSpin) {
    DeadlineWait wait;
    for (int i = 0; i < 64; ++i) wait.RecordWakeUp(i % 16 == 0 ? 0.003 : 0.00005);
    EXPECT_NEAR(wait.SpinSeconds(), 0.00005, 1e-12);
    // Once most wake-ups come late, the stretch grows to cover them.
    for (int i = 0; i < 64; ++i) wait.RecordWakeUp(i % 2 == 0 ? 0.0008 : 0.0006);
    EXPECT_NEAR(wait.SpinSeconds(), 0.0008, 1e-12);
    wait.RecordWakeUp(-1.0);  // a clock that stepped back counts as prompt
    EXPECT_NEAR(wait.SpinSeconds(), 0.0008, 1e-12);
}

}  // namespace
