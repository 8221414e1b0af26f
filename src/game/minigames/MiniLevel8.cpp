// Coin Rain: the rain of each phase, the round clock with its last-seconds
// pulse and overtime, and the scrolling ski run.
#include "game/minigames/MiniLevel8.h"

#include <algorithm>
#include <memory>
#include <string>

#include "effects/EmitterComp.h"
#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/Random.h"
#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/minigames/Snowballs.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "graphics/UiLayer.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

// The level keeps its own round clock (timeLimit stays 0): its time-up check
// differs from the pattern's (see CheckTimeUp).
constexpr MinigameSetup kSetup{
    .id = LEVEL_MINI8,
    .file = "minion2",
    .music = "BGDollar",
    .musicFirst = true,
    .spawn1 = {2.5f, 9.0f},
    .spawn2 = {-4.7f, 9.0f},
    .trail1 = "FootPrint_red_move",
    .trail2 = "FootPrint_yellow_move",
    .scorePicture = "UnivCoin",
};

// World x of the three lanes down the middle of the run.
constexpr float kLaneX[MiniLevel8::kLanes] = {-2.9f, -0.9f, 0.9f};

// Everything enters above the top edge and falls towards +y (units/s).
constexpr float kColumnY[] = {-12.0f, -15.0f, -18.0f, -21.0f, -24.0f};
constexpr float kPairY[] = {-12.0f, -16.0f};
constexpr float kRowY = -12.0f;
constexpr Vec2 kDiagonals[2][5] = {
    {{-3.1f, -12.0f}, {-2.2f, -16.0f}, {-1.4f, -19.0f}, {-0.4f, -22.0f}, {0.5f, -25.0f}},
    {{0.5f, -12.0f}, {-0.4f, -16.0f}, {-1.4f, -19.0f}, {-2.2f, -22.0f}, {-3.1f, -25.0f}},
};
// The two outer tracks, just beside the bears' starting places.
constexpr Vec2 kSidePair[] = {{3.1f, -11.0f}, {-4.9f, -11.0f}};

constexpr float kSnowColumnSpeed = 9.0f;
constexpr float kFallSpeed = 12.0f;
constexpr float kSideSpeed = 5.0f;

constexpr float kHalfSize = 0.5f;
constexpr float kDepth = 1.3f;
constexpr float kTrailDepth = -0.001f;
constexpr const char* kSnowTrail = "SnowIndicator2";
constexpr const char* kCoinTrail = "CoinIndicator";

// A coin this far down has left the view for good; nothing catches it there.
constexpr float kBelowView = 13.0f;

constexpr float kPhaseBStarts = 45.0f;
constexpr float kPhaseCStarts = 30.0f;
constexpr float kPhaseDStarts = 15.0f;
constexpr float kLastSeconds = 10.0f;
constexpr float kEndKeySeconds = 3.0f;
constexpr float kClampSeconds = 2.0f;

constexpr const char* kScrollerTexture = "minion_rush_3";

// What a column in phase D is made of.
enum class ColumnKind { Snow, Coins, Mixed };

void PlayFX(const char* alias) {
    if (Sound* sound = Sound::Instance()) sound->PlayFX(alias);
}

// One of 0 .. count - 1, each equally likely.
int RandomIndex(int count) { return std::min(static_cast<int>(RandomUnit() * static_cast<float>(count)), count - 1); }

bool CoinFlip() { return RandomUnit() < 0.5f; }

// A new coin at `at` falling at `speed` units/s, with its trail.
GameObject* DropCoin(Vec2 at, float speed) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return nullptr;
    GameObject* coin = factory->CreateObject(COIN, "Coin");
    factory->CreateTransform(coin, at.x, at.y, kHalfSize, kHalfSize, 0.0f);
    auto box = std::make_unique<ShapeAABB>();
    box->SetBounds(at - Vec2(kHalfSize, kHalfSize), at + Vec2(kHalfSize, kHalfSize));
    CreateBody(coin, std::move(box), 0.0f, speed);
    CreateSprite(coin, "UnivCoin", "UnivCoin", kDepth);
    CreateEmitter(coin, kCoinTrail, kTrailDepth);
    coin->Start();
    return coin;
}

}  // namespace

