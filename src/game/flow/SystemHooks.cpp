#include "game/flow/SystemHooks.h"

#include "effects/TweenEffects.h"
#include "engine/Core.h"
#include "engine/WindowsSystem.h"
#include "game/flow/GameLogic.h"
#include "game/flow/IGameLevel.h"
#include "game/flow/LevelIds.h"
#include "game/flow/Menu.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "physics/Physics.h"
#include "platform/Gamepads.h"
#include "sound/Sound.h"

namespace TovaskEngine {

namespace {

// Whether a menu reads the keys now: a screen with buttons on show (the main
// menu's, a pause menu). Character selection's own screen has none.
bool MenuTakesInput() {
    GameLogic* logic = GameLogic::Instance();
    const Menu* menu = logic && logic->currentLevel ? logic->currentLevel->menu : nullptr;
    const MenuScreen* screen = menu ? menu->CurrentScreen() : nullptr;
    return screen && screen->alphaGoal > 0.0f && !screen->buttons.empty();
}

}  // namespace

void ConnectSystemHooks(CoreEngine& core, WindowsSystem& windows, Graphics& graphics, Physics& physics,
                        TweenEffects& tweens) {
    // Every updated frame starts by taking the platform's events, so the UI
    // frame that starts next sees this frame's input (modifier keys must not
    // change inside a UI frame), and the key snapshot right after reads the
    // same input.
    core.SetFrameStartHook([] {
        if (WindowsSystem* w = WindowsSystem::Instance()) w->CollectEvents();
        if (Graphics* g = Graphics::Instance()) g->BeginUiFrame();
        // Controllers steer a menu with the arrow keys and Enter, and a bear
        // with its player's keys; the snapshot right after reads them so.
        platform::SystemGamepads().SetContext(MenuTakesInput() ? platform::PadContext::Menu
                                                               : platform::PadContext::Play);
    });

    WindowHooks& window = windows.Hooks();
    window.isFullscreen = [] { Graphics* g = Graphics::Instance(); return g && g->fullscreen; };
    window.setFullscreen = [](bool on) { if (Graphics* g = Graphics::Instance()) g->fullscreen = on; };
    window.screenToWorld = [](float& x, float& y) {
        if (Graphics* g = Graphics::Instance()) g->ScreenToWorld(x, y, x, y);
    };
    // Losing and regaining the window's focus pauses and resumes every sound.
    window.pauseAllSounds = [] { if (Sound* s = Sound::Instance()) s->PauseAll(); };
    window.resumeAllSounds = [] { if (Sound* s = Sound::Instance()) s->ResumeAll(); };
    // Escape ends the game only on the main menu's first screen.
    window.escapeQuits = [] { return EscapeEndsGame(); };

    // Particles keep moving in the editor even though the game is paused there.
    graphics.Hooks().isEditorLevel = [] {
        GameLogic* logic = GameLogic::Instance();
        return logic && logic->GetCurrentLevelId() == LEVEL_EDITOR;
    };

    // The cursor's picking keeps the object whose sprite lies in front.
    physics.SetDepthOf([](GameObject* object) {
        const Sprite* sprite = object->Get<Sprite>(CT_SPRITE);
        return sprite ? sprite->depth : 0.0f;
    });

    // Blinks hide and show sprites.
    tweens.SetTransparencyWriter([](GameObject* object, float transparency) {
        if (Sprite* sprite = object->Get<Sprite>(CT_SPRITE)) sprite->material.transparency = transparency;
    });
}

}  // namespace TovaskEngine
