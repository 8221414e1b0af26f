// The level table. Rows stay in ascending id: game logic builds the levels
// and the development keys are tried in this order, and the board's pool
// order (which decides the draw) is the order of the pool rows here.
#include "game/flow/LevelRegistry.h"

#include "engine/VirtualKeys.h"
#include "game/flow/LevelChooseCharacter.h"
#include "game/flow/LevelIds.h"
#include "game/flow/LevelSelection.h"
#include "game/flow/LogoLevel.h"
#include "game/flow/MainMenuLevel.h"
#include "game/minigames/GameLevels.h"
#include "game/minigames/MazeLevel.h"
#include "game/minigames/MiniLevel1.h"
#include "game/minigames/MiniLevel2.h"
#include "game/minigames/MiniLevel3.h"
#include "game/minigames/MiniLevel4.h"
#include "game/minigames/MiniLevel5.h"
#include "game/minigames/MiniLevel6.h"
#include "game/minigames/MiniLevel8.h"
#include "game/minigames/MiniLevel_Ball.h"
#include "game/minigames/PushIceLevel.h"

namespace TovaskEngine {

// The editor level sits in the layer above the levels: its class is built
// there, and only this maker is known here.
std::unique_ptr<IGameLevel> MakeEditorLevel();

namespace {

// The pool's art comes in sheets: the how-to sheet has a cell per pool
// minigame (0-5, the overview 6) and the board has icons "level_1" to "level_6".
constexpr LevelRow kLevels[] = {
    {.id = LEVEL_LOGO, .create = &MakeLevel<LogoLevel>, .name = "Logo"},
    {.id = LEVEL_SELECTION, .create = &MakeLevel<LevelSelection>, .name = "Board"},
    {.id = LEVEL_CHOOSE_CHARACTER, .create = &MakeLevel<LevelChooseCharacter>, .name = "Character Selection"},
    {.id = LEVEL_MAIN_MENU,
     .create = &MakeLevel<MainMenuLevel>,
     .name = "Main Menu",
     .devKey = VK_F10,
     .pauseAfterJump = true},
    {.id = LEVEL_GAME1,
     .create = &MakeLevel<GameLevel1>,
     .name = "Igloo Guard",
     .howToCard = "HowTo_GameLevel1",
     .markers = {true, 0.07f, -0.07f},
     .scoreTextRow = 0.05f,
     .pageBears = {true, {{0.1396f, 0.4106f, 0.0645f, 21}, {0.3804f, 0.4966f, 0.0645f, 8}}}},
    {.id = LEVEL_GAME2,
     .create = &MakeLevel<GameLevel2>,
     .name = "Frozen Lake",
     .howToCard = "HowTo_GameLevel2",
     .markers = {true, 0.07f, -0.07f},
     .scoreTextRow = 0.05f,
     .pageBears = {true, {{0.1396f, 0.4106f, 0.0645f, 21}, {0.3804f, 0.4966f, 0.0645f, 8}}}},
    {.id = LEVEL_GAME3,
     .create = &MakeLevel<GameLevel3>,
     .name = "Ancient Ruins",
     .howToCard = "HowTo_GameLevel3",
     .markers = {true, 0.07f, -0.07f},
     .scoreTextRow = 0.05f,
     .pageBears = {true, {{0.1396f, 0.4106f, 0.0645f, 21}, {0.3804f, 0.4966f, 0.0645f, 8}}}},
    {.id = LEVEL_MINI4,
     .create = &MakeLevel<MiniLevel4>,
     .name = "Snowball Duel",
     .howToCard = "HowTo_MiniLevel4",
     .markers = {true, 0.07f, -0.07f},
     .snowballHit = SnowballHit::RestartPlaceAfterCooldown,
     .restart = {{-17.0f, 1.0f}, {17.0f, 1.0f}},
     .throwKeys = true},
    {.id = LEVEL_MINI5,
     .create = &MakeLevel<MiniLevel5>,
     .name = "Coin Hunt",
     .howToCard = "HowTo_MiniLevel5",
     .markers = {true, 0.07f, -0.07f},
     .scoreTextRow = 0.055f},
    {.id = LEVEL_MINI6,
     .create = &MakeLevel<MiniLevel6>,
     .name = "Grid Hop",
     .howToCard = "HowTo_MiniLevel6",
     .movement = MovementMode::Grid,
     .markers = {true, 0.07f, -0.07f},
     .snowballHit = SnowballHit::GridCornerAfterCooldown},
    {.id = LEVEL_MINI1,
     .create = &MakeLevel<MiniLevel1>,
     .name = "Snow Race",
     .howToFrame = 0,
     .devKey = VK_F1,
     .inPool = true,
     .boardSlot = {-11.32f, -0.05f},
     .boardIcon = "level_1",
     .markers = {true, 0.1f, 0.11f},
     .snowballHit = SnowballHit::BackToRespawnPoint,
     .blinkOnHit = true,
     .pageBears = {true, {{0.3976f, 0.3160f, 0.0688f, 6}, {0.4406f, 0.3762f, 0.0688f, 8}}}},
    {.id = LEVEL_MINI2,
     .create = &MakeLevel<MiniLevel2>,
     .name = "King's Crown",
     .howToFrame = 1,
     .devKey = VK_F2,
     .inPool = true,
     .boardSlot = {-10.25f, -3.35f},
     .boardIcon = "level_2",
     .markers = {true, 0.1f, 0.13f},
     .snowballHit = SnowballHit::BackToRestartPlace,
     .restart = {{-17.0f, -7.0f}, {-17.0f, -9.0f}},
     .pageBears = {true, {{0.2600f, 0.4794f, 0.0946f, 1}, {0.3976f, 0.4880f, 0.0860f, 12}}}},
    {.id = LEVEL_MINI3,
     .create = &MakeLevel<MiniLevel3>,
     .name = "Snow Dodge",
     .howToFrame = 2,
     .devKey = VK_F3,
     .inPool = true,
     .boardSlot = {-6.184f, -2.85f},
     .boardIcon = "level_3",
     .markers = {true, 0.14f, -0.14f},
     .snowballHit = SnowballHit::BackToRestartPlace,
     .blinkOnHit = true,
     .restart = {{-18.0f, 0.0f}, {18.0f, 0.0f}},
     .pageBears = {true, {{0.1052f, 0.4450f, 0.0688f, 15}, {0.4148f, 0.4450f, 0.0688f, 14}}}},
    {.id = LEVEL_MAZE,
     .create = &MakeLevel<MazeLevel>,
     .name = "Maze Run",
     .howToFrame = 3,
     .devKey = VK_F5,
     .inPool = true,
     .boardSlot = {-5.93f, -0.21f},
     .boardIcon = "level_4",
     .markers = {true, -0.12f, 0.1f},
     .pageBears = {true, {{0.1439f, 0.5540f, 0.0347f, 15}, {0.3761f, 0.5540f, 0.0347f, 14}}}},
    {.id = LEVEL_BALL,
     .create = &MakeLevel<MiniLevel_Ball>,
     .name = "Bouncy Field",
     .howToFrame = 4,
     .devKey = VK_F6,
     .inPool = true,
     .boardSlot = {-6.59f, 3.35f},
     .boardIcon = "level_5",
     .bearSpeed = 7.5f,
     .markers = {true, 0.07f, -0.07f},
     .ballGoals = true,
     .scoreTextRow = 0.05f,
     .pageBears = {true, {{0.2084f, 0.4450f, 0.0688f, 15}, {0.3460f, 0.4966f, 0.0688f, 14}}}},
    {.id = LEVEL_MINI8,
     .create = &MakeLevel<MiniLevel8>,
     .name = "Coin Rain",
     .howToFrame = 5,
     .devKey = VK_F4,
     .inPool = true,
     .boardSlot = {-10.28f, 3.34f},
     .boardIcon = "level_6",
     .movement = MovementMode::SidewaysRun,
     .markers = {true, 0.03f, -0.03f},
     .coinRunContacts = true,
     .scoreTextRow = 0.055f,
     .matchDigitsX = {0.65f, 1.95f},
     .pageBears = {true, {{0.3116f, 0.5826f, 0.0688f, 3}, {0.2256f, 0.5826f, 0.0688f, 5}}}},
    {.id = LEVEL_PUSH_ICE,
     .create = &MakeLevel<PushIceLevel>,
     .name = "Push Ice",
     .howToCard = "HowTo_PushIceLevel",
     .markers = {true, 0.0f, 0.0f}},
    {.id = LEVEL_EDITOR, .create = &MakeEditorLevel, .name = "Editor", .devKey = VK_F7, .pauseAfterJump = true},
};

}  // namespace

// Returns a view over the static constant row array. The array lives for the whole program, so the
// span and any row pointer taken from it never dangle. Its order is the order of the rows as
// written, which the file's opening comment requires to be ascending id.
std::span<const LevelRow> LevelTable() { return kLevels; }

// Searches any span it is given, not only LevelTable(), by a plain linear scan from the front. It
// never uses the ascending order to stop early, so a row placed out of order is still found. If
// two rows share an id, the earlier one wins. For example, LEVEL_MAZE (15) is reached after
// passing the thirteen rows before it.
const LevelRow* FindLevelRow(std::span<const LevelRow> table, int id) {
    // Iterating by const reference makes the returned address point into the caller's table
    // storage rather than at a loop copy. The pointer is therefore valid exactly as long as that
    // storage is.
    for (const LevelRow& row : table)
        if (row.id == id) return &row;
    // Reached on an empty span or an id with no row. For example, 4, 11, 18, 20 and 21 are gaps in
    // LevelId, so any of them lands here. Callers must test for null before reading the row.
    return nullptr;
}

}  // namespace TovaskEngine
