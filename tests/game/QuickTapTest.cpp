// A key pressed and let go between two frames still works the menus: at a low
// frame rate ordinary taps are that short.
#include <gtest/gtest.h>

#include "engine/VirtualKeys.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "support/TestWorld.h"

using namespace TovaskEngine;
using testing_support::TestWorld;

TEST(QuickTap, TapsBetweenFramesMoveTheHighlightAndPressTheButton) {
    TestWorld world;
    world.logic->ChangeLevel(LEVEL_MAIN_MENU);
    world.Step();
    Menu* menu = world.logic->currentLevel->menu;
    MenuScreen* main = menu->CurrentScreen();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->selected, 0);

    world.keys.TapBetweenFrames(VK_DOWN);
    world.Step();
    EXPECT_EQ(main->selected, 1) << "the tap moves the highlight in the next frame";
    world.Step(3);
    EXPECT_EQ(main->selected, 1) << "and only once";

    world.keys.TapBetweenFrames(VK_RETURN);
    world.Step();
    EXPECT_EQ(menu->GetCurrentScreen(), SCREEN_FREE_PLAY);
}
