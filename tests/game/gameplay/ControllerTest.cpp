// Game controllers, plugged in as SDL virtual joysticks, drive the bears and
// the menus through the same key snapshot as the keyboard.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/Core.h"
#include "engine/KeyboardState.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/LevelChooseCharacter.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/PlayerControls.h"
#include "game/minigames/MinigameLevel.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "platform/Gamepads.h"
#include "platform/Input.h"
#include "support/MinigameEntry.h"
#include "support/TestWorld.h"
#include "support/VirtualPad.h"

using namespace TovaskEngine;
using testing_support::TestWorld;
using testing_support::VirtualPad;

namespace {

// A stick value close to the Sint16 maximum of 32767, used as a full push; in SDL's axis
// convention, positive LEFTX leans right and positive LEFTY leans down.
constexpr Sint16 kFullLean = 30000;

// Each test starts with SDL's controller subsystem up and the default key bindings. It ends with
// every gamepad closed, the subsystem shut and the defaults bound again, so a rebinding in one
// test cannot leak into the next.
class Controllers : public ::testing::Test {
protected:
    void SetUp() override {
        // If SDL cannot start controller support, the test stops here, and SDL_GetError gives the
        // reason.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        BindPlayerKeys(DefaultPlayerKeys());
    }
    void TearDown() override {
        // The game's open controllers are closed before the subsystem that opened them is shut
        // down.
        platform::SystemGamepads().CloseAll();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        BindPlayerKeys(DefaultPlayerKeys());
    }
};

// Whole frames as the game loop runs them, frame start (the input context)
// included, reading the live keyboard and controllers.
void Frames(TestWorld& world, int count) {
    // Setting the source on every call puts back the live platform keys even if a test pointed the
    // shared Keyboard elsewhere, so controller presses reach the snapshot the game reads.
    Keyboard().SetSource(&platform::SystemKeys());
    for (int i = 0; i < count; ++i) world.core->StepFrame(TestWorld::kFrame);
}

// Returns the position by value, so a start point taken before stepping stays fixed while the bear
// moves.
Vec2 At(GameObject* bear) { return TransformOf(bear)->position; }

}  // namespace

TEST_F(Controllers, StickAndDpadDriveTheSecondControllersBearUntilItIsPulledOut) {
    TestWorld world;
    auto* level = testing_support::EnterAndPlay<MinigameLevel>(world, LEVEL_MINI2);
    ASSERT_NE(level, nullptr);
    GameObject* p1 = level->Bear(Player::One);
    GameObject* p2 = level->Bear(Player::Two);
    // Gives player 2's bear a known starting point for the movement checks below.
    TransformOf(p2)->position = {0.0f, 3.0f};

    // Capture starts before the pads are plugged in, because the connect lines are printed during
    // the following frame, not by the plugging itself.
    testing::internal::CaptureStdout();
    VirtualPad first("Pad One");
    VirtualPad second("Pad Two");
    ASSERT_TRUE(first.Plugged() && second.Plugged()) << SDL_GetError();
    Frames(world, 1);
    const std::string plugged = testing::internal::GetCapturedStdout();
    // The order of plugging decides the players: the first pad takes player 1 and the second takes
    // player 2.
    EXPECT_NE(plugged.find("Controller \"Pad One\" connected: it drives player 1\n"), std::string::npos) << plugged;
    EXPECT_NE(plugged.find("Controller \"Pad Two\" connected: it drives player 2\n"), std::string::npos) << plugged;

    const Vec2 p1Start = At(p1);
    Vec2 from = At(p2);
    // Only the second pad moves, so only player 2's bear should walk. Thirty frames at 5 units a
    // second is 2.5 units, and the check asks for just 1.5.
    second.Axis(SDL_CONTROLLER_AXIS_LEFTX, kFullLean);
    Frames(world, 30);
    EXPECT_GT(At(p2).x - from.x, 1.5f) << "half a second to the right at 5 units a second";
    EXPECT_NEAR(At(p2).y, from.y, 0.01f);
    // The stick lands in the shared key snapshot as VK_RIGHT, which is player 2's right key.
    EXPECT_TRUE(Keyboard().IsKeyDown(VK_RIGHT));

    // Inside the dead zone the stick presses nothing.
    second.Axis(SDL_CONTROLLER_AXIS_LEFTX, platform::Gamepads::kStickDeadZone - 2000);
    // Two frames let the earlier full lean end before the start point is taken, so only the frames
    // spent inside the dead zone are measured.
    Frames(world, 2);
    from = At(p2);
    Frames(world, 20);
    EXPECT_NEAR(At(p2).x, from.x, 0.01f);

    // The stick is centred first, so the D-pad alone moves the bear; up the screen is a falling y.
    second.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
    second.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    from = At(p2);
    Frames(world, 30);
    EXPECT_LT(At(p2).y - from.y, -1.5f) << "the D-pad's up is up the screen";
    second.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);

    // Pulled out mid-move: the bear stops, with one line.
    second.Axis(SDL_CONTROLLER_AXIS_LEFTY, kFullLean);
    Frames(world, 5);
    testing::internal::CaptureStdout();
    second.Unplug();
    Frames(world, 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Controller \"Pad Two\" removed: player 2 is on the keyboard alone\n");
    from = At(p2);
    Frames(world, 20);
    EXPECT_NEAR(At(p2).y, from.y, 0.01f);
    // Index 1 is player 2's slot, and no controller drives it any longer.
    EXPECT_FALSE(platform::SystemGamepads().Drives(1));

    EXPECT_NEAR(At(p1).x, p1Start.x, 0.01f) << "player 1's bear never moved";
    EXPECT_NEAR(At(p1).y, p1Start.y, 0.01f);
}