MiniLevel8::MiniLevel8() : MinigameLevel(kSetup) {}

MiniLevel8::Phase MiniLevel8::PhaseAt(float clock) {
    if (clock > kPhaseBStarts) return Phase::A;
    if (clock > kPhaseCStarts) return Phase::B;
    if (clock > kPhaseDStarts) return Phase::C;
    if (clock > 0.0f) return Phase::D;
    return Phase::None;
}

void MiniLevel8::FinishLoad() {
    CreateEndMessage();
    endFadingOut = false;
    endAlpha = 0.0f;
    roundClock = kRoundSeconds;
    timeUpWinner = kNoWinner;
    fallingCoins.clear();
    scrollers.clear();
    for (GameObject* object : objects) {
        Sprite* sprite = SpriteOf(object);
        if (sprite && sprite->texture == kScrollerTexture) scrollers.push_back(object);
    }
}

void MiniLevel8::CreateEndMessage() {
    endMessage = nullptr;
    GameObjectFactory* factory = GameObjectFactory::Instance();
    if (!factory) return;
    GameObject* message = factory->CreateObject(BACKGROUND, "EndMessage");
    factory->CreateTransform(message, 0.0f, -9.0f, 2.0f, 2.0f, 0.0f);
    CreateBody(message, std::make_unique<ShapeAABB>());
    if (Sprite* sprite = CreateSprite(message, "EndMessage", "EndMessage", 1.5f)) sprite->material.transparency = 0.0f;
    message->Start();
    endMessage = message;
}

void MiniLevel8::Free() {
    MinigameLevel::Free();
    scrollers.clear();
    fallingCoins.clear();
    endMessage = nullptr;
}

void MiniLevel8::UpdateRules(float dt) {
    PulseLastSeconds(dt);
    UpdateRain();
    if (Keyboard().IsKeyTriggered(VK_END)) roundClock = kEndKeySeconds;
    if (!GamePaused()) CountDown(dt);
    if (Graphics* graphics = Graphics::Instance()) {
        // Whole seconds, cut toward zero: "0" shows for the whole last second.
        // The text is placed by its top-left corner in pixels.
        float x = 0.0f, y = 0.0f;
        graphics->WorldToScreen(kClockText.x, kClockText.y, x, y);
        graphics->QueueText(std::to_string(static_cast<int>(roundClock)), {x, y - UiLayer::kFontPixels / 2.0f});
    }
    if (roundClock != 0.0f) clampTimer -= dt;
    CheckTimeUp();
    ScrollBackdrop();
    ClearFallenCoins();
}

void MiniLevel8::PulseLastSeconds(float dt) {
    if (roundClock > kLastSeconds || GamePaused()) return;
    lastSecsTimer -= dt;
    // The end message fades in over a second and out over the next.
    if (endAlpha < 1.0f && !endFadingOut) {
        endAlpha += dt;
        if (endAlpha >= 1.0f) endFadingOut = true;
    } else if (endFadingOut) {
        endAlpha -= dt;
        if (endAlpha <= 0.0f) endFadingOut = false;
    }
    SetTransparency(endMessage, std::clamp(endAlpha, 0.0f, 1.0f));
    if (lastSecsTimer <= 0.0f) {
        lastSecsTimer = 1.0f;
        PlayFX("FXLastSecs");
    }
}

