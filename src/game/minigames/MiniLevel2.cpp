// Crown minigame: crown texts while someone carries it, sparks and a short
// shake at every change of holder, and the win at 8 units of hold time.
#include "game/minigames/MiniLevel2.h"

#include <cstdio>
#include <string>

#include "effects/EmitterComp.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/PlayerManager.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {

constexpr MinigameSetup kCrownSetup{
    .id = LEVEL_MINI2,
    .file = "MiniLevel2",
    .music = "BGMaxSlam",
    .musicFirst = true,
    .spawn1 = {-17.0f, -7.0f},
    .spawn2 = {17.0f, -7.0f},
};

constexpr const char* kSparkEmitter = "crown_spark_explode";
constexpr const char* kMessageBoxTexture = "MessageBox";
// The message's two lines: from the box's left edge in world units, and one
// line's height in pixels (the text font's size and a little gap).
constexpr float kMessageMargin = 0.9f;
constexpr float kMessageLineHeight = 31.0f;
// Where the lines start when the level file has no message box.
constexpr Vec2 kMessageTextStart{-2.8f, -8.75f};

bool ShowsTexture(GameObject* object, const char* texture) {
    Sprite* sprite = SpriteOf(object);
    return sprite && sprite->texture == texture;
}

}  // namespace

MiniLevel2::MiniLevel2() : MinigameLevel(kCrownSetup) {}

void MiniLevel2::SetUpLevel() {
    if (players)
        for (BearState& bear : players->bears) bear.speed = bear.normalSpeed = kBearSpeed;

    crownHolder = 0;
    crownHoldTime = 0.0f;
    lastHolder = 0;
    sparkTime = 0.0f;
    crownFrame = nullptr;
    for (GameObject* object : objects) {
        Sprite* sprite = SpriteOf(object);
        if (!sprite) continue;
        if (sprite->texture == "OverallScore") {
            sprite->material.transparency = 0.8f;
        } else if (sprite->texture == kMessageBoxTexture) {
            sprite->material.transparency = 0.0f;
        } else if (sprite->texture == "crown_frame") {
            crownFrame = object;
        }
    }
    SetSparks(false);
}

void MiniLevel2::UpdateRules(float dt) {
    if (crownHolder == 1 || crownHolder == 2) ShowCrownText();
    MarkChangeOfHolder(dt);
}

void MiniLevel2::ShowCrownText() {
    // Both lines start at the same place inside the message box, one above
    // the other around its middle; texts are placed by their top-left pixel.
    Vec2 start = kMessageTextStart;
    for (GameObject* object : objects) {
        if (!ShowsTexture(object, kMessageBoxTexture)) continue;
        SetTransparency(object, 0.5f);
        if (const Transform* box = TransformOf(object))
            start = {box->position.x - box->scale.x + kMessageMargin, box->position.y};
    }
    if (Graphics* graphics = Graphics::Instance()) {
        float x = 0.0f, y = 0.0f;
        graphics->WorldToScreen(start.x, start.y, x, y);
        graphics->QueueText(crownHolder == 1 ? "Player 1 has the CROWN!" : "Player 2 has the CROWN!",
                            {x, y - kMessageLineHeight});
        // The hold time is cut to whole units before it is taken from 8, so
        // the count reads 8 for the whole first unit and 1 in the last one.
        const int left = static_cast<int>(kWinningHoldTime) - static_cast<int>(crownHoldTime);
        graphics->QueueText(std::to_string(left) + " seconds left to win.", {x, y});
    }
}

void MiniLevel2::MarkChangeOfHolder(float dt) {
    if (crownHolder != lastHolder) {
        std::printf("%d %d\n", lastHolder, crownHolder);
        // Without a frame there is nothing to spark from, and no shake either.
        if (crownFrame) {
            SetSparks(true);
            if (Graphics* graphics = Graphics::Instance()) graphics->camera.Shake(kShakeSeconds, kShakeMagnitude);
        }
        sparkTime = kSparkSeconds;
        lastHolder = crownHolder;
    }
    if (sparkTime < 0.0f) {
        SetSparks(false);
        sparkTime = 0.0f;
    } else if (sparkTime > 0.0f) {
        std::printf("%g\n", sparkTime);
        sparkTime -= dt;
    }
}

void MiniLevel2::SetSparks(bool on) {
    if (!crownFrame) return;
    if (auto* emitters = crownFrame->Get<EmitterComp>(CT_EMITTER)) emitters->SetEmitterActive(kSparkEmitter, on);
}

int MiniLevel2::FindWinner() {
    // The hold time alone decides: the holder need not touch the crown in
    // the frame it reaches 8.
    if (crownHolder == 1 && crownHoldTime >= kWinningHoldTime) return PLAYER1;
    if (crownHolder == 2 && crownHoldTime >= kWinningHoldTime) return PLAYER2;
    return kNoWinner;
}

}  // namespace TovaskEngine
