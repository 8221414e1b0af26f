/*
 * Runs the ball minigame's three props. The ball steps its roll animation and bounces off trees. A
 * wall mirrors an approaching ball about its line segment and then caps its speed. A goal awards
 * points, shakes the camera and blinks, then sends the ball back to kick-off. The engine reaches
 * each behaviour through its per-frame Update and its OnCollide. The level's rules row, read
 * through GameLogic, switches ball behaviour on. Goals and walls write the ball's own Transform
 * and Body. A goal's scored flag and cooldown link its OnCollide, which sets the flag, to its
 * Update, which counts down and clears it.
 */
#include "game/gameplay/BallAI.h"

#include "effects/EmitterComp.h"
#include "effects/TweenEffects.h"
#include "engine/Message.h"
#include "game/flow/GameLogic.h"
#include "game/gameplay/Bears.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Deflect.h"
#include "physics/Shape.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

// Compared with the squared length of the velocity, so no square root is taken; the threshold
// speed is about 27.39.
constexpr float kBallSpeedLimitSquared = 750.0f;
// Six frames at a little over 0.05 s each make one roll cycle of roughly 0.3 s.
constexpr int kBallFrames = 6;
constexpr float kBallFrameSeconds = 0.05f;
// Where a scored ball restarts, and how it leaves: straight down.
constexpr Vec2 kKickOffPosition{0.0f, 0.0f};
constexpr Vec2 kKickOffVelocity{0.0f, 11.3f};
// Goal blink: 0.1 s of 0.5 s periods, hidden for the first 0.2 s of each.
constexpr float kGoalBlinkSeconds = 0.1f;
constexpr float kGoalBlinkHidden = 0.2f;
constexpr float kGoalBlinkPeriod = 0.5f;
// The shake happens on every ball contact with a goal, including contacts during the cooldown.
constexpr float kGoalShakeSeconds = 0.05f;
constexpr float kGoalShakeMagnitude = 0.01f;

// True only while a level runs whose rules row has ball goals; a missing GameLogic or row counts
// as false, which keeps the ball's animation and all scoring off elsewhere.
bool InBallLevel() {
    GameLogic* logic = GameLogic::Instance();
    const LevelRow* rules = logic ? logic->CurrentRow() : nullptr;
    return rules && rules->ballGoals;
}

// Without a Sound instance the effect is simply skipped.
void PlayEffect(const char* alias) {
    if (Sound* sound = Sound::Instance()) sound->PlayFX(alias);
}

void BlinkObject(GameObject* object) {
    if (TweenEffects* tweens = TweenEffects::Instance())
        tweens->AddBlink(object, kGoalBlinkSeconds, kGoalBlinkHidden, kGoalBlinkPeriod);
}

}  // namespace

// Example: velocity (30, 0) gives q = 900, so it is scaled by 1 - 150/750 = 0.8 to (24, 0), q =
// 576; a ball exactly at q = 750 is left alone.
void ApplyBallSpeedCap(Body& ball) {
    const float q = ball.velocity.LengthSquared();
    if (q > kBallSpeedLimitSquared) ball.velocity *= 1.0f - (q - kBallSpeedLimitSquared) / kBallSpeedLimitSquared;
}

// Each component is optional; a ball lacking a transform or a body is reset only in the parts it
// has.
void KickOff(GameObject& ball) {
    if (auto* transform = ball.Get<Transform>(CT_TRANSFORM)) transform->position = kKickOffPosition;
    if (auto* body = ball.Get<Body>(CT_BODY)) {
        body->velocity = kKickOffVelocity;
        // The shape follows its transform only when physics moves the body.
        body->shape->position = kKickOffPosition;
    }
}

// --- ballAI -------------------------------------------------------------------

void ballAI::Init() { frameInterval = kBallFrameSeconds; }

// The timer grows every frame, in or out of a ball level, and resets only when a frame is stepped;
// so the first frame after entering a ball level steps at once, and later steps need strictly more
// than frameInterval seconds.
void ballAI::Update(float dt, FrameInput*) {
    if (InBallLevel() && timer > frameInterval) {
        if (Sprite* sprite = Object() ? Object()->Get<Sprite>(CT_SPRITE) : nullptr)
            sprite->frame = (sprite->frame + 1) % kBallFrames;
        timer = 0.0f;
    }
    timer += dt;
}

// Only the owner is set on the copy; timer and frameInterval keep their defaults until Init runs.
subAI* ballAI::Clone(AI* newOwner) const {
    auto* copy = new ballAI();
    copy->owner = newOwner;
    return copy;
}

