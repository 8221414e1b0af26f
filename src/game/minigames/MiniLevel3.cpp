/*
 * Runs Snow Dodge's volleys and goals. FinishLoad gathers the file's "SpawnIndicator" signs;
 * UpdateSpawns counts one timer down, launches the fixed volley when it runs out and tints those
 * signs red in the last second, white again at launch. FindWinner tests each bear against the goal
 * on the far side.
 */
#include "game/minigames/MiniLevel3.h"

#include "effects/TweenEffects.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/minigames/Snowballs.h"
#include "graphics/Sprite.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {

constexpr MinigameSetup kSetup{
    .id = LEVEL_MINI3,
    .file = "hbmini3",
    .music = "BGJoyWorld",
    .musicFirst = true,
    .spawn1 = {-18.0f, 0.0f},
    .spawn2 = {18.0f, 0.0f},
};

// Alternately up from below and down from above the field.
constexpr SnowballLaunch kVolley[] = {
    {{-2.0f, 12.0f}, {0.0f, -8.0f}}, {{-5.0f, -12.0f}, {0.0f, 8.0f}}, {{-9.0f, 12.0f}, {0.0f, -8.0f}},
    {{-13.0f, -12.0f}, {0.0f, 6.0f}}, {{-16.0f, 12.0f}, {0.0f, -6.0f}}, {{2.0f, 12.0f}, {0.0f, -8.0f}},
    {{5.0f, -12.0f}, {0.0f, 8.0f}},   {{8.0f, 12.0f}, {0.0f, -8.0f}},   {{12.0f, -12.0f}, {0.0f, 6.0f}},
    {{15.0f, 12.0f}, {0.0f, -6.0f}},
};
constexpr float kVolleySeconds = 3.0f;
constexpr float kWarningSeconds = 1.0f;

// Each bear starts in the other's goal.
constexpr FieldArea kPlayer1Goal{17.5f, 19.5f, -2.5f, 2.5f};
constexpr FieldArea kPlayer2Goal{-19.5f, -17.5f, -2.5f, 2.5f};

constexpr int kWhite = 0;
constexpr int kRed = 1;

}  // namespace

MiniLevel3::MiniLevel3() : MinigameLevel(kSetup) {}

void MiniLevel3::FinishLoad() {
    // Cleared first so that loading again does not keep the previous load's signs beside the new
    // ones.
    spawnIndicators.clear();
    for (GameObject* object : objects) {
        Sprite* sprite = SpriteOf(object);
        if (sprite && sprite->texture == "SpawnIndicator") spawnIndicators.push_back(object);
    }
}

void MiniLevel3::UpdateSpawns(float dt) {
    volleyTimer -= dt;
    // A long frame that overshoots still launches one volley, and the timer restarts at a full 3 s
    // without carrying the overshoot.
    if (volleyTimer <= 0.0f) {
        LaunchVolley(kVolley);
        volleyTimer = kVolleySeconds;
        // The timer is now 3 s, so the red branch stays off until it drops below 1 s again, e.g.
        // 0.9 s before the next volley.
        TintSigns(kWhite);
    } else if (volleyTimer > 0.0f && volleyTimer < kWarningSeconds) {
        TintSigns(kRed);
    }
}

void MiniLevel3::TintSigns(int colour) {
    TweenEffects* tweens = TweenEffects::Instance();
    if (!tweens) return;
    // The colour must index TweenEffects' colour table; its four components are copied into each
    // sign's tint.
    const auto& rgba = tweens->GetColours()[colour].rgba;
    for (GameObject* sign : spawnIndicators)
        if (Sprite* sprite = SpriteOf(sign))
            for (int i = 0; i < 4; ++i) sprite->material.tint[i] = rgba[i];
}

int MiniLevel3::FindWinner() {
    // Both bears can arrive in the same frame: player 1 is asked first.
    if (BearIn(Player::One, kPlayer1Goal)) return PLAYER1;
    if (BearIn(Player::Two, kPlayer2Goal)) return PLAYER2;
    return kNoWinner;
}

}  // namespace TovaskEngine
