// Grid Hop: the grid, the three snowball sources and the bears' lives.
#include "game/minigames/MiniLevel6.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/PlayerManager.h"
#include "game/minigames/BearLives.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"

namespace TovaskEngine {

namespace {

constexpr MinigameSetup kSetup{
    .id = LEVEL_MINI6,
    .file = "MiniLevel6V2",
    .music = nullptr,
    .spawn1 = {-MiniLevel6::kCellSpacing, -MiniLevel6::kCellSpacing},
    .spawn2 = {MiniLevel6::kCellSpacing, MiniLevel6::kCellSpacing},
    .startWords = false,
    .scoreDigits = false,
};

// The bears start in opposite corners: player 1 top-left, player 2 bottom-right.
constexpr int kStartCells[2] = {0, 8};

// Throws start this far from the grid's middle along their lane: about
// 2.3 s before they reach the grid at the starting speed. Diagonal throws
// start as far along each axis.
constexpr float kStartDistance = 20.0f;
constexpr float kDiagonalStart = 14.0f;

// Snowballs this far from the middle have left the view for good (and
// none starts out there).
constexpr Vec2 kGone{24.0f, 22.0f};

// One of 0 .. count - 1, each equally likely.
int RandomIndex(int count) { return std::min(static_cast<int>(RandomUnit() * static_cast<float>(count)), count - 1); }

}  // namespace

MiniLevel6::MiniLevel6() : MinigameLevel(kSetup) {
    for (int i = 0; i < 9; ++i)
        cells[static_cast<std::size_t>(i)].position = {static_cast<float>(i % 3 - 1) * kCellSpacing,
                                                       static_cast<float>(i / 3 - 1) * kCellSpacing};
}

SnowballLaunch MiniLevel6::Throw(int source, int lane, bool fromEnd, float speed) {
    const float side = fromEnd ? 1.0f : -1.0f;  // where it starts: +x / +y end, or -x / -y
    switch (source) {
        case kRows: {
            const float y = static_cast<float>(lane - 1) * kCellSpacing;
            return {{side * kStartDistance, y}, {-side * speed, 0.0f}};
        }
        case kColumns: {
            const float x = static_cast<float>(lane - 1) * kCellSpacing;
            return {{x, side * kStartDistance}, {0.0f, -side * speed}};
        }
        default: {
            // Lane 0 runs through cells 0, 4 and 8; lane 1 through 2, 4 and 6.
            const float slope = lane == 0 ? 1.0f : -1.0f;
            const float along = speed / std::sqrt(2.0f);
            return {{side * kDiagonalStart, side * slope * kDiagonalStart}, {-side * along, -side * slope * along}};
        }
    }
}

float MiniLevel6::SpeedAfter(float seconds) {
    const float steps = std::floor(std::max(seconds, 0.0f) / kSpeedStepSeconds);
    return std::min(kStartSpeed + steps * kSpeedStep, kTopSpeed);
}

void MiniLevel6::SetUpLevel() {
    for (int i = 0; i < 9; ++i) cells[static_cast<std::size_t>(i)].occupant = 0;
    // A cell keeps its occupant's player number (0: free).
    for (Player player : kBothPlayers)
        cells[static_cast<std::size_t>(kStartCells[Index(player)])].occupant = Number(player);
    if (players) BearLives::Reset(*players);
    sourceTimers = kSourceSeconds;
    playSeconds = 0.0f;
    flying.clear();
}

void MiniLevel6::Free() {
    MinigameLevel::Free();
    flying.clear();
}

void MiniLevel6::UpdateSpawns(float dt) { playSeconds += dt; }

void MiniLevel6::UpdateRules(float dt) {
    // The sources' clocks run whether or not the game is paused; snowballs
    // thrown during a pause wait at their start until play goes on.
    for (int source = 0; source < kSources; ++source) {
        float& timer = sourceTimers[static_cast<std::size_t>(source)];
        timer -= dt;
        if (timer > 0.0f) continue;
        timer = kSourceSeconds[static_cast<std::size_t>(source)];
        const int lane = RandomIndex(source == kDiagonals ? 2 : 3);
        const bool fromEnd = RandomUnit() < 0.5f;
        if (GameObject* snowball = LaunchSnowball(Throw(source, lane, fromEnd, SpeedAfter(playSeconds))))
            flying.push_back(snowball);
    }
    ForgetFlownSnowballs(flying, kGone);
    if (players && roundWinner == kNoWinner) BearLives::Draw(*players);
}


int MiniLevel6::FindWinner() { return players ? BearLives::CountRespawns(*players) : kNoWinner; }

}  // namespace TovaskEngine
