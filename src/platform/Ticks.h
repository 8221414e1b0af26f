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
};

// The process-wide clock of the running game (SDL's performance counter).
TickSource& SystemTicks();

}  // namespace platform
