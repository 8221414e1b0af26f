#include "game/flow/LogoLevel.h"

#include "game/flow/GameLogic.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "graphics/Graphics.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

// What loads behind the logo (textures, sounds) is all in: the main menu
// never shows with half its pictures or without its music.
bool StartupLoadingDone() {
    const Graphics* graphics = Graphics::Instance();
    const Sound* sound = Sound::Instance();
    return (!graphics || graphics->LoadingDone()) && (!sound || sound->LoadingDone());
}

}  // namespace

int LogoLevel::GetId() const { return LEVEL_LOGO; }

void LogoLevel::Load() {
    CreateMenu(false);
    menu->ShowScreen(SCREEN_LOGO);
    menuOpen = true;
}

void LogoLevel::Update(float dt) {
    GameLogic* logic = GameLogic::Instance();
    if (logic && logic->GetCurrentLevelId() == GetId()) menu->Update(dt);

    // The screen was shown with goal 1; its goal reaches 0 after a second and
    // keeps falling while the transparency eases after it.
    logoTime -= dt;
    MenuScreen* screen = menu->CurrentScreen();
    if (screen) screen->alphaGoal -= dt;
    // Without a logo screen (no menu file) the timer alone moves on.
    const bool faded = !screen || screen->alphaGoal < 0.0f;
    // A slow start keeps the faded logo up until loading is done.
    if (logoTime < 0.0f && faded && StartupLoadingDone()) {
        menu->SetScreenVisible(false, SCREEN_LOGO);
        if (logic) logic->ChangeLevel(LEVEL_MAIN_MENU);
        return;
    }
    FollowMouse();
    DebugKeys();
}

}  // namespace TovaskEngine
