/*
 * Keeps the last eight render times in a ring and derives the present moment from the second
 * largest of them. PresentAt turns that moment into a clock time, pushed later when the previous
 * presentation was late.
 */
#include "graphics/PresentBeat.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace TovaskEngine {

void PresentBeat::Record(double renderSeconds) {
    if (!std::isfinite(renderSeconds)) return;
    recent[next] = renderSeconds;
    next = (next + 1) % kRecent;
    std::array<double, kRecent> sorted = recent;
    std::partial_sort(sorted.begin(), sorted.begin() + 2, sorted.end(), std::greater<double>());
    // Rises at once to the second slowest plus kMargin but falls only kFall per frame; slots not
    // yet filled hold 0.
    moment = std::clamp(std::max(moment - kFall, sorted[1] + kMargin), kEarliest, kLatest);
}

double PresentBeat::PresentAt(double started, double lastPresented) const {
    const double onBeat = started + moment;
    if (lastPresented < 0.0) return onBeat;
    // Example: last 10.000, started 10.010, moment 0.004 gives onBeat 10.014 and afterLast
    // min(10.016467, 10.025), so 10.016467 wins.
    const double afterLast = std::min(lastPresented + kFramePeriod - kCatchUp, started + kLongestHold);
    return std::max(onBeat, afterLast);
}

}  // namespace TovaskEngine
