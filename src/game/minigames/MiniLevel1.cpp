#include "game/minigames/MiniLevel1.h"

#include "game/flow/LevelIds.h"
#include "game/minigames/Snowballs.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {

constexpr MinigameSetup kSetup{
    .id = LEVEL_MINI1,
    .file = "MiniLevel1",
    .music = "BGMerryHigh",
    .musicFirst = false,
    .spawn1 = {-17.0f, -9.0f},
    .spawn2 = {-15.0f, -9.0f},
};

// Along the left edge and up from below the field, in a slanted wave.
constexpr SnowballLaunch kVolleyA[] = {
    {{-19.0f, 1.0f}, {2.0f, 0.0f}},    {{-19.0f, -3.0f}, {2.0f, 0.0f}},  {{9.4f, 13.2f}, {0.0f, -2.1f}},
    {{4.8f, 13.2f}, {0.0f, -2.3f}},    {{-0.1f, 13.2f}, {0.0f, -2.5f}},  {{-5.1f, 13.2f}, {0.0f, -2.7f}},
    {{-9.6f, 13.2f}, {0.0f, -2.9f}},
};
constexpr float kVolleyASeconds = 2.5f;

// Across the field from both sides.
constexpr SnowballLaunch kVolleyB[] = {
    {{20.4f, -3.2f}, {-1.0f, 0.0f}},
    {{-21.4f, -7.4f}, {2.5f, 0.0f}},
    {{21.4f, -7.4f}, {-2.5f, 0.0f}},
    {{-19.0f, -1.5f}, {2.0f, 0.0f}},
};
constexpr float kVolleyBSeconds = 7.0f;

constexpr FieldArea kGoal{-12.5f, -10.5f, 1.8f, 4.4f};

}  // namespace

MiniLevel1::MiniLevel1() : MinigameLevel(kSetup) {}

void MiniLevel1::UpdateSpawns(float dt) {
    volleyTimerA -= dt;
    volleyTimerB -= dt;
    if (volleyTimerA <= 0.0f) {
        LaunchVolley(kVolleyA);
        volleyTimerA = kVolleyASeconds;
    }
    if (volleyTimerB <= 0.0f) {
        LaunchVolley(kVolleyB);
        volleyTimerB = kVolleyBSeconds;
    }
}

int MiniLevel1::FindWinner() {
    // Both bears can arrive in the same frame: player 1 is asked first.
    if (BearIn(Player::One, kGoal)) return PLAYER1;
    if (BearIn(Player::Two, kGoal)) return PLAYER2;
    return kNoWinner;
}

}  // namespace TovaskEngine
