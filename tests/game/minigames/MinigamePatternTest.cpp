// The minigame pattern on a headless engine: the tutorial and the start words,
// the R skip, the pause menu freezing them, spawns only during play, the win
// rule handing over to the round end, the round clock with its overtime.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/VirtualKeys.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "game/minigames/MinigameLevel.h"
#include "graphics/Sprite.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

namespace {

constexpr MinigameSetup kProbeSetup{
    .id = LEVEL_MINI1, .file = "MiniLevel1", .music = "BGMerryHigh", .spawn1 = {-17.0f, -9.0f}, .spawn2 = {-15.0f, -9.0f}};

// A minigame that counts its spawn updates and wins when told to.
class ProbeMinigame : public MinigameLevel {
public:
    explicit ProbeMinigame(const MinigameSetup& setup = kProbeSetup) : MinigameLevel(setup) {}

    int spawnUpdates = 0;
    int winner = kNoWinner;

protected:
    void UpdateSpawns(float) override { ++spawnUpdates; }
    int FindWinner() override { return winner; }
};

// The black overlay of a level switch: held 0.4 s, then faded over 0.5 s.
// The tutorial's time starts only once it has gone.
constexpr float kShown = 0.9f;

ProbeMinigame* EnterProbe(TestWorld& world, const MinigameSetup& setup = kProbeSetup) {
    auto* level = new ProbeMinigame(setup);
    world.logic->AddLevel(setup.id, std::unique_ptr<IGameLevel>(level));
    world.logic->ChangeLevel(setup.id);
    return level;
}

float Alpha(GameObject* object) {
    Sprite* s = SpriteOf(object);
    return s ? s->material.transparency : -1.0f;
}

std::string Texture(GameObject* object) {
    Sprite* s = SpriteOf(object);
    return s ? s->texture : "";
}

// Holds a key for a few frames, as a person would.
void Hold(TestWorld& world, int key, int frames = 3) {
    world.keys.Press(key);
    world.Step(frames);
    world.keys.Release(key);
    world.Step();
}

TEST(MinigamePattern, TutorialThenReadySetGoThenPlay) {
    TestWorld world;
    ProbeMinigame* level = EnterProbe(world);
    ASSERT_FALSE(level->tutorialObjects.empty());
    GameObject* panel = level->tutorialObjects.back();

    struct Moment {
        float at;  // seconds since the level could be seen
        bool paused;
        float panelMin, panelMax;
        float message;  // start message transparency
        const char* word;
    };
    const Moment moments[] = {
        {0.5f, true, 1.0f, 1.0f, 0.0f, "Ready"},  // tutorial
        {6.5f, true, 0.3f, 0.7f, 0.0f, "Ready"},  // the panel fades in its last second
        {7.5f, true, 0.0f, 0.0f, 1.0f, "Ready"},
        {8.5f, true, 0.0f, 0.0f, 1.0f, "Set"},
        {9.5f, true, 0.0f, 0.0f, 1.0f, "Go"},
        {10.5f, false, 0.0f, 0.0f, 0.0f, "Go"},   // play
    };
    // Behind the overlay nothing of the tutorial's time has gone yet.
    world.StepSeconds(kShown - 0.05f);
    EXPECT_TRUE(GamePaused());
    EXPECT_FLOAT_EQ(level->tutorialTime, 7.0f);
    world.StepSeconds(0.05f);
    float now = 0.0f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        world.StepSeconds(m.at - now);
        now = m.at;
        EXPECT_EQ(GamePaused(), m.paused);
        EXPECT_GE(Alpha(panel), m.panelMin);
        EXPECT_LE(Alpha(panel), m.panelMax);
        EXPECT_FLOAT_EQ(Alpha(level->startMessage), m.message);
        EXPECT_EQ(Texture(level->startMessage), m.word);
        EXPECT_EQ(level->spawnUpdates > 0, !m.paused);
    }
    EXPECT_EQ(world.EffectPlays("FXReadySetSound"), 2);
    EXPECT_EQ(world.EffectPlays("FXGoSound"), 1);
    EXPECT_EQ(world.EffectPlays("FXSkipTutorial"), 0);
}

