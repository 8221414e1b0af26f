// A scripted clock for driving the frame loop without real time.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Ticks.h"

namespace testing_support {

// Every read of the counter advances it by `step` ticks, so busy waits end;
// tests move it further to simulate slow work.
class FakeTicks : public platform::TickSource {
public:
    static constexpr std::int64_t kFrequency = 60000;  // 1/60 s = 1000 ticks

    explicit FakeTicks(std::int64_t start = 1'000'000'000, std::int64_t step_ = 10) : now(start), step(step_) {}

    std::int64_t Counter() override {
        const std::int64_t value = now;
        now += step;
        return value;
    }
    std::int64_t Frequency() override { return kFrequency; }
    // Sleeping moves the clock on by the time asked for plus `oversleep`.
    void Sleep(double seconds) override {
        sleeps.push_back(seconds);
        Advance(seconds + oversleep);
    }

    // Sleeping to a moment moves the clock to that moment plus `oversleep`
    // (at once when it is already past), without a read of its own.
    void SleepUntil(std::int64_t counter) override {
        if (counter <= now) return;
        sleeps.push_back(static_cast<double>(counter - now) / kFrequency);
        now = counter + static_cast<std::int64_t>(oversleep * kFrequency);
    }

    void Advance(double seconds) { now += static_cast<std::int64_t>(seconds * kFrequency); }
    void JumpTo(std::int64_t value) { now = value; }
    std::int64_t Now() const { return now; }

    std::vector<double> sleeps;  // every sleep asked for, in seconds
    double oversleep = 0.0;      // how late each sleep wakes, in seconds

private:
    std::int64_t now;
    std::int64_t step;
};

}  // namespace testing_support
