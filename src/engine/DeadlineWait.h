// Waiting for a moment on the tick source without keeping a core busy. The
// wait sleeps to an absolute deadline; it reads the clock in a loop only for
// a last stretch as long as the recent wake-ups were late, so on a system
// that wakes sleepers on time it spins (almost) not at all, and where wake-ups
// come late it spins just enough to still end on time.
#pragma once

#include <array>
#include <cstdint>

namespace platform { class TickSource; }

namespace TovaskEngine {

class DeadlineWait {
public:
    // The last stretch is never longer than this: a wake-up later than that
    // is a preemption, which spinning would not have avoided either.
    static constexpr double kMaxSpin = 0.0015;
    // How many recent wake-ups the stretch is chosen from.
    static constexpr std::size_t kWindow = 32;
    // Of those, how many may be later than the stretch (about one in ten).
    static constexpr std::size_t kAllowedLate = 3;

    // Returns once `clock` reads `deadline` or later; `now` is a reading the
    // caller has just taken.
    void Until(platform::TickSource& clock, std::int64_t deadline, std::int64_t now);

    // Seconds before a deadline at which the sleep ends.
    double SpinSeconds() const { return spin; }
    // How late a sleep woke, in seconds after the moment it was asked for.
    void RecordWakeUp(double lateSeconds);

private:
    std::array<double, kWindow> lateness{};
    std::size_t next = 0;
    std::size_t recorded = 0;
    double spin = 0.0;
};

}  // namespace TovaskEngine
