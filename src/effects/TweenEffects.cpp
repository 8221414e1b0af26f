// Advancing tweens and blinks once per frame.
#include "effects/TweenEffects.h"

#include <cstdio>

#include "effects/TweenEasing.h"
#include "objects/LevelClearSteps.h"

namespace TovaskEngine {

namespace {

TweenEffects* gTweens = nullptr;

constexpr std::array<TweenColour, 3> kColours = {{
    {0, {1.0f, 1.0f, 1.0f, 1.0f}},
    {1, {1.0f, 0.0f, 0.0f, 1.0f}},
    {2, {1.0f, 1.0f, 0.0f, 1.0f}},
}};

// Tweens point into objects, so they go when a level's objects do.
void ClearEffectsOnLevelClear() {
    if (TweenEffects* tweens = TweenEffects::Instance()) tweens->ClearEffects();
}

}  // namespace

TweenEffects::TweenEffects() {
    if (gTweens) {
        std::printf("TWEENEFFECTS is already up!");
        std::fflush(stdout);
        return;
    }
    gTweens = this;
    RegisterLevelClearStep(LevelClearOrder::Tweens, &ClearEffectsOnLevelClear);
}

TweenEffects::~TweenEffects() {
    if (gTweens != this) return;
    gTweens = nullptr;
    UnregisterLevelClearStep(LevelClearOrder::Tweens, &ClearEffectsOnLevelClear);
}

TweenEffects* TweenEffects::Instance() { return gTweens; }

void TweenEffects::AddTween(int easing, const std::string& label, float* target, const float* endValue,
                            float duration, bool repeat) {
    if (easing < 0 || easing >= kTweenEasingCount) {
        std::printf("Tween \"%s\" not added: easing %d is not one of 0 to %d\n", label.c_str(), easing,
                    kTweenEasingCount - 1);
        return;
    }
    if (!target || !endValue) {
        std::printf("Tween \"%s\" not added: it has no value to animate or no end value\n", label.c_str());
        return;
    }
    Tween tween;
    tween.label = label;
    tween.easing = easing;
    tween.target = target;
    tween.endValue = endValue;
    tween.startValue = *target;
    tween.duration = duration;
    tween.repeat = repeat;
    tweens.push_back(std::move(tween));
}

void TweenEffects::AddBlink(GameObject* object, float duration, float shownFrom, float period) {
    if (!object) return;
    auto blink = std::make_unique<Blink>();
    blink->object = object;
    blink->timeLeft = duration;
    blink->shownFrom = shownFrom;
    blink->period = period;
    blinks.push_back(std::move(blink));
}

void TweenEffects::ClearEffects() {
    blinks.clear();
    tweens.clear();
}

const std::array<TweenColour, 3>& TweenEffects::GetColours() const { return kColours; }

void TweenEffects::ShowOrHide(const Blink& blink, float transparency) const {
    if (setTransparency) setTransparency(blink.object, transparency);
}

void TweenEffects::Update(float dt) {
    for (Tween& tween : tweens) {
        if (tween.done && !tween.repeat) continue;
        // The curve sees the time before this frame's advance, so the first
        // frame writes the start of the curve. A tween without duration has no
        // curve to follow and only snaps.
        if (tween.duration > 0.0f) {
            EasingInput in;
            in.elapsed = tween.elapsed;
            in.duration = tween.duration;
            in.start = tween.startValue;
            in.end = *tween.endValue;
            in.current = *tween.target;
            *tween.target = Ease(tween.easing, in);
        }
        tween.elapsed += dt;
        if (tween.elapsed > tween.duration) {
            // The snap reads the end value as it is now, not as it was at the start.
            tween.done = true;
            *tween.target = *tween.endValue;
            tween.elapsed = 0.0f;
        }
    }

    for (const auto& blink : blinks) {
        blink->phase += blink->step;
        blink->timeLeft -= blink->step;
        if (blink->timeLeft <= 0.0f) {
            // A finished blink stays and keeps the sprite shown until cleared.
            ShowOrHide(*blink, 1.0f);
        } else if (blink->phase < blink->shownFrom) {
            ShowOrHide(*blink, 0.0f);
        } else if (blink->phase < blink->period) {
            ShowOrHide(*blink, 1.0f);
        } else {
            blink->phase = 0.0f;
        }
    }
}

}  // namespace TovaskEngine