void MiniLevel8::UpdateRain() {
    const auto drop = [this](bool snowball, Vec2 at, float speed) {
        if (snowball) {
            LaunchSnowball({at, {0.0f, speed}}, kSnowTrail);
        } else if (GameObject* coin = DropCoin(at, speed)) {
            fallingCoins.push_back(coin);
        }
    };

    switch (PhaseAt(roundClock)) {
        case Phase::A:
            if (phaseTimerA <= 0.0f) {
                const float x = kLaneX[RandomIndex(kLanes)];
                for (float y : kPairY) drop(CoinFlip(), {x, y}, kFallSpeed);
                phaseTimerA = phaseIntervalA;
            }
            break;
        case Phase::B:
            if (phaseTimerB <= 0.0f) {
                for (const Vec2& at : kDiagonals[RandomIndex(2)]) drop(CoinFlip(), at, kFallSpeed);
                phaseTimerB = phaseIntervalB;
            }
            break;
        case Phase::C:
            if (phaseTimerC <= 0.0f) {
                // At most one coin per row: the lanes after it get snowballs.
                bool coinPlaced = false;
                for (float x : kLaneX) {
                    const bool snowball = coinPlaced || CoinFlip();
                    if (!snowball) coinPlaced = true;
                    drop(snowball, {x, kRowY}, kFallSpeed);
                }
                phaseTimerC = phaseIntervalC;
            }
            break;
        case Phase::D:
            // Each lane on its own countdown: up to three columns can start
            // in the same frame.
            for (int lane = 0; lane < kLanes; ++lane) {
                if (laneTimers[lane] > 0.0f) continue;
                const auto kind = static_cast<ColumnKind>(RandomIndex(3));
                for (float y : kColumnY) {
                    const Vec2 at{kLaneX[lane], y};
                    if (kind == ColumnKind::Snow) drop(true, at, kSnowColumnSpeed);
                    else if (kind == ColumnKind::Coins) drop(false, at, kFallSpeed);
                    else drop(RandomUnit() < 1.0f / 3.0f, at, kFallSpeed);
                }
                laneTimers[lane] = laneIntervals[lane];
            }
            break;
        case Phase::None:
            break;
    }
    if (sideTimer <= 0.0f) {
        for (const Vec2& at : kSidePair) drop(true, at, kSideSpeed);
        sideTimer = sideInterval;
    }
}

void MiniLevel8::CountDown(float dt) {
    for (float& timer : laneTimers) timer -= dt;
    sideTimer -= dt;
    phaseTimerA -= dt;
    phaseTimerB -= dt;
    phaseTimerC -= dt;
    roundClock -= dt;
}

void MiniLevel8::CheckTimeUp() {
    if (roundClock > 0.0f) return;
    const int p1 = Score(Player::One);
    const int p2 = Score(Player::Two);
    if (p1 > p2) {
        timeUpWinner = PLAYER1;
    } else if (p2 > p1) {
        timeUpWinner = PLAYER2;
    } else {
        roundClock += kOvertimeSeconds;
        PlayFX("FXOvertime");
    }
    // With the clamp timer run out, the clock goes back to exactly 0: after a
    // tie the check runs once more in the next frame (a second "FXOvertime",
    // and the overtime that counts), and after a win the clock stays at 0
    // while the round end plays, since the game is paused from then on.
    if (clampTimer <= 0.0f) {
        roundClock = 0.0f;
        clampTimer = kClampSeconds;
    }
}

void MiniLevel8::ScrollBackdrop() {
    // The tiles move by their own velocities from the level file; one that
    // has left the bottom of the view goes back above the top.
    for (GameObject* scroller : scrollers) {
        Transform* t = TransformOf(scroller);
        if (t && t->position.y > 2.0f * t->scale.y) t->position.y = 0.1f - 3.5f * t->scale.y;
    }
}

void MiniLevel8::ClearFallenCoins() {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    std::erase_if(fallingCoins, [&](GameObject* coin) {
        if (!coin->alive) return true;  // caught
        const Transform* t = TransformOf(coin);
        if (!t || t->position.y <= kBelowView) return false;
        if (factory) factory->Destroy(coin);
        return true;
    });
}

}  // namespace TovaskEngine
