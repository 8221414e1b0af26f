// Free Play from the main menu: the list is the level table's minigames, a
// level chosen there plays one round with the last picked bears, and however
// the round is counted (through the winner zoom and round-end display, or
// directly as the arena levels count it) it comes back to the list and the
// match score stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/VirtualKeys.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/FreePlayList.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelIds.h"
#include "game/flow/LevelRegistry.h"
#include "game/flow/MainMenuLevel.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "game/minigames/MinigameLevel.h"
#include "graphics/Sprite.h"
#include "objects/Vocabulary.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

// Ids no shipped level uses.
constexpr int kZoomProbeId = 11;
constexpr int kDirectProbeId = 18;

// Whether the probes' rounds are decided; the tests set it.
bool roundDecided = false;

constexpr MinigameSetup kZoomProbeSetup{
    .id = kZoomProbeId,
    .file = "MiniLevel1",
    .music = "BGMerryHigh",
    .spawn1 = {-5.0f, 0.0f},
    .spawn2 = {5.0f, 0.0f},
};

// A minigame whose rule names player 1 once the test decides: its round
// ends through the winner zoom and the round-end display.
class ZoomProbe : public MinigameLevel {
public:
    ZoomProbe() : MinigameLevel(kZoomProbeSetup) {}

protected:
    int FindWinner() override { return roundDecided ? PLAYER1 : kNoWinner; }
};

// A level that counts its round at once, as the arena levels do.
class DirectProbe : public IGameLevel {
public:
    void Load() override {
        CreateMenu(true);
        menuOpen = false;
    }
    void Update(float) override {
        if (roundDecided) GameLogic::Instance()->RecordRoundWinner(PLAYER1);
    }
    void Initialize() override { InitializeWith(true, false); }
    int GetId() const override { return kDirectProbeId; }
};

constexpr LevelRow kProbeRows[] = {
    {.id = kZoomProbeId, .create = &MakeLevel<ZoomProbe>, .name = "Zoom Probe"},
    {.id = kDirectProbeId, .create = &MakeLevel<DirectProbe>, .name = "Direct Probe"},
};

// The game's table with the probes' rows in id order.
std::vector<LevelRow> TableWithProbes() {
    std::vector<LevelRow> rows(LevelTable().begin(), LevelTable().end());
    for (const LevelRow& probe : kProbeRows) {
        const auto after =
            std::find_if(rows.begin(), rows.end(), [&probe](const LevelRow& row) { return row.id > probe.id; });
        rows.insert(after, probe);
    }
    return rows;
}

FreePlayList* List(TestWorld& world) {
    auto* menu = dynamic_cast<MainMenuLevel*>(world.logic->currentLevel);
    return menu ? menu->FreePlay() : nullptr;
}

int CurrentScreen(TestWorld& world) { return world.logic->currentLevel->menu->GetCurrentScreen(); }

// From the main menu's first screen, as a player: Down to "Free Play", Enter.
void OpenFreePlay(TestWorld& world) {
    world.logic->ChangeLevel(LEVEL_MAIN_MENU);
    world.Step();
    world.Tap(VK_DOWN);
    world.Tap(VK_RETURN);
}

// Moves the list's selection down to the level `id` by keys.
void SelectByKeys(TestWorld& world, int id) {
    FreePlayList* list = List(world);
    ASSERT_NE(list, nullptr);
    for (size_t i = 0; i < list->Entries().size() && list->Entries()[list->Selected()]->id != id; ++i)
        world.Tap(VK_DOWN);
    ASSERT_EQ(list->Entries()[list->Selected()]->id, id);
}

bool Queued(TestWorld& world, const std::string& text) {
    const auto& queue = world.graphics->TextQueue();
    return std::any_of(queue.begin(), queue.end(), [&text](const QueuedText& t) { return t.text == text; });
}

}  // namespace

TEST(FreePlay, ListsEveryMinigameRowOfTheTableAndNoFlowLevel) {
    const std::vector<LevelRow> table = TableWithProbes();
    TestWorld world(table);
    OpenFreePlay(world);
    ASSERT_EQ(CurrentScreen(world), SCREEN_FREE_PLAY);
    FreePlayList* list = List(world);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Selected(), 0) << "the list opens on its first entry";

    std::vector<int> expected;
    for (bool pool : {true, false})
        for (const LevelRow& row : table)
            if (row.create && row.inPool == pool && row.id != LEVEL_LOGO && row.id != LEVEL_SELECTION &&
                row.id != LEVEL_CHOOSE_CHARACTER && row.id != LEVEL_MAIN_MENU && row.id != LEVEL_EDITOR)
                expected.push_back(row.id);
    std::vector<int> listed;
    for (const LevelRow* row : list->Entries()) listed.push_back(row->id);
    EXPECT_EQ(listed, expected) << "every row with a class, the pool's first, each in table order";
    EXPECT_NE(std::find(listed.begin(), listed.end(), kZoomProbeId), listed.end()) << "a new row appears by itself";

    // Once the screen has faded in, the names are drawn.
    world.StepSeconds(3.0f);
    EXPECT_TRUE(Queued(world, "Zoom Probe"));
    EXPECT_TRUE(Queued(world, "Snow Race"));
    EXPECT_FALSE(Queued(world, "Main Menu"));

    // The card is the selected level's own card, else its how-to cell.
    SelectByKeys(world, LEVEL_PUSH_ICE);
    EXPECT_EQ(SpriteOf(list->Card())->texture, "HowTo_PushIceLevel");
    SelectByKeys(world, LEVEL_MINI3);
    EXPECT_EQ(SpriteOf(list->Card())->frame, world.logic->Row(LEVEL_MINI3)->howToFrame);

    // Up from the first entry wraps to the last; Escape goes back to the main screen.
    while (list->Selected() != 0) world.Tap(VK_UP);
    world.Tap(VK_UP);
    EXPECT_EQ(list->Selected(), static_cast<int>(list->Entries().size()) - 1);
    world.Tap(VK_ESCAPE);
    EXPECT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MAIN_MENU);
    EXPECT_EQ(CurrentScreen(world), SCREEN_MAIN);
}

