// The whole game in a real window, its events pumped as in play, with two
// controllers plugged in: the second one readies player 2 in character
// selection and walks player 2's bear in the minigame the draw picks.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>

#include "app/GameAssembly.h"
#include "engine/Core.h"
#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/WindowsSystem.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelChooseCharacter.h"
#include "game/flow/LevelIds.h"
#include "game/flow/ObjectHelpers.h"
#include "game/gameplay/PlayerControls.h"
#include "game/minigames/MinigameLevel.h"
#include "graphics/Graphics.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "platform/Gamepads.h"
#include "platform/Input.h"
#include "platform/Ticks.h"
#include "platform/Window.h"
#include "support/VirtualPad.h"

using namespace TovaskEngine;
using testing_support::VirtualPad;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kWidth = 640;
constexpr int kHeight = 360;

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        GamePaused() = false;
        // SDL drops controller input while none of its windows has the
        // keyboard focus, and a window that draws into memory never gets it.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        if (!platform::InitPlatform()) GTEST_SKIP() << "no video platform: the game window cannot be tested here";
        auto window = platform::CreateGameWindow("Pellmire", kWidth, kHeight);
        if (!window) GTEST_SKIP() << "no game window could be created here";
        BindPlayerKeys(DefaultPlayerKeys());
        Keyboard().SetSource(&platform::SystemKeys());
        AssemblyParts parts;
        parts.window = std::move(window);
        parts.width = kWidth;
        parts.height = kHeight;
        game = std::make_unique<GameAssembly>(ticks, std::move(parts));
        game->Initialize();
        game->windows->Show();
    }
    void TearDown() override {
        game.reset();
        Keyboard().SetSource(nullptr);
        Keyboard().Update();
        Keyboard().Update();
        GamePaused() = false;
        // The platform stays up for the rest of the run, as in the other
        // window tests: SDL keeps memory from its start-up that only its
        // globals still point to.
        platform::SystemGamepads().CloseAll();
        SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->core->StepFrame(kFrame);
    }
    // Holds `button` across a few frames, then lets go, as a thumb does.
    void Press(VirtualPad& pad, SDL_GameControllerButton button) {
        pad.Button(button, true);
        Frames(4);
        pad.Button(button, false);
        Frames(4);
    }

    platform::StillTicks ticks;
    std::unique_ptr<GameAssembly> game;
};

}  // namespace

TEST_F(GameWindow, TheSecondControllerReadiesPlayerTwoAndWalksItsBear) {
    VirtualPad first("Pad One");
    VirtualPad second("Pad Two");
    ASSERT_TRUE(first.Plugged() && second.Plugged()) << SDL_GetError();
    game->logic->ChangeLevel(LEVEL_CHOOSE_CHARACTER);
    Frames(10);
    ASSERT_TRUE(platform::SystemGamepads().Drives(1));
    auto* selection = dynamic_cast<LevelChooseCharacter*>(game->logic->currentLevel);
    ASSERT_NE(selection, nullptr);

    Press(second, SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(selection->IsP2Ready()) << "the second controller's south button is player 2's ready key";
    EXPECT_FALSE(selection->IsP1Ready());
    Press(first, SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(selection->IsP1Ready());

    // The countdown, the draw's board, then a minigame of the round pool.
    MinigameLevel* level = nullptr;
    for (int frame = 0; frame < 1200 && !level; ++frame) {
        Frames(1);
        level = dynamic_cast<MinigameLevel*>(game->logic->currentLevel);
    }
    ASSERT_NE(level, nullptr) << "still in level " << game->logic->GetCurrentLevelId();
    const int minigame = game->logic->GetCurrentLevelId();
    GameObject* bear = level->Bear(Player::Two);
    ASSERT_NE(bear, nullptr);

    // Leaning on the stick through the tutorial and the start words: once
    // play begins the bear walks. Which way it can walk depends on the field,
    // so it leans one way and then the other.
    const Vec2 start = TransformOf(bear)->position;
    float furthest = 0.0f;
    for (Sint16 lean : {Sint16(30000), Sint16(-30000)}) {
        second.Axis(lean < 0 ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_LEFTX, lean);
        for (int frame = 0; frame < 900 && furthest < 1.0f; ++frame) {
            Frames(1);
            if (game->logic->GetCurrentLevelId() != minigame) break;
            const Vec2 at = TransformOf(bear)->position;
            furthest = std::max(furthest, std::abs(at.x - start.x) + std::abs(at.y - start.y));
        }
        second.Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        second.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        if (furthest >= 1.0f) break;
    }
    EXPECT_GE(furthest, 1.0f) << "player 2's bear did not move in minigame " << minigame;
}
