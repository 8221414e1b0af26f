// Every level in one row: what game logic builds, where the board, the
// development keys and the how-to page find it, and the per-level rules the
// bears' manager and behaviours follow. A new minigame is its class plus one
// row in LevelRegistry.cpp; nothing outside its own files compares its id.
#pragma once

#include <memory>
#include <span>

#include "engine/Vector.h"

namespace TovaskEngine {

class IGameLevel;

// Builds a level of class `Level`; the row's factory.
template <class Level>
std::unique_ptr<IGameLevel> MakeLevel() {
    return std::make_unique<Level>();
}

// How the keys move the bears.
enum class MovementMode {
    Free,         // four directions at the bear's speed, inside the field
    Grid,         // one hop per key press on the level's 3x3 grid
    SidewaysRun,  // left and right only; the walk animates even standing still
};

// What a snowball (an OTHERS object) does to a bear that it hits.
enum class SnowballHit {
    Nothing,                    // the contact only meets the common rules below
    BackToRespawnPoint,         // back to the start or the last checkpoint
    BackToRestartPlace,         // back to the row's restart place
    RestartPlaceAfterCooldown,  // back to the restart place, then safe for a while
    GridCornerAfterCooldown,    // back to the own grid corner, then safe for a while
};

// The markers over the bears, nudged sideways to sit over the heads of this
// level's bear art (world units). Without `follow` the markers stay where
// they were made.
struct MarkerShift {
    bool follow = false;
    float p1 = 0.0f;
    float p2 = 0.0f;
};

// A bear's place on its tutorial page: the centre as fractions of the page's
// width and height from its top-left corner, the drawn size as a fraction of
// the page's width, and the cell of the bear sheet (facing and stride).
struct BearSpot {
    float x = 0.0f;
    float y = 0.0f;
    float size = 0.0f;
    int frame = 0;
};

// The pool pages are drawn without their bears; these spots place the picked
// skins (printed by `tools/scenes.py`; run it again after moving a bear in a
// page's picture).
struct PageBears {
    bool shown = false;
    BearSpot spots[2]{};  // player 1, player 2
};

// The how-to page's overview, shown for every level without a page of its own.
inline constexpr int kHowToOverview = 6;

struct LevelRow {
    int id = 0;
    std::unique_ptr<IGameLevel> (*create)() = nullptr;  // null: no class yet; game logic skips the row
    const char* name = "";              // the name the board and the content tools show

    int howToFrame = kHowToOverview;  // cell of the how-to sheet
    const char* howToCard = "";       // texture alias of the level's own how-to card ("": the how-to sheet's cell)
    int devKey = 0;                   // development jump key (0: none)
    bool pauseAfterJump = false;      // the jump opens the pause menu
    // Drawn for matches; the board shows it at `boardSlot` with `boardIcon`.
    bool inPool = false;
    Vec2 boardSlot{};
    const char* boardIcon = "";

    MovementMode movement = MovementMode::Free;
    // A speed the bears are held at every frame (world units per second);
    // 0 leaves the speed to the manager's set-up, slowdowns and stuns.
    float bearSpeed = 0.0f;
    MarkerShift markers{};
    SnowballHit snowballHit = SnowballHit::Nothing;
    bool blinkOnHit = false;
    // Every contact goes to the coin run's rules (stuns, the shove) instead of
    // the snowball and common rules.
    bool coinRunContacts = false;
    Vec2 restart[2]{};         // restart places, player 1 and player 2
    bool throwKeys = false;    // the three throw keys are read every frame
    bool ballGoals = false;    // the ball animates and scores in the goals
    // The bears' scores as text at this share of the window height (0: none).
    float scoreTextRow = 0.0f;
    // The match-score digits' x under the field (a level's score plate moves them).
    float matchDigitsX[2] = {-0.6f, 0.65f};
    PageBears pageBears{};
};

// The game's own rows, in ascending id.
std::span<const LevelRow> LevelTable();

// The row of `id` in `table`, or null.
const LevelRow* FindLevelRow(std::span<const LevelRow> table, int id);

}  // namespace TovaskEngine
