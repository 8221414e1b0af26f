// A whole engine without a display: every system headless, sound on the
// silent back end, keys scripted, time stepped by whole frames. Levels run
// end to end against the real data folder.
#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>

#include "effects/TweenEffects.h"
#include "engine/Core.h"
#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/Messaging.h"
#include "engine/WindowsSystem.h"
#include "game/flow/GameLogic.h"
#include "game/flow/SystemHooks.h"
#include "game/gameplay/WeaponSystem.h"
#include "graphics/Graphics.h"
#include "objects/GameObjectFactory.h"
#include "physics/Physics.h"
#include "platform/AudioSilent.h"
#include "platform/Window.h"
#include "sound/Sound.h"
#include "support/FakeTicks.h"
#include "support/ScriptedKeys.h"

namespace testing_support {

class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Game logic builds its levels from `table` (which must outlive the world).
    explicit TestWorld(std::span<const TovaskEngine::LevelRow> table = TovaskEngine::LevelTable()) {
        using namespace TovaskEngine;
        Keyboard().SetSource(&keys);
        Keyboard().Update();
        Keyboard().Update();
        GamePaused() = false;
        core = std::make_unique<CoreEngine>(ticks);
        windows = new WindowsSystem(nullptr, "Pellmire", 1280, 720);
        graphics = new Graphics();
        graphics->SetWindow(nullptr, 1280, 720);
        physics = new Physics();
        factory = new GameObjectFactory();
        logic = new GameLogic(table);
        weapons = new WeaponSystem();
        sound = new Sound(std::make_unique<platform::SilentAudio>());
        messaging = std::make_unique<MessagingSystem>();
        tweens = new TweenEffects();
        for (ISystem* s : std::initializer_list<ISystem*>{windows, graphics, factory, physics, sound, logic, weapons,
                                                          tweens})
            core->AddSystem(s);
        ConnectSystemHooks(*core, *windows, *graphics, *physics, *tweens);
        core->InitializeSystems();
    }

    ~TestWorld() {
        core->DestroySystems();
        messaging.reset();
        core.reset();
        TovaskEngine::Keyboard().SetSource(nullptr);
        TovaskEngine::Keyboard().Update();
        TovaskEngine::Keyboard().Update();
        TovaskEngine::GamePaused() = false;
    }

    // Runs `count` updated frames exactly as the loop does.
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            TovaskEngine::Keyboard().Update();
            for (TovaskEngine::ISystem* s : core->Systems()) s->Update(kFrame);
        }
    }
    // Runs frames until `seconds` of game time have passed.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }

    // How often the sound effect `alias` has been started since the world was
    // made; -1 when the sound list has no such effect.
    int EffectPlays(const std::string& alias) const {
        const auto found = sound->Effects().find(alias);
        if (found == sound->Effects().end() || found->second.sound == 0) return -1;
        auto& audio = static_cast<platform::SilentAudio&>(sound->Audio());
        const std::string line = "play " + std::to_string(found->second.sound);
        return static_cast<int>(std::count(audio.calls->begin(), audio.calls->end(), line));
    }

    // Holds `key` for one frame, then lets go for one frame.
    void Tap(int key) {
        keys.Press(key);
        Step();
        keys.Release(key);
        Step();
    }

    FakeTicks ticks;
    ScriptedKeys keys;
    std::unique_ptr<TovaskEngine::CoreEngine> core;
    std::unique_ptr<TovaskEngine::MessagingSystem> messaging;
    TovaskEngine::WindowsSystem* windows = nullptr;
    TovaskEngine::Graphics* graphics = nullptr;
    TovaskEngine::Physics* physics = nullptr;
    TovaskEngine::GameObjectFactory* factory = nullptr;
    TovaskEngine::GameLogic* logic = nullptr;
    TovaskEngine::WeaponSystem* weapons = nullptr;
    TovaskEngine::Sound* sound = nullptr;
    TovaskEngine::TweenEffects* tweens = nullptr;
};

}  // namespace testing_support
