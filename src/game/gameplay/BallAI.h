// The ball minigame's props: the ball, the walls that reflect it and the
// goals that score it. The bears' side of a ball contact lives with the bears.
#pragma once

#include "game/gameplay/AI.h"
#include "objects/Player.h"

namespace TovaskEngine {

class Body;
class GameObject;

// Slows a ball that got too fast: with q = |v|^2 above 750 the velocity is
// scaled by 1 - (q - 750) / 750. Anything that bounces the ball calls this
// right after the bounce.
void ApplyBallSpeedCap(Body& ball);

// Puts the ball on the kick-off spot at the centre, leaving straight down, as
// after a goal.
void KickOff(GameObject& ball);

class ballAI : public subAI {
public:
    void Init() override;
    // Advances the six-frame roll animation in the ball minigame.
    void Update(float dt, FrameInput* input) override;
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "ballAI"; }
    // Bounces off trees.
    void OnCollide(CollideMessage& message) override;

    float timer = 0.0f;          // seconds since the last frame step
    float frameInterval = 0.0f;  // seconds per animation frame
};

// A wall is a line segment; a ball heading towards it leaves mirrored about
// the segment. A ball already heading away is left alone: it may still touch
// the wall in the next frames, and mirroring it again would turn it back
// into the wall and through it.
class wallAI : public subAI {
public:
    void Init() override {}
    void Update(float, FrameInput*) override {}
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "wallAI"; }
    void OnCollide(CollideMessage& message) override;
};

// A goal scores at most once per 3-second cooldown: the first ball in gives
// `points` to its player, blinks the goal, sends the ball back to the centre
// and lights the goal's emitter until the cooldown ends.
class GoalAI : public subAI {
public:
    static constexpr float kCooldownSeconds = 3.0f;

    void Init() override;
    void Update(float dt, FrameInput* input) override;
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "GoalAI"; }
    void OnCollide(CollideMessage& message) override;

    Player scoringPlayer = Player::One;  // whose bear a ball in this goal scores for
    int points = 0;
    bool scored = false;    // cooling down after a goal
    float cooldown = 0.0f;  // seconds left of the cooldown
};

}  // namespace TovaskEngine