TEST_F(Controllers, MenusTakeTheDpadAndSouthButtonAndAHeldButtonWaitsForItsRelease) {
    TestWorld world;
    world.logic->ChangeLevel(LEVEL_MAIN_MENU);
    VirtualPad pad("Pad");
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    Frames(world, 2);
    Menu* menu = world.logic->currentLevel->menu;
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->CurrentScreen()->selected, 0);
    // The button is held for three frames, yet the selection moves by one. The check after the
    // release expects 1, not 3.
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    Frames(world, 3);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    Frames(world, 2);
    EXPECT_EQ(menu->CurrentScreen()->selected, 1);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    Frames(world, 3);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    Frames(world, 2);
    // The steps below need "Play" to be the selected item.
    ASSERT_EQ(menu->CurrentScreen()->selected, 0);

    // South confirms "Play"; held on into character selection, it does not
    // also ready player 1 there.
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    Frames(world, 10);
    ASSERT_EQ(world.logic->GetCurrentLevelId(), LEVEL_CHOOSE_CHARACTER);
    auto* selection = dynamic_cast<LevelChooseCharacter*>(world.logic->currentLevel);
    ASSERT_NE(selection, nullptr);
    // Ten more frames with the same press still held: readying takes a fresh press.
    Frames(world, 10);
    EXPECT_FALSE(selection->IsP1Ready());
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    Frames(world, 2);
    // A new press after a release readies player 1.
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    Frames(world, 2);
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    Frames(world, 2);
    EXPECT_TRUE(selection->IsP1Ready()) << "the first controller readies player 1";
    EXPECT_FALSE(selection->IsP2Ready());
}

TEST_F(Controllers, StartPausesAMinigameWhoseMenuThenTakesTheDpadInsteadOfTheBear) {
    TestWorld world;
    auto* level = testing_support::EnterAndPlay<MinigameLevel>(world, LEVEL_MINI2);
    ASSERT_NE(level, nullptr);
    VirtualPad pad("Pad");
    ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
    Frames(world, 2);
    pad.Button(SDL_CONTROLLER_BUTTON_START, true);
    Frames(world, 3);
    pad.Button(SDL_CONTROLLER_BUTTON_START, false);
    Frames(world, 3);
    // A single tap of Start opens the pause menu.
    ASSERT_TRUE(level->menuOpen);
    MenuScreen* pause = level->menu->CurrentScreen();
    ASSERT_NE(pause, nullptr);
    // Kept so the check after the D-pad press can see that the selection moved.
    const int before = pause->selected;

    GameObject* p1 = level->Bear(Player::One);
    const Vec2 from = At(p1);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    Frames(world, 3);
    // 'S' is player 1's default down key. With the menu open, the D-pad's down does not reach it.
    EXPECT_FALSE(Keyboard().IsKeyDown(KeyOf('S'))) << "the menu's arrow, not player 1's down";
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    Frames(world, 2);
    EXPECT_NE(pause->selected, before);
    EXPECT_NEAR(At(p1).y, from.y, 0.01f);
}

TEST_F(Controllers, AThirdControllerWaitsUntilAPlayerIsFree) {
    TestWorld world;
    // All three pads are plugged in before any frame runs; their lines appear in plug order within
    // those three frames.
    testing::internal::CaptureStdout();
    VirtualPad first("One");
    VirtualPad second("Two");
    VirtualPad third("Three");
    Frames(world, 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Controller \"One\" connected: it drives player 1\n"
              "Controller \"Two\" connected: it drives player 2\n"
              "Controller \"Three\" connected: both players already have one, so it is not used\n");

    testing::internal::CaptureStdout();
    // Unplugging the first pad frees player 1. In the same frames the waiting third pad takes it,
    // and the removal line comes before the connect line.
    first.Unplug();
    Frames(world, 2);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Controller \"One\" removed: player 1 is on the keyboard alone\n"
              "Controller \"Three\" connected: it drives player 1\n");
    third.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    Frames(world, 2);
    EXPECT_TRUE(Keyboard().IsKeyDown(KeyOf('A'))) << "the third controller now walks player 1";
    // VK_LEFT is player 2's left key. The third pad must not press it.
    EXPECT_FALSE(Keyboard().IsKeyDown(VK_LEFT));
}
