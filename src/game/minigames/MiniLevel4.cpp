// Snowball Duel: the six launchers with their warnings, the volleys, and the
// lives of the two bears.
#include "game/minigames/MiniLevel4.h"

#include <cmath>
#include <string>

#include "effects/TweenEffects.h"
#include "engine/GamePaused.h"
#include "engine/Random.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/PlayerManager.h"
#include "game/minigames/BearLives.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {

constexpr MinigameSetup kSetup{
    .id = LEVEL_MINI4,
    .file = "MiniLevel4",
    .music = nullptr,
    .spawn1 = {-18.0f, 0.0f},
    .spawn2 = {18.0f, 0.0f},
    .startWords = false,
    .scoreDigits = false,
};

// Player 1's volleys, into the right half (the hedge stands at x = 0, half a
// unit thick, so player 2 keeps to x >= 1). Snowballs and bears are 1 x 1:
// the lanes across and down lie 4.5 units apart (3.5 free between two), a
// slanting volley's paths 7 apart along the field's edges, so each volley
// can be dodged by a bear that sees it coming. Every throw shifts its lanes
// by a random part of that spacing, so no place in a half is safe from
// every throw for good.
constexpr float kSpeed = 8.0f;
constexpr float kSlant = 5.657f;  // kSpeed along each axis divided by sqrt 2
constexpr float kLaneSpacing = 4.5f;
constexpr float kSlantSpacing = 7.0f;
// The first lane of each kind at a shift of 0, and the last place a lane may lie.
constexpr float kAcrossFirst = -11.0f;
constexpr float kAcrossLast = 11.0f;
constexpr float kDownFirst = 1.5f;
constexpr float kDownLast = 19.0f;
// Slanting paths run down and towards the hedge along x + y = c.
constexpr float kSlantFirst = -10.0f;
constexpr float kSlantLast = 30.0f;
// Where snowballs enter: past the right edge, above the top edge.
constexpr float kRightEntry = 20.5f;
constexpr float kTopEntry = -12.5f;

// The file's warning signs, by bear and throw: each stands where its
// launcher's volley comes in.
constexpr const char* kSignNames[2][MiniLevel4::kThrows] = {
    {"SignP1Across", "SignP1Down", "SignP1Slanting"},
    {"SignP2Across", "SignP2Down", "SignP2Slanting"},
};

// The warning arrows stand this far into the view from their snowball's
// entry, along its flight. They show over the lives plates at the top
// corners (and under their texts), which would hide the top lanes' arrows.
constexpr float kArrowInset = 1.6f;
constexpr float kArrowHalfSize = 0.6f;
constexpr float kArrowDepth = 1.56f;

// Snowballs out here have left the view for good.
constexpr Vec2 kGone{23.0f, 14.0f};

constexpr int kWhite = 0;
constexpr int kRed = 1;

bool& Chosen(BearState& state, int kind) {
    switch (kind) {
        case MiniLevel4::kAcross:
            return state.horizontalChosen;
        case MiniLevel4::kDown:
            return state.verticalChosen;
        default:
            return state.diagonalChosen;
    }
}

void Tint(GameObject* object, int colour) {
    TweenEffects* tweens = TweenEffects::Instance();
    Sprite* sprite = SpriteOf(object);
    if (!tweens || !sprite) return;
    const auto& rgba = tweens->GetColours()[colour].rgba;
    for (int i = 0; i < 4; ++i) sprite->material.tint[i] = rgba[i];
}

}  // namespace

MiniLevel4::MiniLevel4() : MinigameLevel(kSetup), laneShift(&RandomUnit) {}

std::vector<SnowballLaunch> MiniLevel4::Volley(Player thrower, int kind, float shift) {
    std::vector<SnowballLaunch> volley;
    switch (kind) {
        case kAcross:
            for (float y = kAcrossFirst + shift * kLaneSpacing; y <= kAcrossLast; y += kLaneSpacing)
                volley.push_back({{kRightEntry, y}, {-kSpeed, 0.0f}});
            break;
        case kDown:
            for (float x = kDownFirst + shift * kLaneSpacing; x <= kDownLast; x += kLaneSpacing)
                volley.push_back({{x, kTopEntry}, {0.0f, kSpeed}});
            break;
        default:
            for (float c = kSlantFirst + shift * kSlantSpacing; c <= kSlantLast; c += kSlantSpacing) {
                // From the top edge where the path crosses it, else from the right.
                const Vec2 entry = c - kTopEntry <= kRightEntry ? Vec2(c - kTopEntry, kTopEntry)
                                                                : Vec2(kRightEntry, c - kRightEntry);
                volley.push_back({entry, {-kSlant, kSlant}});
            }
            break;
    }
    if (thrower == Player::Two)
        for (SnowballLaunch& launch : volley) {
            launch.position.x = -launch.position.x;
            launch.velocity.x = -launch.velocity.x;
        }
    return volley;
}

