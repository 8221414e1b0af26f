// When to present a rendered frame. The game loop starts frames 1/60 s
// apart, but a software-rendered frame takes a little more or less time from
// one frame to the next, and without vertical sync (a software renderer has
// none) the picture would reach the screen that much earlier or later:
// intervals of 15 to 18 ms instead of 16.7. So a finished frame is held until
// the same moment of its frame every time: just after the slower of the
// recent frames would have been ready.
//
// A frame that is late anyway (its rendering was preempted, or it started
// late) must not be followed by an early one: the next frame is held until a
// whole frame after the late one, and the frames after it come back to the
// usual moment a little at a time.
//
// This class only keeps that moment; the graphics system waits for it.
#pragma once

#include <array>
#include <cstddef>

namespace TovaskEngine {

class PresentBeat {
public:
    // Bounds of the moment, in seconds after the frame's rendering started.
    // The upper one leaves the rest of a 1/60 s frame to the other systems;
    // a frame not ready by then is presented as soon as it is.
    static constexpr double kEarliest = 0.002;
    static constexpr double kLatest = 0.011;
    // Held this much beyond the slower recent frames.
    static constexpr double kMargin = 0.0008;
    // After slower frames the moment comes back earlier by this much a frame:
    // far below the half millisecond an interval may differ by.
    static constexpr double kFall = 0.00005;
    // The moment follows the second slowest of this many recent frames, so
    // one frame that was slow by accident does not hold back the ones after.
    static constexpr std::size_t kRecent = 8;
    // After a late frame: presentations come a frame apart less this, until
    // they are back at the moment. Holding never goes beyond kLongestHold:
    // with the swap after it, the frame is still done before the next one
    // starts, and a frame presented a few milliseconds late in a scene that
    // presents late in its frame anyway is still followed a whole frame later.
    static constexpr double kFramePeriod = 1.0 / 60.0;
    static constexpr double kCatchUp = 0.0002;
    static constexpr double kLongestHold = 0.015;

    // Seconds after the start of rendering at which to present.
    double Moment() const { return moment; }
    // How long the frame just rendered took to be ready.
    void Record(double renderSeconds);
    // When to present the frame whose rendering started at `started`, the last
    // frame having been presented at `lastPresented` (both in seconds on one
    // clock; a negative `lastPresented` means none yet). Never before the
    // moment, and a frame after a late one no sooner than a frame after it.
    double PresentAt(double started, double lastPresented) const;

private:
    double moment = kEarliest;
    std::array<double, kRecent> recent{};
    std::size_t next = 0;
};

}  // namespace TovaskEngine
