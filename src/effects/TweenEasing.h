// The easing curves a tween can follow, numbered as callers name them.
#pragma once

namespace TovaskEngine {

enum TweenEasingKind : int {
    EASE_APPROACH = 0,
    EASE_BOUNCE_IN = 1,
    EASE_BOUNCE_OUT = 2,
    EASE_ELASTIC_IN = 3,
    EASE_ELASTIC_OUT = 4,
    EASE_BACK_IN = 5,
    EASE_BACK_OUT = 6,
};
inline constexpr int kTweenEasingCount = 7;

// Everything a curve may look at for one frame. Times in seconds; `duration`
// is greater than zero.
struct EasingInput {
    float elapsed = 0.0f;
    float duration = 1.0f;
    float start = 0.0f;    // the target's value when the tween was made
    float end = 0.0f;      // the end value as read this frame
    float current = 0.0f;  // the target's value right now
};

// The value to write into the target; `easing` must be in [0, kTweenEasingCount).
float Ease(int easing, const EasingInput& in);

// The bounce shape for t in [0, 1]: four parabolic hops ending at 1.
float BounceShape(float t);

}  // namespace TovaskEngine
