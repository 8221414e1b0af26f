// Monotonic tick source with a known frequency, in the shape of a
// high-resolution performance counter.
#pragma once

#include <cstdint>

namespace platform {

class TickSource {
public:
    virtual ~TickSource() = default;
    virtual std::int64_t Counter() = 0;    // current tick count
    virtual std::int64_t Frequency() = 0;  // ticks per second
    // Gives the processor away for about `seconds`; the platform may wake the
    // caller later than asked (never much earlier). A clock that cannot sleep
    // returns at once, and its callers wait by reading the counter.
    virtual void Sleep(double seconds) {}
    // Gives the processor away until the counter reads `counter` (at once if
    // it already does). An absolute deadline does not drift by the time spent
    // between reading the clock and going to sleep, nor by a preemption there.
    virtual void SleepUntil(std::int64_t counter) {
        const double frequency = static_cast<double>(Frequency());
        const std::int64_t now = Counter();
        if (frequency > 0.0 && counter > now) Sleep(static_cast<double>(counter - now) / frequency);
    }
};

// A clock that never moves, for runners that give the frame loop their own
// frame times (a replay, the headless match runner).
class StillTicks final : public TickSource {
public:
    std::int64_t Counter() override { return 0; }
    std::int64_t Frequency() override { return 1; }
};

// The process-wide clock of the running game: the monotonic clock in
// nanoseconds, which the system can also sleep against.
TickSource& SystemTicks();

}  // namespace platform
