// Easing curves. Everything runs in single precision except the sine and the
// power of the elastic curves, which run in double and are rounded once at the
// end; the bounce shape compares its last boundary in double as well. Changing
// either shifts the written values by a few units in the last place.
#include "effects/TweenEasing.h"

#include <array>
#include <cmath>

namespace TovaskEngine {

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackSlope = 2.70158f;  // kBackOvershoot + 1

float Approach(const EasingInput& in) {
    // Moves from wherever the target is now, not from the start value, so a
    // repeating approach keeps closing in on a goal that others move.
    return in.current + (in.end - in.current) * in.elapsed / in.duration;
}

float BounceIn(const EasingInput& in) {
    const float t = in.elapsed / in.duration;
    return in.start + (in.end - in.start) * (1.0f - BounceShape(1.0f - t));
}

float BounceOut(const EasingInput& in) {
    const float t = in.elapsed / in.duration;
    return BounceShape(t) * (in.end - in.start) + in.start;
}

float ElasticIn(const EasingInput& in) {
    const float t = in.elapsed / in.duration;
    const float c = in.end - in.start;
    const float p = 0.3f * in.duration;
    const double phase = (static_cast<double>(in.duration * (t - 1.0f)) - p / 4.0) * kTwoPi / p;
    const double value = in.start - std::sin(phase) * std::pow(2.0, 10.0 * (t - 1.0f)) * c;
    return static_cast<float>(value);
}

float ElasticOut(const EasingInput& in) {
    const float t = in.elapsed / in.duration;
    const float c = in.end - in.start;
    const float p = 0.3f * in.duration;
    const double phase = (static_cast<double>(in.duration * t) - p / 4.0) * kTwoPi / p;
    const double value = std::sin(phase) * std::pow(2.0, -10.0 * t) * c + c + in.start;
    return static_cast<float>(value);
}

float BackIn(const EasingInput& in) {
    const float t = in.elapsed / in.duration;
    const float c = in.end - in.start;
    return c * t * t * (kBackSlope * t - kBackOvershoot) + in.start;
}

float BackOut(const EasingInput& in) {
    const float t = in.elapsed / in.duration - 1.0f;
    const float c = in.end - in.start;
    return c * ((kBackSlope * t + kBackOvershoot) * t * t + 1.0f) + in.start;
}

constexpr std::array<float (*)(const EasingInput&), kTweenEasingCount> kEasings = {
    Approach, BounceIn, BounceOut, ElasticIn, ElasticOut, BackIn, BackOut,
};

}  // namespace

float BounceShape(float t) {
    constexpr float kScale = 7.5625f;
    if (t < 4.0f / 11.0f) return kScale * t * t;
    if (t < 8.0f / 11.0f) {
        t -= 6.0f / 11.0f;
        return kScale * t * t + 0.75f;
    }
    if (static_cast<double>(t) < 10.0 / 11.0) {
        t -= 9.0f / 11.0f;
        return kScale * t * t + 0.9375f;
    }
    t -= 21.0f / 22.0f;
    return kScale * t * t + 0.984375f;
}

float Ease(int easing, const EasingInput& in) { return kEasings[easing](in); }

}  // namespace TovaskEngine
