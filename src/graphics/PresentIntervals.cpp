/*
 * Turns presentation timestamps into intervals and sums them up. Presented stores the gap since
 * the previous timestamp, and Restart clears both the gaps and that timestamp. SummarizeIntervals
 * sorts a copy, takes nearest-rank percentiles and counts near-1/60 s intervals, and Line formats
 * that summary into one report line.
 */
#include "graphics/PresentIntervals.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace TovaskEngine {

namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr double kTolerance = 0.002;

// Needs a non-empty sorted list; the rank is ceil(p·n), clamped to 1..n and 1-based. With n = 10,
// p 0.95 gives rank 10 (sorted[9]) and p 0.5 gives rank 5, the lower middle.
double Percentile(const std::vector<double>& sorted, double p) {
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}
}  // namespace

IntervalSummary SummarizeIntervals(std::vector<double> seconds) {
    IntervalSummary summary;
    if (seconds.empty()) return summary;
    std::sort(seconds.begin(), seconds.end());
    summary.count = seconds.size();
    summary.medianMs = Percentile(seconds, 0.5) * 1000.0;
    summary.p95Ms = Percentile(seconds, 0.95) * 1000.0;
    summary.p99Ms = Percentile(seconds, 0.99) * 1000.0;
    // On time means |s − 1/60| ≤ 0.002, that is 14.7 to 18.7 ms.
    const auto onTime = std::count_if(seconds.begin(), seconds.end(),
                                      [](double s) { return std::fabs(s - kFrame) <= kTolerance; });
    summary.onTimeShare = static_cast<double>(onTime) / static_cast<double>(seconds.size());
    return summary;
}

void PresentIntervals::Presented(double seconds) {
    // A negative `last` marks that no frame has been seen yet, so the first call stores no
    // interval.
    if (last >= 0.0) intervals.push_back(seconds - last);
    last = seconds;
}

void PresentIntervals::Restart() {
    intervals.clear();
    last = -1.0;
}

std::string PresentIntervals::Line(const std::string& label) const {
    const IntervalSummary s = Summary();
    char line[256];
    // snprintf cuts the line to 255 characters when the label is long.
    std::snprintf(line, sizeof line,
                  "frame stats: %s: %zu frames, median %.1f ms, p95 %.1f ms, p99 %.1f ms, %.1f%% within 16.7 +- 2 ms",
                  label.c_str(), s.count, s.medianMs, s.p95Ms, s.p99Ms, s.onTimeShare * 100.0);
    return line;
}

}  // namespace TovaskEngine
