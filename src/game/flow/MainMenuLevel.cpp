#include "game/flow/MainMenuLevel.h"

#include "engine/KeyboardState.h"
#include "engine/VirtualKeys.h"
#include "game/flow/CharacterChoice.h"
#include "game/flow/FreePlayList.h"
#include "game/flow/GameLogic.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "game/flow/ObjectHelpers.h"
#include "graphics/Sprite.h"
#include "objects/Transform.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

// "Play" comes first and starts highlighted (frame 30 = 24 + 6). The
// buttons step down and to the right, "Free Play" directly below "Play".
constexpr ButtonLayout kLayout[] = {
    {SCREEN_CONFIRM_QUIT, "ConfirmQuitGame", 29, 29, 1.3f, -4.0f, 2.0f},
    {SCREEN_CONFIRM_QUIT, "NoQuit", 17, 23, 1.3f, 4.0f, 2.0f},
    {SCREEN_MAIN, "Play", 24, 30, 1.6f, -8.0f, 0.0f},
    {SCREEN_MAIN, "FreePlayButton", 0, 0, 1.6f, -6.0f, 2.0f},
    {SCREEN_MAIN, "HowToPlayButton", 26, 26, 1.6f, -4.0f, 4.0f},
    {SCREEN_MAIN, "Credits", 25, 25, 1.6f, -2.0f, 6.0f},
    {SCREEN_MAIN, "QuitGame", 27, 27, 1.6f, 0.0f, 8.0f},
};

// "Free Play" has a picture of its own: its normal look in cell 0, the
// highlighted one 6 cells later, as in the shared button sheet.
constexpr const char* kFreePlayButtonTexture = "FreePlayButton";

}  // namespace

MainMenuLevel::MainMenuLevel() = default;

MainMenuLevel::~MainMenuLevel() = default;

int MainMenuLevel::GetId() const { return LEVEL_MAIN_MENU; }

void MainMenuLevel::Load() {
    const int backToFreePlay = freePlayReturnId;
    freePlayReturnId = -1;
    if (Sound* sound = Sound::Instance()) sound->PlayBG("BGMainMenuSound");
    CreateMenu(false);
    GameLogic* logic = GameLogic::Instance();
    freePlay = std::make_unique<FreePlayList>(*menu, logic ? logic->Table() : LevelTable());
    if (backToFreePlay >= 0) freePlay->Open(backToFreePlay);
    else menu->ShowScreen(SCREEN_MAIN);
    LoadFile("mainmenutest");
    // Coming back from a Free Play round is no new match.
    if (backToFreePlay < 0) {
        if (logic) logic->ResetMatch();
        characterChoice().Reset();
    }
    menuOpen = true;
}

void MainMenuLevel::Free() {
    freePlay.reset();
    IGameLevel::Free();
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
    if (MenuScreen* main = menu->Screen(SCREEN_MAIN))
        if (MenuButton* freePlayButton = main->Button("FreePlayButton"))
            SetTexture(freePlayButton->object, kFreePlayButtonTexture);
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
        // The list takes its keys first; starting a round frees this level.
        if (freePlay && freePlay->HandleKeys()) return;
        menu->Update(dt);
        // A button may have switched the level: this level is freed then.
        if (logic->currentLevel != this) return;
    }
    if (freePlay) freePlay->Update();
    FollowMouse();
    DebugKeys();
}

}  // namespace TovaskEngine
