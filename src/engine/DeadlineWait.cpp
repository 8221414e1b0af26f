/*
 * Sleeps until a point before the deadline, measures how late that sleep woke, then spins on the
 * counter to the deadline. Each measurement updates the stretch used by later waits.
 */
#include "engine/DeadlineWait.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Ticks.h"

namespace TovaskEngine {

void DeadlineWait::Until(platform::TickSource& clock, std::int64_t deadline, std::int64_t now) {
    const double frequency = static_cast<double>(clock.Frequency());
    if (frequency <= 0.0) return;
    // Example: a stretch of 0.001 s at 10,000,000 ticks per second wakes 10,000 ticks early; ceil
    // rounds a part tick toward waking earlier.
    const std::int64_t wakeAt = deadline - static_cast<std::int64_t>(std::ceil(spin * frequency));
    if (now < wakeAt) {
        clock.SleepUntil(wakeAt);
        now = clock.Counter();
        RecordWakeUp(static_cast<double>(now - wakeAt) / frequency);
    }
    while (now < deadline) now = clock.Counter();
}

void DeadlineWait::RecordWakeUp(double lateSeconds) {
    if (!std::isfinite(lateSeconds)) return;
    lateness[next] = std::clamp(lateSeconds, 0.0, kMaxSpin);
    next = (next + 1) % kWindow;
    recorded = std::min(recorded + 1, kWindow);
    // The stretch covers every recent wake-up but the latest few.
    std::array<double, kWindow> sorted = lateness;
    const auto end = sorted.begin() + static_cast<std::ptrdiff_t>(recorded);
    std::sort(sorted.begin(), end, std::greater<double>());
    // Sorted latest first, index 3 is the fourth-latest wake-up; with three or fewer recorded, the
    // latest one sets the stretch.
    spin = recorded > kAllowedLate ? sorted[kAllowedLate] : sorted[0];
}

}  // namespace TovaskEngine
