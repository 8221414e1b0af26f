#include "game/flow/MainMenuLevel.h"

#include "engine/KeyboardState.h"
#include "engine/VirtualKeys.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "graphics/Sprite.h"
#include "objects/Transform.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

// "Play" comes first and starts highlighted (frame 30 = 24 + 6).
constexpr ButtonLayout kLayout[] = {
    {SCREEN_CONFIRM_QUIT, "ConfirmQuitGame", 29, 29, 1.3f, -4.0f, 2.0f},
    {SCREEN_CONFIRM_QUIT, "NoQuit", 17, 23, 1.3f, 4.0f, 2.0f},
    {SCREEN_MAIN, "Play", 24, 30, 1.6f, -6.0f, 2.0f},
    {SCREEN_MAIN, "HowToPlayButton", 26, 26, 1.6f, -4.0f, 4.0f},
    {SCREEN_MAIN, "Credits", 25, 25, 1.6f, -2.0f, 6.0f},
    {SCREEN_MAIN, "QuitGame", 27, 27, 1.6f, 0.0f, 8.0f},
};

}  // namespace

int MainMenuLevel::GetId() const { return LEVEL_MAIN_MENU; }

void MainMenuLevel::Load() {
    if (Sound* sound = Sound::Instance()) sound->PlayBG("BGMainMenuSound");
    CreateMenu(false);
    menu->ShowScreen(SCREEN_MAIN);
    LoadFile("mainmenutest");
    if (GameLogic* logic = GameLogic::Instance()) logic->ResetMatch();
    characterChoice().Reset();
    menuOpen = true;
}

void MainMenuLevel::CreateMenu(bool withPauseMenu) {
    IGameLevel::CreateMenu(withPauseMenu);
    if (MenuScreen* confirm = menu->Screen(SCREEN_CONFIRM_QUIT)) {
        if (Transform* t = TransformOf(confirm->object)) t->scale = {15.0f, 8.0f};
        if (Sprite* s = SpriteOf(confirm->object)) s->depth = 1.59f;
    }
    if (MenuScreen* main = menu->Screen(SCREEN_MAIN))
        if (Transform* t = TransformOf(main->object)) t->scale = {21.0f, 12.0f};
    menu->LayOutButtons(kLayout);
    menu->SetCurrentScreen(SCREEN_MAIN);
    if (MenuScreen* main = menu->Screen(SCREEN_MAIN))
        if (!main->buttons.empty()) GrowButton(main->buttons.front()->object);
}

void MainMenuLevel::Update(float dt) {
    const int screen = menu->GetCurrentScreen();
    if (Keyboard().IsKeyDown(VK_ESCAPE) && (screen == SCREEN_HOW_TO_PLAY || screen == SCREEN_CREDITS))
        menu->SwitchTo(SCREEN_MAIN);
    GameLogic* logic = GameLogic::Instance();
    if (logic && logic->GetCurrentLevelId() == GetId()) {
        menu->Update(dt);
        // A button may have switched the level: this level is freed then.
        if (logic->currentLevel != this) return;
    }
    FollowMouse();
    DebugKeys();
}

}  // namespace TovaskEngine
