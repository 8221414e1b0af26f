// The time between presented frames, gathered over a level and summed up as
// the frame report prints it (PELLMIRE_FRAME_STATS=1): percentiles of the
// intervals and the share that came within 2 ms of a sixtieth of a second.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TovaskEngine {

struct IntervalSummary {
    std::size_t count = 0;
    double medianMs = 0.0;
    double p95Ms = 0.0;
    double p99Ms = 0.0;
    double onTimeShare = 0.0;  // 0..1, intervals within 16.7 +- 2 ms
};

// Nearest-rank percentiles; an empty list gives an all-zero summary.
IntervalSummary SummarizeIntervals(std::vector<double> seconds);

class PresentIntervals {
public:
    // A frame reached the screen at `seconds` (any steady clock). The first
    // frame after a Restart only starts the count.
    void Presented(double seconds);
    // Forget the frames so far, as when a level ends or a pause showed
    // nothing for a while.
    void Restart();
    IntervalSummary Summary() const { return SummarizeIntervals(intervals); }
    std::size_t Count() const { return intervals.size(); }
    // The report line of what was gathered under `label`, e.g.
    // "frame stats: level 3: 600 frames, median 16.7 ms, p95 17.1 ms, p99 18.0 ms, 99.2% within 16.7 +- 2 ms".
    std::string Line(const std::string& label) const;

private:
    std::vector<double> intervals;
    double last = -1.0;
};

}  // namespace TovaskEngine
