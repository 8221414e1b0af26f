// The moment of its frame at which a rendered frame is presented: just after
// the slowest recent frame, coming back only slowly after a slow one, and
// never so late that the rest of the frame no longer fits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/PresentBeat.h"

using namespace TovaskEngine;

namespace {

TEST(PresentBeat, FollowsTheSlowestRecentFrameWithinItsBounds) {
    PresentBeat beat;
    EXPECT_DOUBLE_EQ(beat.Moment(), PresentBeat::kEarliest);

    // Frames of 6 to 7 ms: held until just after 7 ms, every one of them.
    for (int frame = 0; frame < 120; ++frame) beat.Record(frame % 2 == 0 ? 0.006 : 0.007);
    EXPECT_NEAR(beat.Moment(), 0.007 + PresentBeat::kMargin, 1e-9);

    // One slow frame moves the moment at once...
    beat.Record(0.009);
    EXPECT_NEAR(beat.Moment(), 0.009 + PresentBeat::kMargin, 1e-9);
    // ...and it comes back by no more than a twentieth of a millisecond a frame.
    double before = beat.Moment();
    for (int frame = 0; frame < 10; ++frame) {
        beat.Record(0.006);
        EXPECT_NEAR(before - beat.Moment(), PresentBeat::kFall, 1e-12);
        before = beat.Moment();
    }
    for (int frame = 0; frame < 200; ++frame) beat.Record(0.006);
    EXPECT_NEAR(beat.Moment(), 0.006 + PresentBeat::kMargin, 1e-9);

    // A frame slower than the latest moment leaves the rest of the frame its time.
    beat.Record(0.030);
    EXPECT_DOUBLE_EQ(beat.Moment(), PresentBeat::kLatest);
    // Very fast frames are still held a little, and nonsense is ignored.
    for (int frame = 0; frame < 400; ++frame) beat.Record(0.0);
    EXPECT_DOUBLE_EQ(beat.Moment(), PresentBeat::kEarliest);
    beat.Record(std::numeric_limits<double>::quiet_NaN());
    beat.Record(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(beat.Moment(), PresentBeat::kEarliest);
}

}  // namespace