// Only trees are handled here; goals and walls react to the ball in their own OnCollide.
void ballAI::OnCollide(CollideMessage& message) {
    if (!message.other || message.other->type != TREE) return;
    Deflect(message.other, Object());
    PlayEffect("FXBallTreeSound");
}

// --- wallAI -------------------------------------------------------------------

subAI* wallAI::Clone(AI* newOwner) const {
    auto* copy = new wallAI();
    copy->owner = newOwner;
    return copy;
}

void wallAI::OnCollide(CollideMessage& message) {
    GameObject* ball = message.other;
    GameObject* wall = Object();
    // The wall only reacts to balls; any other object touching it is ignored here.
    if (!ball || ball->type != BALL || !wall) return;
    auto* ballBody = ball->Get<Body>(CT_BODY);
    auto* wallBody = wall->Get<Body>(CT_BODY);
    // Only a line-segment shape carries the start, end and normal used below, and the static_cast
    // depends on this kind check.
    if (!ballBody || !wallBody || wallBody->shape->kind != SHAPE_LINE) return;
    const LineRecord& line = static_cast<const ShapeLineSegment&>(*wallBody->shape).line;

    // Split the velocity into its parts along and across the wall, then turn
    // the part across the wall around.
    const Vec2 v = ballBody->velocity;
    // Positive when the ball's centre lies on the side the stored normal points to, negative on
    // the other side.
    const float side = (ballBody->shape->position - line.start).Dot(line.normal);
    // Example: normal (0, 1), ball above the wall at side 2 moving with v.y = 3: the product is 6
    // > 0, so its velocity is kept.
    if (side * line.normal.Dot(v) > 0.0f) return;  // already leaving the wall
    const float speed = v.Length();
    const Vec2 vHat = NormalizeOrKeep(v);
    Vec2 n = NormalizeOrKeep(line.normal);
    // Flipping n to point along the motion makes `across` the part heading into the wall,
    // whichever way the stored normal faces.
    if (n.Dot(v) < 0.0f) n = -n;
    const Vec2 t = NormalizeOrKeep(line.end - line.start);
    const Vec2 across = n * (n.Dot(vHat) * speed);
    const Vec2 along = t * (t.Dot(vHat) * speed);
    // Example: wall along x, v = (3, -4): n becomes (0, -1), across = (0, -4), along = (3, 0), so
    // the new velocity is (3, 4).
    ballBody->velocity = along - across;

    PlayEffect("FXBallTreeSound");
    // The cap acts on the velocity just written, after the reflection.
    ApplyBallSpeedCap(*ballBody);
}

// --- GoalAI -------------------------------------------------------------------

void GoalAI::Init() {
    // A re-initialised goal can score again at once.
    scored = false;
    cooldown = kCooldownSeconds;
}

void GoalAI::Update(float dt, FrameInput*) {
    if (!scored) return;
    GameObject* goal = Object();
    auto* emitters = goal ? goal->Get<EmitterComp>(CT_EMITTER) : nullptr;
    // The countdown runs only while scored is set; the emitter is switched on every frame of it
    // and off in the frame it ends.
    cooldown -= dt;
    // The goal's own emitter is the one named like its emitter component.
    if (emitters) emitters->SetEmitterActive(emitters->templateName, true);
    // A fresh 3 s is loaded here for the next goal; at dt = 1/60 the cooldown lasts about 180
    // frames.
    if (cooldown <= 0.0f) {
        scored = false;
        cooldown = kCooldownSeconds;
        if (emitters) emitters->SetEmitterActive(emitters->templateName, false);
    }
}

subAI* GoalAI::Clone(AI* newOwner) const {
    auto* copy = new GoalAI();
    copy->owner = newOwner;
    return copy;
}

void GoalAI::OnCollide(CollideMessage& message) {
    GameObject* ball = message.other;
    GameObject* goal = Object();
    // The whole goal is inert outside ball levels, and non-ball objects are ignored.
    if (!InBallLevel() || !ball || ball->type != BALL || !goal) return;

    if (Graphics* graphics = Graphics::Instance()) graphics->camera.Shake(kGoalShakeSeconds, kGoalShakeMagnitude);
    if (!scored) {
        IncreaseBearScore(scoringPlayer, points);
        scored = true;
        PlayEffect("FXGoalEnter");
        BlinkObject(goal);
        // Position and velocity are reset here, before the Deflect call at the end still runs on
        // the ball.
        KickOff(*ball);
        BlinkObject(ball);
    }
    // Runs on every ball contact, scoring or not, so a ball touching a cooling-down goal is still
    // passed to Deflect.
    Deflect(goal, ball);
}

}  // namespace TovaskEngine
