// Bear behaviour: animation, contact rules by the other object's type, score.
#include "game/gameplay/PlayerAI.h"

#include <cmath>

#include "effects/EmitterComp.h"
#include "effects/TweenEffects.h"
#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/Message.h"
#include "engine/Messaging.h"
#include "game/flow/GameLogic.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/BallAI.h"
#include "game/gameplay/Bears.h"
#include "game/gameplay/PlayerControls.h"
#include "game/gameplay/PlayerLevelState.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Deflect.h"
#include "physics/Shape.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

constexpr float kWalkStepSeconds = 0.1f;
constexpr float kIdleStepSeconds = 0.1f;
constexpr float kIdleClockRate = 0.5f;  // the idle clock runs at half speed: a step every 0.2 s
constexpr float kCrownCarrySlowdown = 0.85f;
constexpr float kCrownHoldPerContact = 1.0f / 60.0f;
constexpr float kCrownPassAfter = 2.0f;
constexpr float kPopupScale = 2.5f;
constexpr float kPopupSeconds = 1.5f;
constexpr Vec2 kPopupP1(-17.0f, -6.0f);
constexpr Vec2 kPopupP2(17.0f, -6.0f);
constexpr float kPi = 3.14159265358979f;

// Held-direction bits of the walk table.
enum WalkKeys : int { HELD_DOWN = 1, HELD_UP = 2, HELD_LEFT = 4, HELD_RIGHT = 8 };

// The bear sheets hold eight rows of three frames. The rows are checked in
// this order and every one whose keys are all held overwrites the frame, so a
// diagonal (checked last) wins over its two straight rows. Straight rows step
// on to the next frame of their row; diagonal rows keep the step the straight
// row before them has just made.
struct WalkRow {
    int keys;
    bool alwaysInCoinRun;  // the coin-run bears always face up the field
    int firstFrame;
    bool advances;
    float trailDegrees;
};

constexpr WalkRow kWalkRows[] = {
    {HELD_DOWN, false, 0, true, 180.0f},
    {HELD_UP, true, 3, true, 0.0f},
    {HELD_LEFT, false, 12, true, 90.0f},
    {HELD_RIGHT, false, 15, true, -90.0f},
    {HELD_DOWN | HELD_LEFT, false, 6, false, 135.0f},
    {HELD_UP | HELD_LEFT, false, 18, false, 45.0f},
    {HELD_UP | HELD_RIGHT, false, 21, false, -45.0f},
    {HELD_DOWN | HELD_RIGHT, false, 9, false, -135.0f},
};

int CurrentLevelId() {
    GameLogic* logic = GameLogic::Instance();
    return logic ? logic->GetCurrentLevelId() : -1;
}

int HeldDirections(const PlayerKeys& keys) {
    const KeyboardState& keyboard = Keyboard();
    int held = 0;
    if (keyboard.IsKeyDown(keys.down)) held |= HELD_DOWN;
    if (keyboard.IsKeyDown(keys.up)) held |= HELD_UP;
    if (keyboard.IsKeyDown(keys.left)) held |= HELD_LEFT;
    if (keyboard.IsKeyDown(keys.right)) held |= HELD_RIGHT;
    return held;
}

void PlayEffect(const char* alias) {
    if (Sound* sound = Sound::Instance()) sound->PlayFX(alias);
}

Body* BodyOf(GameObject* object) { return object ? object->Get<Body>(CT_BODY) : nullptr; }

}  // namespace

void playerAI::Init() {
    GameObject* object = Object();
    if (object) player = PlayerOfType(object->type);
    animInterval = kWalkStepSeconds;
}

subAI* playerAI::Clone(AI* newOwner) const {
    auto* copy = new playerAI();
    copy->owner = newOwner;
    return copy;
}

void playerAI::Update(float dt, FrameInput*) {
    GameObject* object = Object();
    if (!object) return;

    if (CurrentLevelId() == LEVEL_CHOOSE_CHARACTER) {
        AnimateIdle(dt);
    } else {
        if (animTimer > animInterval) {
            AnimateWalk(object->type);
            animTimer = 0.0f;
        }
        animTimer += dt;
    }

    if (lives <= 0)
        if (GameObjectFactory* factory = GameObjectFactory::Instance()) factory->Destroy(object);
}

void playerAI::AnimateIdle(float dt) {
    if (selectTimer > kIdleStepSeconds) {
        if (Sprite* sprite = SpriteOf(Object())) {
            bool p1Ready = false;
            bool p2Ready = false;
            ReadCurrentReadyFlags(p1Ready, p2Ready);
            if (sprite->name == "player1" && !p1Ready)
                sprite->frame = (sprite->frame + 1) % 3;
            else if (sprite->name == "player2" && !p2Ready)
                sprite->frame = (sprite->frame + 2) % 3;
        }
        selectTimer = 0.0f;
    }
    selectTimer += dt * kIdleClockRate;
}