TEST(MinigamePattern, RSkipsTheIntroOncePerVisitAndOnlyWhileItRuns) {
    struct Case {
        const char* what;
        float firstPressAt;  // seconds after the level could be seen
        int skipSounds;
    };
    const Case cases[] = {
        {"during the tutorial", 2.0f, 1},
        {"during the start words", 8.0f, 1},
        {"during play", 11.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestWorld world;
        ProbeMinigame* level = EnterProbe(world);
        world.StepSeconds(kShown + c.firstPressAt);
        Hold(world, KeyOf('R'));
        EXPECT_FALSE(GamePaused());
        EXPECT_FLOAT_EQ(Alpha(level->tutorialObjects.back()), 0.0f);
        EXPECT_FLOAT_EQ(Alpha(level->startMessage), 0.0f);
        EXPECT_EQ(world.EffectPlays("FXSkipTutorial"), c.skipSounds);

        const int spawnsBefore = level->spawnUpdates;
        world.Step(30);
        EXPECT_EQ(level->spawnUpdates, spawnsBefore + 30);
        Hold(world, KeyOf('R'));
        EXPECT_EQ(world.EffectPlays("FXSkipTutorial"), c.skipSounds);
        EXPECT_FALSE(GamePaused());
    }
}

TEST(MinigamePattern, PauseMenuFreezesTheStartWordsWhereTheyWere) {
    TestWorld world;
    ProbeMinigame* level = EnterProbe(world);
    world.StepSeconds(kShown + 8.3f);
    ASSERT_EQ(Texture(level->startMessage), "Set");
    world.Tap(VK_ESCAPE);
    ASSERT_TRUE(level->menuOpen);
    const float frozenAt = level->readyTime;
    world.StepSeconds(3.0f);
    EXPECT_FLOAT_EQ(level->readyTime, frozenAt);
    EXPECT_EQ(Texture(level->startMessage), "Set");
    EXPECT_TRUE(GamePaused());

    // Resume with the menu's button: the words go on, play has not begun.
    world.Tap(VK_RETURN);
    EXPECT_FALSE(level->menuOpen);
    EXPECT_TRUE(GamePaused());
    EXPECT_EQ(level->spawnUpdates, 0);
    EXPECT_LT(level->readyTime, frozenAt);
    world.StepSeconds(0.9f);
    EXPECT_EQ(Texture(level->startMessage), "Go");
    world.StepSeconds(1.0f);
    EXPECT_FALSE(GamePaused());
    EXPECT_GT(level->spawnUpdates, 0);
    EXPECT_EQ(world.EffectPlays("FXReadySetSound"), 2);
    EXPECT_EQ(world.EffectPlays("FXGoSound"), 1);
}

TEST(MinigamePattern, SpawnsStandStillWhilePaused) {
    TestWorld world;
    ProbeMinigame* level = EnterProbe(world);
    Hold(world, KeyOf('R'));
    const int before = level->spawnUpdates;
    world.Tap(VK_ESCAPE);
    world.StepSeconds(2.0f);
    EXPECT_EQ(level->spawnUpdates, before);
    // These minigames keep the cursor out of sight, menu or not.
    EXPECT_FLOAT_EQ(TransformOf(world.logic->cursor)->position.x, 100.0f);
    world.Tap(VK_ESCAPE);  // two frames of play, the first one included
    world.Step(10);
    EXPECT_EQ(level->spawnUpdates, before + 12);
}

TEST(MinigamePattern, ArrowsAndEnterInPlayLeaveTheHiddenPauseMenuAlone) {
    TestWorld world;
    ProbeMinigame* level = EnterProbe(world);
    Hold(world, KeyOf('R'));
    // Player 2 steers with the arrows; Enter is no game key but gets pressed.
    for (int key : {VK_DOWN, VK_RIGHT, VK_DOWN, VK_UP, VK_DOWN, VK_RETURN}) Hold(world, key);
    EXPECT_FALSE(GamePaused());

    world.Tap(VK_ESCAPE);
    ASSERT_EQ(level->menu->GetCurrentScreen(), SCREEN_PAUSE);
    MenuScreen* pause = level->menu->CurrentScreen();
    ASSERT_EQ(pause->buttons.size(), 5u);
    EXPECT_EQ(pause->selected, 0);
    for (MenuButton* button : pause->buttons) {
        SCOPED_TRACE(button->name);
        EXPECT_FALSE(button->pressed);
        EXPECT_EQ(SpriteOf(button->object)->frame, button->baseFrame + (button->name == "ResumeGame" ? 6 : 0));
    }
    world.Tap(VK_RETURN);  // Resume, the button the menu shows highlighted
    EXPECT_FALSE(level->menuOpen);
    EXPECT_FALSE(GamePaused());
}

TEST(MinigamePattern, ALevelLeftWithItsMenuOpenStartsAfreshNextTime) {
    TestWorld world;
    ProbeMinigame* level = EnterProbe(world);
    world.StepSeconds(8.0f);
    world.Tap(VK_ESCAPE);
    ASSERT_TRUE(level->menuOpen);
    world.Tap(VK_F1);  // the development key reloads this level
    ASSERT_EQ(world.logic->currentLevel, level);
    EXPECT_FALSE(level->menuOpen);
    EXPECT_FLOAT_EQ(level->readyTime, 3.0f);
    world.StepSeconds(kShown + 10.5f);
    EXPECT_FALSE(GamePaused());
    EXPECT_GT(level->spawnUpdates, 0);
}

TEST(MinigamePattern, TheRoundGoesToTheBearTheRuleNamedEvenIfItStopsHolding) {
    for (int bear : {static_cast<int>(PLAYER1), static_cast<int>(PLAYER2)}) {
        SCOPED_TRACE(bear);
        TestWorld world;
        ProbeMinigame* level = EnterProbe(world);
        world.logic->round = GameLogic::RoundKind::Match;  // counted on the board, as in a match
        Hold(world, KeyOf('R'));
        level->winner = bear;
        world.Step();
        EXPECT_TRUE(level->zoomedIn);
        EXPECT_TRUE(GamePaused());
        level->winner = kNoWinner;
        world.Step(160);  // 150 steps of the zoom, then the display
        ASSERT_TRUE(world.logic->roundEnd.active);
        EXPECT_EQ(world.logic->roundEnd.winner, bear);
        world.StepSeconds(5.2f);
        EXPECT_EQ(world.logic->score.p1Wins, bear == PLAYER1 ? 1 : 0);
        EXPECT_EQ(world.logic->score.p2Wins, bear == PLAYER2 ? 1 : 0);
    }
}

TEST(MinigamePattern, HomeGivesTheRoundToPlayerTwo) {
    TestWorld world;
    EnterProbe(world);
    Hold(world, KeyOf('R'));
    world.Tap(VK_HOME);
    EXPECT_TRUE(world.logic->roundEnd.active);
    EXPECT_EQ(world.logic->roundEnd.winner, PLAYER2);
}

MinigameSetup TimedSetup(LastSecondsWarning warning) {
    MinigameSetup setup = kProbeSetup;
    setup.timeLimit = 30.0f;
    setup.lastSecondsWarning = warning;
    return setup;
}

TEST(MinigamePattern, RoundClockCountsPlayOnlyAndTheEndKeyLeavesThreeSeconds) {
    TestWorld world;
    ProbeMinigame* level = EnterProbe(world, TimedSetup(LastSecondsWarning::Once));
    world.StepSeconds(5.0f);  // tutorial
    EXPECT_FLOAT_EQ(level->roundClock, 30.0f);
    Hold(world, KeyOf('R'));
    world.StepSeconds(2.0f);
    EXPECT_NEAR(level->roundClock, 28.0f, 0.1f);
    const auto& texts = world.graphics->TextQueue();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QueuedText& t) { return t.text == "27"; }));

    world.Tap(VK_END);
    EXPECT_NEAR(level->roundClock, 3.0f, 0.05f);
}

