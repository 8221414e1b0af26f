// An on-screen key icon of the character-selection screen and the tutorials.
// What it watches depends on its object's name: "buttonA", "buttonD",
// "buttonLeft" and "buttonRight" follow the choice keys, "buttonSpace" and
// "buttonRCtrl" the ready keys (each showing the key bound now, up or
// pressed, from the key icon sheet), and "snow_ani" is a looping animation that
// speeds up once both players are ready.
#pragma once

#include "game/gameplay/AI.h"

namespace TovaskEngine {

class ButtonAI : public subAI {
public:
    void Init() override;
    void Update(float dt, FrameInput* input) override;
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "ButtonAI"; }

    float animTimer = 0.0f;      // seconds since the last animation step
    float frameInterval = 0.0f;  // seconds per animation step
    // Choice-key icons: 0 not yet decided, 1 shown as ready (red),
    // 2 following the key. Survives re-initialisation.
    int keyState = 0;

private:
    void FollowChoiceKey(int key, bool ready);
    void FollowReadyKey(int key, bool ready);
    void Animate(bool p1Ready, bool p2Ready);
};

}  // namespace TovaskEngine
