// Tweens (curves, snapping, repeating, moving goals) and frame-counted blinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "effects/TweenEasing.h"
#include "effects/TweenEffects.h"
#include "objects/GameObject.h"

using namespace TovaskEngine;

namespace {

// Runs `frames` updates of `dt` and returns what the target held after each.
std::vector<float> RunFrames(TweenEffects& tweens, const float& target, int frames, float dt) {
    // target is a const reference to the variable the tween writes through its pointer, so each
    // push records the value just after that Update.
    std::vector<float> values;
    for (int i = 0; i < frames; ++i) {
        tweens.Update(dt);
        values.push_back(target);
    }
    return values;
}

TEST(Tween, BounceOutWritesTheCurveThenSnapsToTheEnd) {
    TweenEffects tweens;
    float value = 0.0f;
    const float end = 10.0f;
    // The end value is passed by pointer as well, so the tween can read it again on any frame. The
    // arguments after the name are the target, end, duration and repeat flag.
    tweens.AddTween(EASE_BOUNCE_OUT, "bounce", &value, &end, 1.0f, false);
    // Each Update writes the curve at the time elapsed before that frame. Frame 1 writes B(0) = 0,
    // and frame 2 writes 10 × B(0.25) = 10 × 0.47265625. When elapsed reaches the 1.0 duration, on
    // frame 5, the exact end value is written.
    const std::vector<float> expected = {0.0f, 4.7265625f, 7.65625f, 9.7265625f, 10.0f};
    const std::vector<float> values = RunFrames(tweens, value, 5, 0.25f);
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(values[i], expected[i]) << "frame " << i + 1;
    EXPECT_EQ(value, 10.0f);
    // A finished tween stays in the list, marked done.
    EXPECT_TRUE(tweens.Tweens()[0].done);
    // Done: the target is left alone from now on.
    value = 3.0f;
    tweens.Update(0.25f);
    EXPECT_EQ(value, 3.0f);
}

TEST(Tween, ReadsTheEndValueEveryFrameAndSnapsToItsLatestValue) {
    TweenEffects tweens;
    float value = 0.0f;
    float end = 10.0f;
    tweens.AddTween(EASE_BOUNCE_OUT, "moving goal", &value, &end, 1.0f, false);
    // Two frames leave the tween's elapsed time at 0.5.
    RunFrames(tweens, value, 2, 0.25f);
    end = 20.0f;
    tweens.Update(0.25f);
    EXPECT_FLOAT_EQ(value, 15.3125f);  // B(0.5) = 0.765625 of the way to the new goal
    tweens.Update(0.25f);
    // Frame 4 runs with goal 20. The goal then changes to -4 just before frame 5, the frame on
    // which elapsed reaches the duration.
    end = -4.0f;
    tweens.Update(0.25f);
    // The snap writes the end value as it is on that frame, not as it was when the tween started.
    EXPECT_EQ(value, -4.0f);
}

TEST(Tween, RepeatingTweenSnapsThenStartsAgainFromItsFirstStart) {
    TweenEffects tweens;
    float value = 2.0f;
    const float end = 10.0f;
    tweens.AddTween(EASE_BOUNCE_OUT, "loop", &value, &end, 0.5f, true);
    const std::vector<float> values = RunFrames(tweens, value, 7, 0.25f);
    // With duration 0.5 and frames of 0.25, frame 3 snaps to 10. Frame 4 starts over at 2, the
    // start value recorded when the tween was added, not the 10 it just wrote.
    const std::vector<float> expected = {2.0f, 2.0f + 8.0f * 0.765625f, 10.0f, 2.0f, 2.0f + 8.0f * 0.765625f, 10.0f, 2.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(values[i], expected[i]) << "frame " << i + 1;
}

TEST(Tween, ApproachMovesFromTheCurrentValue) {
    TweenEffects tweens;
    float value = 0.0f;
    const float end = 10.0f;
    tweens.AddTween(EASE_APPROACH, "fade", &value, &end, 1.0f, false);
    // Approach moves the current value by the fraction elapsed/duration of the remaining gap. At
    // elapsed 0 that is 0; at 0.25 it is 10 × 0.25 = 2.5.
    const std::vector<float> values = RunFrames(tweens, value, 3, 0.25f);
    EXPECT_FLOAT_EQ(values[0], 0.0f);
    EXPECT_FLOAT_EQ(values[1], 2.5f);
    EXPECT_FLOAT_EQ(values[2], 6.25f);  // 2.5 + (10 - 2.5) * 0.5
    // Someone else moving the value moves the starting point of the next frame.
    value = 0.0f;
    tweens.Update(0.25f);
    // Elapsed is now 0.75, so the value moves 0 + (10 - 0) × 0.75.
    EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST(Tween, EveryCurveStartsAtTheStartAndEndsAtTheEnd) {
    struct Case {
        int easing;
        float middle;  // value at t = 0.5 for a curve from 2 to 12
    };
    // The curves run from 2 to 12, so c, the change, is 10.
    const float s = 2.0f, e = 12.0f, c = e - s;
    const Case cases[] = {
        {EASE_BOUNCE_IN, s + c * (1.0f - 0.765625f)},
        {EASE_BOUNCE_OUT, s + c * 0.765625f},
        {EASE_ELASTIC_IN, s - c * static_cast<float>(std::sin((-0.5 - 0.075) * 6.283185307179586 / 0.3) * std::pow(2.0, -5.0))},
        {EASE_ELASTIC_OUT, s + c + c * static_cast<float>(std::sin((0.5 - 0.075) * 6.283185307179586 / 0.3) * std::pow(2.0, -5.0))},
        {EASE_BACK_IN, s + c * 0.25f * (2.70158f * 0.5f - 1.70158f)},   // dips below the start
        {EASE_BACK_OUT, s + c * ((2.70158f * -0.5f + 1.70158f) * 0.25f + 1.0f)},  // overshoots the end
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "easing " << k.easing);
        const auto at = [&](float t) { return Ease(k.easing, {t, 1.0f, s, e, s}); };
        // Loose tolerance at both ends: a curve only has to come within 0.01 of the start and end
        // values.
        EXPECT_NEAR(at(0.0f), s, 0.01f);
        EXPECT_NEAR(at(0.5f), k.middle, 1e-4f);
        EXPECT_NEAR(at(1.0f), e, 0.01f);
    }
    // At t = 0.5 the back curves leave the range. Back-in gives 2 + 10 × 0.25 × (−0.35079) ≈ 1.12,
    // and back-out gives ≈ 12.88.
    EXPECT_LT(Ease(EASE_BACK_IN, {0.5f, 1.0f, s, e, s}), s);
    EXPECT_GT(Ease(EASE_BACK_OUT, {0.5f, 1.0f, s, e, s}), e);
}

TEST(Tween, BounceShapeHopsMeetAtTheirBoundaries) {
    const float boundaries[] = {4.0f / 11.0f, 8.0f / 11.0f, 10.0f / 11.0f};
    // nextafter toward 0 gives the largest float below each boundary. The curve just before a hop
    // must match the value at the hop within 1e-5.
    for (float b : boundaries) EXPECT_NEAR(BounceShape(std::nextafter(b, 0.0f)), BounceShape(b), 1e-5f) << b;
    EXPECT_FLOAT_EQ(BounceShape(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(BounceShape(1.0f), 1.0f);
}

TEST(Tween, ZeroDurationSnapsWithoutWritingAnythingElse) {
    TweenEffects tweens;
    float value = 1.0f;
    const float end = 5.0f;
    // With duration 0, elapsed already reaches the duration on the first Update, so that Update
    // writes 5 directly.
    tweens.AddTween(EASE_ELASTIC_OUT, "instant", &value, &end, 0.0f, false);
    tweens.Update(1.0f / 60.0f);
    EXPECT_EQ(value, 5.0f);
}

TEST(Tween, BadRequestsAreReportedAndIgnored) {
    TweenEffects tweens;
    float value = 1.0f;
    const float end = 5.0f;
    testing::internal::CaptureStdout();
    // An easing must be one of 0 to 6, so 7 and -1 are both refused with a message.
    tweens.AddTween(7, "too big", &value, &end, 1.0f, false);
    tweens.AddTween(-1, "negative", &value, &end, 1.0f, false);
    tweens.AddTween(EASE_APPROACH, "no target", nullptr, &end, 1.0f, false);
    tweens.AddTween(EASE_APPROACH, "no goal", &value, nullptr, 1.0f, false);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Tween \"too big\" not added: easing 7 is not one of 0 to 6\n"
              "Tween \"negative\" not added: easing -1 is not one of 0 to 6\n"
              "Tween \"no target\" not added: it has no value to animate or no end value\n"
              "Tween \"no goal\" not added: it has no value to animate or no end value\n");
    // None of the four refused requests was added.
    EXPECT_TRUE(tweens.Tweens().empty());
}

// Blinks write through the hook; this one records per object.
std::map<GameObject*, std::vector<float>> gWrites;
void RecordTransparency(GameObject* object, float transparency) { gWrites[object].push_back(transparency); }

TEST(Blink, HidesThenShowsEachPeriodAndEndsShown) {
    gWrites.clear();
    TweenEffects tweens;
    tweens.SetTransparencyWriter(&RecordTransparency);
    GameObject highlight;
    // The blink lasts 2.5 s in total, with hidden and shown phases ending at 0.3 and 0.7 within
    // each cycle.
    tweens.AddBlink(&highlight, 2.5f, 0.3f, 0.7f);

    // One entry per frame: the transparency written, or -1 for the frame on
    // which the phase starts over and nothing is written.
    std::vector<float> frames;
    // Each Update advances the blink by a fixed 1/60 s, so 150 updates use up the 2.5 s, whatever
    // dt is passed.
    for (int frame = 0; frame < 200; ++frame) {
        const std::size_t before = gWrites[&highlight].size();
        tweens.Update(1.0f / 30.0f);  // blinks ignore the frame time
        frames.push_back(gWrites[&highlight].size() > before ? gWrites[&highlight].back() : -1.0f);
    }

    // 18 steps of 1/60 stay below 0.3, the next 24 below 0.7, then a reset.
    for (int f = 0; f < 18; ++f) EXPECT_EQ(frames[f], 0.0f) << "frame " << f + 1;
    for (int f = 18; f < 42; ++f) EXPECT_EQ(frames[f], 1.0f) << "frame " << f + 1;
    // After 42 steps, 0.7 s, frame 43 only restarts the cycle and writes nothing.
    EXPECT_EQ(frames[42], -1.0f);
    for (int f = 43; f < 61; ++f) EXPECT_EQ(frames[f], 0.0f) << "frame " << f + 1;
    EXPECT_EQ(frames[61], 1.0f);

    // About 150 steps use up 2.5 s; from then on it stays shown.
    const auto lastHidden = std::find(frames.rbegin(), frames.rend(), 0.0f);
    // find on reverse iterators locates the last 0; rend minus that iterator gives its 1-based
    // frame number.
    const int lastHiddenFrame = static_cast<int>(frames.rend() - lastHidden);
    EXPECT_GE(lastHiddenFrame, 140);
    EXPECT_LE(lastHiddenFrame, 151);
    // After 2.5 s every frame writes 1, so the object ends shown.
    for (int f = 151; f < 200; ++f) EXPECT_EQ(frames[f], 1.0f) << "frame " << f + 1;
    // A finished blink remains in the list.
    EXPECT_EQ(tweens.Blinks().size(), 1u);
}

TEST(Blink, EachBlinkDrivesItsOwnObjectAndClearEffectsForgetsAll) {
    gWrites.clear();
    TweenEffects tweens;
    tweens.SetTransparencyWriter(&RecordTransparency);
    GameObject first, second;
    float value = 0.0f;
    const float end = 1.0f;
    tweens.AddBlink(&first, 1.0f, 0.01f, 0.1f);
    tweens.AddBlink(&second, 0.1f, 0.2f, 0.5f);
    tweens.AddBlink(nullptr, 1.0f, 0.1f, 0.2f);  // ignored
    // A repeating tween is added so the test can show that ClearEffects removes tweens too.
    tweens.AddTween(EASE_APPROACH, "t", &value, &end, 1.0f, true);
    EXPECT_EQ(tweens.Blinks().size(), 2u);
    tweens.Update(1.0f / 60.0f);
    EXPECT_EQ(gWrites[&first], (std::vector<float>{1.0f}));   // 1/60 is already past 0.01
    EXPECT_EQ(gWrites[&second], (std::vector<float>{0.0f}));
    // Seven steps come to 7/60 ≈ 0.117 s, past the second blink's 0.1 s total, although its 0.2 s
    // hidden phase had not ended.
    for (int i = 0; i < 6; ++i) tweens.Update(1.0f / 60.0f);
    EXPECT_EQ(gWrites[&second].back(), 1.0f);  // 0.1 s used up before its hidden phase ended

    tweens.ClearEffects();
    EXPECT_TRUE(tweens.Blinks().empty());
    EXPECT_TRUE(tweens.Tweens().empty());
    gWrites.clear();
    tweens.Update(1.0f / 60.0f);
    // After ClearEffects, an Update writes nothing to any object.
    EXPECT_TRUE(gWrites.empty());
}

TEST(TweenEffectsSystem, ColoursInstanceAndName) {
    TweenEffects first;
    const auto& colours = first.GetColours();
    // The colour table holds white, red and yellow at ids 0, 1 and 2.
    EXPECT_EQ(colours[0].id, 0);
    EXPECT_EQ(colours[0].rgba, (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(colours[1].id, 1);
    EXPECT_EQ(colours[1].rgba, (std::array<float, 4>{1, 0, 0, 1}));
    EXPECT_EQ(colours[2].id, 2);
    EXPECT_EQ(colours[2].rgba, (std::array<float, 4>{1, 1, 0, 1}));
    EXPECT_EQ(first.GetName(), "TweenEffects System");

    testing::internal::CaptureStdout();
    {
        TweenEffects second;
        // Constructing a second instance does not replace the first as Instance(). It only prints
        // a message.
        EXPECT_EQ(TweenEffects::Instance(), &first);
    }
    // The message is printed without a trailing newline.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "TWEENEFFECTS is already up!");
    EXPECT_EQ(TweenEffects::Instance(), &first);
}

}  // namespace
