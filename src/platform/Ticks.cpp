// The monotonic clock as the game's tick source. Counter and sleep use the
// same clock, so a deadline read from one is met by the other (the raw
// monotonic clock that SDL's performance counter reads cannot be slept on).
#include "platform/Ticks.h"

#include <sys/prctl.h>

#include <cerrno>
#include <ctime>

namespace platform {

namespace {
constexpr std::int64_t kNanosPerSecond = 1'000'000'000;

class MonotonicTicks final : public TickSource {
public:
    MonotonicTicks() {
        // The kernel may defer a sleeping thread's wake-up by its timer slack
        // (50 us by default) to batch wake-ups; a frame deadline wants the
        // moment itself. The slack belongs to the calling thread, and the
        // clock is first used by the main thread, which runs the frame loop.
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
    }
    std::int64_t Counter() override {
        timespec now{};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<std::int64_t>(now.tv_sec) * kNanosPerSecond + now.tv_nsec;
    }
    std::int64_t Frequency() override { return kNanosPerSecond; }
    void Sleep(double seconds) override {
        if (seconds > 0.0) SleepUntil(Counter() + static_cast<std::int64_t>(seconds * kNanosPerSecond));
    }
    void SleepUntil(std::int64_t counter) override {
        timespec deadline{};
        deadline.tv_sec = static_cast<time_t>(counter / kNanosPerSecond);
        deadline.tv_nsec = static_cast<long>(counter % kNanosPerSecond);
        // A signal interrupts the sleep; the deadline stays the same.
        while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
        }
    }
};
}  // namespace

TickSource& SystemTicks() {
    static MonotonicTicks ticks;
    return ticks;
}

}  // namespace platform