TEST(MinigamePattern, ATieAtTimeUpAddsOvertimeAsOftenAsTheScoresStayEqual) {
    TestWorld world;
    ProbeMinigame* level = EnterProbe(world, TimedSetup(LastSecondsWarning::Once));
    Hold(world, KeyOf('R'));
    for (int tie = 1; tie <= 2; ++tie) {
        world.Tap(VK_END);
        world.StepSeconds(3.0f);
        EXPECT_EQ(world.EffectPlays("FXOvertime"), tie);
        EXPECT_GT(level->roundClock, 14.0f);
        EXPECT_EQ(level->roundWinner, kNoWinner);
        EXPECT_FALSE(world.logic->roundEnd.active);
    }
}

TEST(MinigamePattern, LastSecondsWarningSoundsOnceOrEverySecond) {
    struct Case {
        LastSecondsWarning warning;
        int minPlays, maxPlays;
    };
    for (const Case& c : {Case{LastSecondsWarning::Once, 1, 1}, Case{LastSecondsWarning::EverySecond, 9, 10}}) {
        TestWorld world;
        EnterProbe(world, TimedSetup(c.warning));
        Hold(world, KeyOf('R'));
        world.StepSeconds(19.0f);
        EXPECT_EQ(world.EffectPlays("FXLastSecs"), 0);
        world.StepSeconds(10.5f);
        EXPECT_GE(world.EffectPlays("FXLastSecs"), c.minPlays);
        EXPECT_LE(world.EffectPlays("FXLastSecs"), c.maxPlays);
    }
}

}  // namespace