TEST(FreePlay, ARoundEndsBackOnTheListAndLeavesTheMatchScoreAlone) {
    const std::vector<LevelRow> table = TableWithProbes();
    struct Case {
        const char* how;
        int level;
        bool roundEndDisplay;
    };
    const Case cases[] = {
        {"the winner zoom and the round-end display", kZoomProbeId, true},
        {"a direct count, as the arenas do", kDirectProbeId, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        TestWorld world(table);
        roundDecided = false;
        OpenFreePlay(world);
        ASSERT_EQ(CurrentScreen(world), SCREEN_FREE_PLAY);
        SelectByKeys(world, c.level);

        // The bears wear the last picks, though the main menu has reset them.
        characterChoice().Pick(2, 3);
        characterChoice().Reset();
        const MatchScore before{1, 0, 1};
        world.logic->score = before;
        world.Tap(VK_RETURN);
        ASSERT_EQ(world.logic->GetCurrentLevelId(), c.level);
        EXPECT_EQ(world.logic->round, GameLogic::RoundKind::FreePlay);
        EXPECT_NE(world.logic->round, GameLogic::RoundKind::Match);
        EXPECT_EQ(characterChoice().p1Character, characterNames[2]);
        EXPECT_EQ(characterChoice().p2Character, characterNames[3]);

        world.keys.Press(KeyOf('R'));
        world.Step(3);
        world.keys.Release(KeyOf('R'));
        world.Step(3);
        roundDecided = true;
        if (c.roundEndDisplay) {
            testing_support::ExpectRoundEndFor(world, PLAYER1);
            // No match: no match digits and no round counter on the display.
            const RoundEndDisplay& r = world.logic->roundEnd;
            ASSERT_GE(r.p1Row.size(), 2u);
            EXPECT_EQ(SpriteOf(r.p1Row[0])->material.transparency, 1.0f);
            EXPECT_EQ(SpriteOf(r.p1Row[1])->material.transparency, 0.0f);
            for (GameObject* o : r.roundRow) EXPECT_EQ(SpriteOf(o)->material.transparency, 0.0f);
        }
        for (int frame = 0; frame < 60 * 10 && world.logic->GetCurrentLevelId() != LEVEL_MAIN_MENU; ++frame)
            world.Step();
        roundDecided = false;

        ASSERT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MAIN_MENU);
        EXPECT_EQ(CurrentScreen(world), SCREEN_FREE_PLAY) << "back on the list, not the board or the main screen";
        ASSERT_NE(List(world), nullptr);
        EXPECT_EQ(List(world)->Entries()[List(world)->Selected()]->id, c.level) << "with the level just played selected";
        EXPECT_EQ(world.logic->score.p1Wins, before.p1Wins);
        EXPECT_EQ(world.logic->score.p2Wins, before.p2Wins);
        EXPECT_EQ(world.logic->score.roundsPlayed, before.roundsPlayed);
        EXPECT_NE(world.logic->round, GameLogic::RoundKind::FreePlay);
    }
}

TEST(FreePlay, LeavingARoundThroughThePauseMenuGoesBackToTheList) {
    const std::vector<LevelRow> table = TableWithProbes();
    TestWorld world(table);
    roundDecided = false;
    OpenFreePlay(world);
    SelectByKeys(world, kZoomProbeId);
    world.Tap(VK_RETURN);
    ASSERT_EQ(world.logic->GetCurrentLevelId(), kZoomProbeId);
    world.Tap(KeyOf('R'));
    world.Tap(VK_ESCAPE);  // the pause menu, on "Resume"
    world.Tap(VK_DOWN);    // "Main menu"
    world.Tap(VK_RETURN);  // its question, on "No"
    world.Tap(VK_DOWN);    // "Yes, leave"
    world.Tap(VK_RETURN);
    ASSERT_EQ(world.logic->GetCurrentLevelId(), LEVEL_MAIN_MENU);
    EXPECT_EQ(CurrentScreen(world), SCREEN_FREE_PLAY);
    EXPECT_EQ(List(world)->Entries()[List(world)->Selected()]->id, kZoomProbeId);
}
