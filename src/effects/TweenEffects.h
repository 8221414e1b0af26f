// The tween system: eases single floats towards goals over time and makes
// sprites blink. Everything it holds lives until ClearEffects, which runs
// whenever a level's objects are destroyed.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/System.h"

namespace TovaskEngine {

class GameObject;

struct Tween {
    std::string label;  // the caller's name for it; not interpreted
    int easing = 0;     // TweenEasingKind
    float* target = nullptr;            // written every frame
    const float* endValue = nullptr;    // read every frame, so the goal may move
    float startValue = 0.0f;            // *target when the tween was made
    float duration = 0.0f;              // seconds
    float elapsed = 0.0f;               // seconds
    bool done = false;
    bool repeat = false;
};

// Blinks count frames, not seconds: every update advances them by one fixed
// step of just under 1/60 s.
struct Blink {
    GameObject* object = nullptr;
    float phase = 0.0f;
    float timeLeft = 0.0f;
    float step = 0.0166666f;
    float shownFrom = 0.0f;  // hidden while phase is below this
    float period = 0.0f;     // the phase starts over on reaching this
};

struct TweenColour {
    int id = 0;
    std::array<float, 4> rgba{};
};

class TweenEffects : public ISystem {
public:
    // The first tween system becomes the instance; a second one only says so.
    TweenEffects();
    ~TweenEffects() override;
    TweenEffects(const TweenEffects&) = delete;
    TweenEffects& operator=(const TweenEffects&) = delete;

    static TweenEffects* Instance();

    // Tweens first, then blinks.
    void Update(float dt) override;
    std::string GetName() override { return "TweenEffects System"; }

    // Eases *target from its present value towards *endValue over `duration`
    // seconds. When the time is up the target snaps to *endValue; a repeating
    // tween then starts over from its first start value. Both pointers must
    // stay valid until ClearEffects. An unknown easing or a null pointer is
    // reported and nothing is added.
    void AddTween(int easing, const std::string& label, float* target, const float* endValue, float duration,
                  bool repeat);
    // Hides `object`'s sprite while the blink phase is below `shownFrom`, shows
    // it until the phase reaches `period`, and starts the phase over; after
    // `duration` seconds' worth of frames the sprite stays shown. Example:
    // (object, 2.5, 0.3, 0.7).
    void AddBlink(GameObject* object, float duration, float shownFrom, float period);
    // Forgets every tween and blink.
    void ClearEffects();

    // Colours by id: 0 white, 1 red, 2 yellow.
    const std::array<TweenColour, 3>& GetColours() const;

    // How a blink shows (1) or hides (0) an object's sprite; sprites belong to
    // the graphics layer, which hands this in. Without it blinks change nothing.
    void SetTransparencyWriter(void (*writer)(GameObject* object, float transparency)) { setTransparency = writer; }

    const std::vector<Tween>& Tweens() const { return tweens; }
    const std::vector<std::unique_ptr<Blink>>& Blinks() const { return blinks; }

private:
    void ShowOrHide(const Blink& blink, float transparency) const;

    std::vector<Tween> tweens;
    std::vector<std::unique_ptr<Blink>> blinks;
    void (*setTransparency)(GameObject*, float) = nullptr;
};

}  // namespace TovaskEngine
