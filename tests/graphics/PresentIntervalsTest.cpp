// The frame report's summary of the intervals between presented frames.
#include <gtest/gtest.h>

#include "graphics/PresentIntervals.h"

using namespace TovaskEngine;

namespace {

TEST(PresentIntervals, SummarisesPercentilesAndTheShareOnTime) {
    PresentIntervals intervals;
    EXPECT_EQ(intervals.Summary().count, 0u);  // nothing presented: all zero, no crash
    double t = 10.0;
    intervals.Presented(t);  // the first frame only starts the count
    // 96 frames on time, 2 late (20 ms), 2 early (13 ms).
    for (int i = 0; i < 100; ++i) {
        const double interval = i < 96 ? 1.0 / 60.0 : (i < 98 ? 0.020 : 0.013);
        t += interval;
        intervals.Presented(t);
    }
    const IntervalSummary s = intervals.Summary();
    EXPECT_EQ(s.count, 100u);
    EXPECT_NEAR(s.medianMs, 16.667, 0.01);
    EXPECT_NEAR(s.p95Ms, 16.667, 0.01);
    EXPECT_NEAR(s.p99Ms, 20.0, 0.01);
    EXPECT_NEAR(s.onTimeShare, 0.96, 1e-9);
    EXPECT_EQ(intervals.Line("level 3"),
              "frame stats: level 3: 100 frames, median 16.7 ms, p95 16.7 ms, p99 20.0 ms, 96.0% within 16.7 +- 2 ms");

    // A new level starts a new count; its first frame is not an interval.
    intervals.Restart();
    intervals.Presented(50.0);
    EXPECT_EQ(intervals.Count(), 0u);
    intervals.Presented(50.0 + 0.0186);  // just under 2 ms off counts as on time
    EXPECT_NEAR(intervals.Summary().onTimeShare, 1.0, 1e-9);
}

}  // namespace