void MiniLevel4::SetUpLevel() {
    if (players) BearLives::Reset(*players);
    flying.clear();
    for (int bear = 0; bear < 2; ++bear)
        for (int kind = 0; kind < kThrows; ++kind) {
            Launcher& launcher = launchers[bear][kind];
            launcher = Launcher{};
            for (int i = 0; i < kMostLanes; ++i)
                launcher.arrows.push_back(CreatePicture("WarningArrow", "directIndicator", "directIndicator", 0.0f,
                                                        0.0f, kArrowHalfSize, kArrowHalfSize, kArrowDepth, 0.0f));
        }
}

void MiniLevel4::FinishLoad() {
    for (int bear = 0; bear < 2; ++bear)
        for (int kind = 0; kind < kThrows; ++kind)
            for (GameObject* object : objects)
                if (object && object->name == kSignNames[bear][kind]) launchers[bear][kind].signs.push_back(object);
}

void MiniLevel4::Free() {
    MinigameLevel::Free();
    for (auto& row : launchers)
        for (Launcher& launcher : row) launcher = Launcher{};
    flying.clear();
}

void MiniLevel4::ShowWarning(Launcher& launcher, bool on) {
    // An arrow stands in the view at each entry of the coming volley,
    // pointing the way its snowball will fly.
    for (std::size_t i = 0; i < launcher.arrows.size(); ++i) {
        GameObject* arrow = launcher.arrows[i];
        const bool used = on && i < launcher.pending.size();
        SetTransparency(arrow, used ? 1.0f : 0.0f);
        Transform* t = TransformOf(arrow);
        if (!used || !t) continue;
        const SnowballLaunch& launch = launcher.pending[i];
        const Vec2 heading = launch.velocity.Normalized();
        t->position = launch.position + heading * kArrowInset;
        t->rotation = std::atan2(heading.y, heading.x);
    }
    for (GameObject* sign : launcher.signs) Tint(sign, on ? kRed : kWhite);
}

void MiniLevel4::UpdateSpawns(float dt) {
    if (!players) return;
    for (Player player : kBothPlayers) {
        BearState& state = players->bears[Index(player)];
        for (int kind = 0; kind < kThrows; ++kind) {
            Launcher& launcher = launchers[Index(player)][kind];
            if (launcher.rearm > 0.0f) launcher.rearm -= dt;
            if (launcher.warning > 0.0f) {
                launcher.warning -= dt;
                if (launcher.warning <= 0.0f) {
                    launcher.warning = 0.0f;
                    ShowWarning(launcher, false);
                    for (const SnowballLaunch& launch : launcher.pending)
                        if (GameObject* snowball = LaunchSnowball(launch)) flying.push_back(snowball);
                    launcher.pending.clear();
                }
            }
            // A throw chosen while its launcher re-arms is lost, like a shot
            // during a weapon's reload.
            bool& chosen = Chosen(state, kind);
            if (chosen && launcher.rearm <= 0.0f) {
                launcher.rearm = kRearmSeconds;
                launcher.warning = kWarningSeconds;
                launcher.pending = Volley(player, kind, laneShift());
                ShowWarning(launcher, true);
            }
            chosen = false;
        }
    }
}

void MiniLevel4::UpdateRules(float) {
    // Throws chosen during the tutorial or a pause are not kept for later.
    if (players && GamePaused())
        for (BearState& state : players->bears)
            for (int kind = 0; kind < kThrows; ++kind) Chosen(state, kind) = false;
    ForgetFlownSnowballs(flying, kGone);
    if (players && roundWinner == kNoWinner) BearLives::Draw(*players);
}


int MiniLevel4::FindWinner() { return players ? BearLives::CountRespawns(*players) : kNoWinner; }

}  // namespace TovaskEngine
