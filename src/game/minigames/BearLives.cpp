/*
 * Keeps each bear's lives for a minigame played on lives. Reset gives both bears kStartingLives
 * and clears their respawned flags. CountRespawns turns each respawn flagged in the player manager
 * into one lost life, with a sound and a blink, and reports the winner once a bear has none left.
 * It clears the flag as it counts, so each respawn costs one life only. Draw writes both counts as
 * screen text.
 */
#include "game/minigames/BearLives.h"

#include <string>

#include "effects/TweenEffects.h"
#include "game/flow/MatchScore.h"
#include "game/gameplay/PlayerAI.h"
#include "game/gameplay/PlayerManager.h"
#include "graphics/Graphics.h"
#include "graphics/UiLayer.h"
#include "objects/Vocabulary.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

// The bear blinks for as long as a second hit cannot reach it (the
// manager's respawn cooldown).
constexpr float kBlinkSeconds = 3.0f;
constexpr float kBlinkShownFrom = 0.05f;
constexpr float kBlinkPeriod = 0.2f;

constexpr const char* kLabels[2] = {"Lives Left (P1): ", "Lives Left (P2): "};

}  // namespace

void BearLives::Reset(PlayerManager& players) {
    for (Player player : kBothPlayers) {
        if (playerAI* behaviour = players.BehaviourOfPlayer(player)) behaviour->lives = kStartingLives;
        players.bears[Index(player)].respawned = false;
    }
}

int BearLives::CountRespawns(PlayerManager& players) {
    bool out[2] = {false, false};
    for (Player player : kBothPlayers) {
        BearState& state = players.bears[Index(player)];
        playerAI* behaviour = players.BehaviourOfPlayer(player);
        // A bear with no flag, or with no behaviour, loses nothing this call.
        if (!state.respawned || !behaviour) continue;
        state.respawned = false;
        // Lives never go below 0, so a respawn after running out costs nothing more.
        if (behaviour->lives > 0) --behaviour->lives;
        out[Index(player)] = behaviour->lives <= 0;
        if (Sound* sound = Sound::Instance()) sound->PlayFX("FXLifeLost");
        if (TweenEffects* tweens = TweenEffects::Instance())
            tweens->AddBlink(state.bear, kBlinkSeconds, kBlinkShownFrom, kBlinkPeriod);
    }
    // When both bears run out in the same call it is a tie: each gets one life back and play goes
    // on with no winner.
    if (out[0] && out[1]) {
        for (Player player : kBothPlayers) players.BehaviourOfPlayer(player)->lives = 1;
        return kNoWinner;
    }
    // Only one bear ran out, so the other bear wins.
    if (out[0]) return PLAYER2;
    if (out[1]) return PLAYER1;
    return kNoWinner;
}

void BearLives::Draw(PlayerManager& players) {
    Graphics* graphics = Graphics::Instance();
    if (!graphics) return;
    for (Player player : kBothPlayers) {
        const int i = Index(player);
        const playerAI* behaviour = players.BehaviourOfPlayer(player);
        if (!behaviour) continue;
        // Texts are placed by their top-left pixel.
        float x = 0.0f, y = 0.0f;
        // The text anchor is a world point from kTextAt, turned into screen pixels for QueueText.
        graphics->WorldToScreen(kTextAt[i].x, kTextAt[i].y, x, y);
        graphics->QueueText(kLabels[i] + std::to_string(behaviour->lives), {x, y - UiLayer::kFontPixels / 2.0f});
    }
}

}  // namespace TovaskEngine