void playerAI::AnimateWalk(int ownType) {
    const std::optional<Player> own = PlayerOfType(ownType);
    if (!own) return;
    GameObject* object = Object();
    Sprite* sprite = SpriteOf(object);
    if (!sprite) return;
    auto* emitters = object->Get<EmitterComp>(CT_EMITTER);

    const int held = HeldDirections(BoundKeys(*own));
    GameLogic* logic = GameLogic::Instance();
    const LevelRow* rules = logic ? logic->CurrentRow() : nullptr;
    const bool coinRun = rules && rules->movement == MovementMode::SidewaysRun;
    for (const WalkRow& row : kWalkRows) {
        const bool applies = (held & row.keys) == row.keys || (row.alwaysInCoinRun && coinRun);
        if (!applies) continue;
        const int step = row.advances ? sprite->frame + 1 : sprite->frame;
        sprite->frame = step % 3 + row.firstFrame;
        if (emitters) emitters->SetEmitterRotation(emitters->templateName, row.trailDegrees * kPi / 180.0f);
    }
}

void playerAI::OnCollide(CollideMessage& message) {
    GameObject* other = message.other;
    GameObject* self = Object();
    if (!other || !self) return;

    switch (other->type) {
        case WALL:
            TouchWall(other);
            break;
        case TREE:
            TouchTree(other);
            break;
        case COIN:
            IncreaseScore(1);
            if (GameObjectFactory* factory = GameObjectFactory::Instance()) factory->Destroy(other);
            PlayEffect("FXPickupCoins07");
            break;
        case BALL:
            Deflect(self, other);
            if (Body* ball = BodyOf(other)) ApplyBallSpeedCap(*ball);
            break;
        case JEWEL:
            TouchCrown(other);
            break;
        default:
            TouchOther(other);
            break;
    }

    if (MessagingSystem* messaging = MessagingSystem::Instance()) {
        PlayerHit hit(&message, self->type == PLAYER1);
        messaging->Notify(hit);
    }
}

void playerAI::TouchWall(GameObject* wall) {
    Body* body = BodyOf(Object());
    Body* wallBody = BodyOf(wall);
    if (!body || !wallBody || wallBody->GetShape().kind != SHAPE_LINE) return;
    Vec2 normal = static_cast<const ShapeLineSegment&>(wallBody->GetShape()).line.normal.Normalized();
    const Vec2 velocity = body->velocity;
    if (normal.Dot(velocity) < 0.0f) normal = -normal;
    // A bear standing still has no angle to the wall and is simply stopped.
    const float cosine = normal.Dot(velocity.Normalized());
    body->velocity = normal * cosine;
}

void playerAI::TouchTree(GameObject* tree) {
    Transform* bear = TransformOf(Object());
    const Transform* trunk = TransformOf(tree);
    if (!bear || !trunk) return;
    // Both scales are half-sizes, so s is how far apart the centres must be.
    const Vec2 d = trunk->position - bear->position;
    const Vec2 s = bear->scale + trunk->scale;
    const float overlapX = s.x - std::fabs(d.x);
    const float overlapY = s.y - std::fabs(d.y);
    if (overlapY > overlapX)
        bear->position.x = d.x < 0.0f ? trunk->position.x + s.x : trunk->position.x - s.x;
    else
        bear->position.y = d.y < 0.0f ? trunk->position.y + s.y : trunk->position.y - s.y;
}

void playerAI::TouchCrown(GameObject* crown) {
    CrownState* state = CurrentCrownState();
    if (!state || !player) return;
    // The crown's state keeps the holder's number (0: nobody).
    const int number = Number(*player);
    if (state->crownHolder == 0) state->crownHolder = number;
    if (state->crownHolder != number || GamePaused()) return;

    GameObject* self = Object();
    if (Body* body = BodyOf(self)) body->velocity *= kCrownCarrySlowdown;
    Transform* bear = TransformOf(self);
    Transform* crownTransform = TransformOf(crown);
    if (bear && crownTransform) crownTransform->position = bear->position;
    // One fixed step per contact: the hold time counts frames of contact.
    state->crownHoldTime += kCrownHoldPerContact;
    if (Sprite* sprite = SpriteOf(crown)) sprite->frame = 1;
}

void playerAI::TouchOther(GameObject* other) {
    CrownState* state = CurrentCrownState();
    if (!state || state->crownHoldTime < kCrownPassAfter) return;
    // Only the holder's side of the contact hands the crown over, so the same
    // contact seen by the new holder (whose time is back at 0) cannot undo it.
    if (!player || state->crownHolder != Number(*player)) return;
    if (other->type == TypeOf(Other(*player))) {
        state->crownHolder = Number(Other(*player));
        state->crownHoldTime = 0.0f;
    }
}

void playerAI::IncreaseScore(int n) {
    score += n;
    if (n < 1 || n > 3) return;
    GameLogic* logic = GameLogic::Instance();
    IGameLevel* level = logic ? logic->currentLevel : nullptr;
    if (!level || static_cast<int>(level->plusIcons.size()) < n) return;

    GameObject* popup = level->plusIcons[static_cast<std::size_t>(n - 1)];
    Sprite* sprite = SpriteOf(popup);
    Transform* transform = TransformOf(popup);
    if (!sprite || !transform) return;
    sprite->material.transparency = 1.0f;
    transform->scale = {kPopupScale, kPopupScale};
    transform->position = player == Player::One ? kPopupP1 : kPopupP2;
    StartTween(EASE_APPROACH, "playerAI::IncreaseScore", &sprite->material.transparency, Constant(0.0f), kPopupSeconds);
}

void playerAI::DecreaseScore(int n) {
    score -= n;
    if (score < 0) score = 0;
}

}  // namespace TovaskEngine
