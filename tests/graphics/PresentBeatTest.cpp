// The moment of its frame at which a rendered frame is presented: just after
// the slower recent frames, coming back only slowly after slow ones, never so
// late that the rest of the frame no longer fits, and never early after a
// frame that was late.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "graphics/PresentBeat.h"

using namespace TovaskEngine;

namespace {

TEST(PresentBeat, FollowsTheSlowerRecentFramesWithinItsBounds) {
    PresentBeat beat;
    EXPECT_DOUBLE_EQ(beat.Moment(), PresentBeat::kEarliest);

    // Frames of 6 to 7 ms: held until just after 7 ms, every one of them.
    for (int frame = 0; frame < 120; ++frame) beat.Record(frame % 2 == 0 ? 0.006 : 0.007);
    EXPECT_NEAR(beat.Moment(), 0.007 + PresentBeat::kMargin, 1e-9);

    // One slow frame alone (a preemption) does not move the moment...
    beat.Record(0.009);
    EXPECT_NEAR(beat.Moment(), 0.007 + PresentBeat::kMargin, 1e-9);
    // ...a second one among the recent frames does, at once...
    beat.Record(0.006);
    beat.Record(0.0095);
    EXPECT_NEAR(beat.Moment(), 0.009 + PresentBeat::kMargin, 1e-9);
    // ...and once both are out of the window it comes back by no more than a
    // twentieth of a millisecond a frame.
    for (std::size_t frame = 0; frame < PresentBeat::kRecent; ++frame) beat.Record(0.006);
    double before = beat.Moment();
    for (int frame = 0; frame < 10; ++frame) {
        beat.Record(0.006);
        EXPECT_NEAR(before - beat.Moment(), PresentBeat::kFall, 1e-12);
        before = beat.Moment();
    }
    for (int frame = 0; frame < 200; ++frame) beat.Record(0.006);
    EXPECT_NEAR(beat.Moment(), 0.006 + PresentBeat::kMargin, 1e-9);

    // Frames slower than the latest moment leave the rest of the frame its time.
    beat.Record(0.030);
    beat.Record(0.030);
    EXPECT_DOUBLE_EQ(beat.Moment(), PresentBeat::kLatest);
    // Very fast frames are still held a little, and nonsense is ignored.
    for (int frame = 0; frame < 400; ++frame) beat.Record(0.0);
    EXPECT_DOUBLE_EQ(beat.Moment(), PresentBeat::kEarliest);
    beat.Record(std::numeric_limits<double>::quiet_NaN());
    beat.Record(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(beat.Moment(), PresentBeat::kEarliest);
}

// Frames start a sixtieth of a second apart and render in the same time,
// except one that is preempted and presented some milliseconds after its
// moment. Without the anchor on the last presentation the next frame would
// come that much early: a late and an early interval, both missing the 2 ms
// window. A slow scene presents late in its frame already; there the frame
// after the late one must be allowed to wait past the moment by as much.
TEST(PresentBeat, AFrameAfterALateOneIsNotEarly) {
    struct Case {
        const char* what;
        double render;
        double late;
    };
    const Case cases[] = {
        {"a light scene, 5 ms late", 0.006, 0.005},
        {"a heavy scene, 4 ms late", 0.0105, 0.004},
    };
    for (const Case& c : cases) {
        PresentBeat beat;
        const double period = 1.0 / 60.0;
        double lastPresented = -1.0;
        std::vector<double> intervals;
        for (int frame = 0; frame < 80; ++frame) {
            const double started = 1.0 + frame * period;
            double presented = beat.PresentAt(started, lastPresented);
            beat.Record(frame == 40 ? c.render + 0.011 : c.render);
            presented = std::max(presented, started + c.render);
            if (frame == 40) presented = started + beat.Moment() + c.late;
            if (lastPresented >= 0.0) intervals.push_back(presented - lastPresented);
            lastPresented = presented;
        }
        int missed = 0;
        for (double interval : intervals) {
            if (std::fabs(interval - period) > 0.002) ++missed;
            EXPECT_GT(interval, period - 0.0005) << c.what;  // never early
        }
        EXPECT_EQ(missed, 1) << c.what;  // only the late frame itself
        // Back on the beat after it: the last frames are held to the moment.
        EXPECT_NEAR(lastPresented - (1.0 + 79 * period), beat.Moment(), 1e-9) << c.what;
    }
}

TEST(PresentBeat, CatchingUpNeverHoldsBeyondTheLongestHold) {
    PresentBeat beat;
    // The last frame went out very late, much later than this frame's start.
    const double started = 2.0;
    EXPECT_DOUBLE_EQ(beat.PresentAt(started, started + 0.010), started + PresentBeat::kLongestHold);
    // No frame yet: the moment alone.
    EXPECT_DOUBLE_EQ(beat.PresentAt(started, -1.0), started + beat.Moment());
}

}  // namespace
