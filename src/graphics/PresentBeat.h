// When to present a rendered frame. The game loop starts frames exactly
// 1/60 s apart, but a software-rendered frame takes a little more or less
// time from one frame to the next, and without vertical sync (a software
// renderer has none) the picture would reach the screen that much earlier or
// later: intervals of 15 to 18 ms instead of 16.7. So a finished frame is held
// until the same moment of its frame every time: just after the slowest of
// the recent frames would have been ready.
//
// This class only keeps that moment; the graphics system waits for it.
#pragma once

namespace TovaskEngine {

class PresentBeat {
public:
    // Bounds of the moment, in seconds after the frame's rendering started.
    // The upper one leaves the rest of a 1/60 s frame to the other systems;
    // a frame not ready by then is presented as soon as it is.
    static constexpr double kEarliest = 0.002;
    static constexpr double kLatest = 0.011;
    // Held this much beyond the slowest recent frame.
    static constexpr double kMargin = 0.0008;
    // After slower frames the moment comes back earlier by this much a frame:
    // far below the half millisecond an interval may differ by.
    static constexpr double kFall = 0.00005;

    // Seconds after the start of rendering at which to present.
    double Moment() const { return moment; }
    // How long the frame just rendered took to be ready.
    void Record(double renderSeconds);

private:
    double moment = kEarliest;
};

}  // namespace TovaskEngine
