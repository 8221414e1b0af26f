// A new minigame is one class plus one row of the level table: with nothing
// else added, the board draws it and marks its place, its development key
// reaches it, the pause menu's how-to page shows its cell, and it plays to a
// round end like the shipped minigames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/VirtualKeys.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelIds.h"
#include "game/flow/LevelRegistry.h"
#include "game/flow/LevelSelection.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "game/minigames/MinigameLevel.h"
#include "graphics/Sprite.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

// An id no shipped level uses.
constexpr int kProbeId = 18;

constexpr MinigameSetup kProbeSetup{
    .id = kProbeId,
    .file = "MiniLevel1",
    .music = "BGMerryHigh",
    .spawn1 = {-5.0f, 0.0f},
    .spawn2 = {5.0f, 0.0f},
};

// Player 2 wins as soon as the test says so.
class ProbeMinigame : public MinigameLevel {
public:
    ProbeMinigame() : MinigameLevel(kProbeSetup) {}
    bool decided = false;

protected:
    int FindWinner() override { return decided ? PLAYER2 : kNoWinner; }
};

constexpr Vec2 kProbeSlot{-8.5f, 0.5f};
constexpr int kProbeHowToFrame = 2;

constexpr LevelRow kProbeRow{
    .id = kProbeId,
    .create = &MakeLevel<ProbeMinigame>,
    .name = "Probe",
    .howToFrame = kProbeHowToFrame,
    .devKey = VK_F8,
    .inPool = true,
    .boardSlot = kProbeSlot,
    .boardIcon = "level_1",
    .markers = {true, 0.0f, 0.0f},
};

// The game's table with the probe's row in its id order.
std::vector<LevelRow> TableWithProbe() {
    std::vector<LevelRow> rows(LevelTable().begin(), LevelTable().end());
    const auto after = std::find_if(rows.begin(), rows.end(), [](const LevelRow& row) { return row.id > kProbeId; });
    rows.insert(after, kProbeRow);
    return rows;
}

ProbeMinigame* Probe(TestWorld& world) { return dynamic_cast<ProbeMinigame*>(world.logic->currentLevel); }

}  // namespace

TEST(LevelRegistry, AProbeMinigameIsDrawnOnTheBoardPlayedToItsRoundEndAndMarkedThere) {
    const std::vector<LevelRow> table = TableWithProbe();
    TestWorld world(table);
    ASSERT_NE(world.logic->levels.count(kProbeId), 0u) << "game logic builds the probe from its row";

    // Draws until the probe comes first: the seed decides the draw.
    unsigned seed = 0;
    world.core->SetSeedSource([&seed] { return seed; });
    LevelSelection* board = nullptr;
    for (seed = 1; seed < 200; ++seed) {
        world.logic->ResetMatch();
        world.logic->ResetBoard();
        world.logic->ChangeLevel(LEVEL_SELECTION);
        board = dynamic_cast<LevelSelection*>(world.logic->currentLevel);
        ASSERT_NE(board, nullptr);
        if (world.logic->selectedLevels.front() == kProbeId) break;
    }
    ASSERT_EQ(world.logic->selectedLevels.front(), kProbeId) << "no seed below 200 draws the probe first";
    const auto place = std::find(board->allLevels.begin(), board->allLevels.end(), kProbeId);
    ASSERT_NE(place, board->allLevels.end());
    EXPECT_EQ(board->boardSlots[place - board->allLevels.begin()], kProbeSlot);
    EXPECT_EQ(board->allLevels.size(), 7u) << "the six shipped minigames and the probe";

    // The shuffle lands on the probe and starts it as the match's round.
    for (int frame = 0; frame < 60 * 30 && world.logic->GetCurrentLevelId() == LEVEL_SELECTION; ++frame) world.Step();
    ASSERT_EQ(world.logic->GetCurrentLevelId(), kProbeId);
    EXPECT_EQ(world.logic->round, GameLogic::RoundKind::Match);

    world.keys.Press(KeyOf('R'));
    world.Step(3);
    world.keys.Release(KeyOf('R'));
    world.Step(3);
    ASSERT_NE(Probe(world), nullptr);
    ASSERT_NE(Probe(world)->Bear(Player::One), nullptr) << "the probe's bears are made like every minigame's";
    Probe(world)->decided = true;
    testing_support::ExpectRoundEndFor(world, PLAYER2);

    // After the round end the board is back with the probe marked at its place.
    for (int frame = 0; frame < 60 * 10 && world.logic->GetCurrentLevelId() != LEVEL_SELECTION; ++frame) world.Step();
    ASSERT_EQ(world.logic->GetCurrentLevelId(), LEVEL_SELECTION);
    EXPECT_EQ(world.logic->score.p2Wins, 1);
    ASSERT_FALSE(board->markers.empty());
    EXPECT_EQ(TransformOf(board->markers[0])->position, kProbeSlot);
}

TEST(LevelRegistry, AProbeMinigameIsReachedByItsKeyAndItsHowToPageShows) {
    const std::vector<LevelRow> table = TableWithProbe();
    TestWorld world(table);
    world.logic->ChangeLevel(LEVEL_MAIN_MENU);
    world.Step();
    world.Tap(VK_F8);
    ASSERT_EQ(world.logic->GetCurrentLevelId(), kProbeId);
    EXPECT_NE(world.logic->round, GameLogic::RoundKind::Match) << "a development jump is no match round";

    world.keys.Press(KeyOf('R'));
    world.Step(3);
    world.keys.Release(KeyOf('R'));
    world.Step(3);
    Menu* menu = world.logic->currentLevel->menu;
    ASSERT_NE(menu, nullptr);
    world.Tap(VK_ESCAPE);
    world.Tap(VK_UP);
    world.Tap(VK_UP);
    ASSERT_EQ(menu->CurrentScreen()->buttons[menu->CurrentScreen()->selected]->name, "HowToPlayButton");
    world.Tap(VK_RETURN);
    ASSERT_EQ(menu->GetCurrentScreen(), SCREEN_HOW_TO_PLAY);
    EXPECT_EQ(SpriteOf(menu->Screen(SCREEN_HOW_TO_PLAY)->object)->frame, kProbeHowToFrame);
}

// Every shipped pool minigame keeps its own how-to cell and board icon, and
// the levels the table has no class for are not built.
TEST(LevelRegistry, TheShippedTableBuildsEveryLevelWithAClassAndOnlyThose) {
    TestWorld world;
    int pool = 0;
    for (const LevelRow& row : LevelTable()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(world.logic->levels.count(row.id), row.create ? 1u : 0u);
        if (row.create) {
            EXPECT_EQ(world.logic->levels.at(row.id)->GetId(), row.id);
        }
        if (!row.inPool) continue;
        EXPECT_EQ(row.howToFrame, pool);
        EXPECT_EQ(std::string(row.boardIcon), "level_" + std::to_string(pool + 1));
        ++pool;
    }
    EXPECT_EQ(pool, 6);
    EXPECT_TRUE(std::is_sorted(LevelTable().begin(), LevelTable().end(),
                               [](const LevelRow& a, const LevelRow& b) { return a.id < b.id; }));
}
