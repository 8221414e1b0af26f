// Leaving the game window in the middle of a minigame, told through the
// window messages the platform sends: when the window comes back the game
// is never frozen without its pause menu, and the menu leads back to play.
#include <gtest/gtest.h>

#include "engine/GamePaused.h"
#include "engine/VirtualKeys.h"
#include "engine/WindowsSystem.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "game/minigames/MiniLevel1.h"
#include "platform/Window.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using platform::WindowEvent;
using testing_support::TestWorld;

namespace {

WindowEvent Event(WindowEvent::Kind kind, int sizeKind = 0) {
    WindowEvent event;
    event.kind = kind;
    event.sizeKind = sizeKind;
    return event;
}

struct Departure {
    const char* label;
    WindowEvent away;
    WindowEvent back;
};

const Departure kDepartures[] = {
    {"focus_moves_away", Event(WindowEvent::Kind::Deactivated), Event(WindowEvent::Kind::Activated)},
    {"window_minimised", Event(WindowEvent::Kind::SizeChanged, 1), Event(WindowEvent::Kind::SizeChanged, 0)},
};

TEST(FocusLoss, TheGameComesBackWithItsPauseMenuAndPlaysOnAfterIt) {
    for (const Departure& departure : kDepartures) {
        SCOPED_TRACE(departure.label);
        TestWorld world;
        testing::internal::CaptureStdout();
        auto* level = testing_support::EnterAndPlay<MiniLevel1>(world, LEVEL_MINI1);
        ASSERT_NE(level, nullptr);
        ASSERT_FALSE(GamePaused());

        world.windows->WindowProcedure(departure.away);
        world.Step(5);
        world.windows->WindowProcedure(departure.back);
        world.Step(5);
        testing::internal::GetCapturedStdout();

        // Paused, and the pause menu says so.
        EXPECT_TRUE(GamePaused());
        EXPECT_TRUE(level->menuOpen);
        ASSERT_EQ(level->menu->GetCurrentScreen(), SCREEN_PAUSE);
        EXPECT_EQ(level->menu->CurrentScreen()->alphaGoal, 1.0f);

        // Its highlighted Resume button starts play again.
        world.Tap(VK_RETURN);
        EXPECT_FALSE(level->menuOpen);
        EXPECT_FALSE(GamePaused());
        world.Step(5);
        EXPECT_FALSE(GamePaused());
        EXPECT_EQ(world.logic->currentLevel, level);
    }
}

TEST(FocusLoss, LeavingDuringTheTutorialLetsTheIntroRunOnWithoutTheMenu) {
    TestWorld world;
    testing::internal::CaptureStdout();
    world.logic->ChangeLevel(LEVEL_MINI1);
    auto* level = dynamic_cast<MiniLevel1*>(world.logic->currentLevel);
    ASSERT_NE(level, nullptr);
    world.Step(30);
    world.windows->WindowProcedure(Event(WindowEvent::Kind::Deactivated));
    world.Step(5);
    world.windows->WindowProcedure(Event(WindowEvent::Kind::Activated));
    world.Step(5);
    // The intro explains the pause; it goes on and hands over to play.
    EXPECT_FALSE(level->menuOpen);
    world.StepSeconds(11.0f);
    testing::internal::GetCapturedStdout();
    EXPECT_FALSE(level->menuOpen);
    EXPECT_FALSE(GamePaused());
}

}  // namespace
