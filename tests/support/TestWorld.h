// A whole engine without a display: every system headless, sound on the
// silent back end, keys scripted, time stepped by whole frames. Levels run
// end to end against the real data folder.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "app/GameAssembly.h"
#include "effects/TweenEffects.h"
#include "engine/Core.h"
#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "engine/Messaging.h"
#include "engine/WindowsSystem.h"
#include "game/flow/GameLogic.h"
#include "game/gameplay/WeaponSystem.h"
#include "graphics/Graphics.h"
#include "objects/GameObjectFactory.h"
#include "physics/Physics.h"
#include "platform/AudioSilent.h"
#include "sound/Sound.h"
#include "support/FakeTicks.h"
#include "support/ScriptedKeys.h"

namespace testing_support {

class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // Game logic builds its levels from `table` (which must outlive the world).
    // The systems are put together as the game puts them together, with no
    // window and sound on the silent back end, which keeps its history here.
    // `adjust` may change the parts before they are put together.
    explicit TestWorld(std::span<const TovaskEngine::LevelRow> table = TovaskEngine::LevelTable(),
                       const std::function<void(TovaskEngine::AssemblyParts&)>& adjust = {}) {
        using namespace TovaskEngine;
        Keyboard().SetSource(&keys);
        Keyboard().Update();
        Keyboard().Update();
        GamePaused() = false;
        AssemblyParts parts;
        parts.window = nullptr;
        parts.drawIntoWindow = false;
        parts.audio = std::make_unique<platform::SilentAudio>();
        parts.levels = table;
        if (adjust) adjust(parts);
        game = std::make_unique<GameAssembly>(ticks, std::move(parts));
        core = game->core;
        messaging = game->messaging.get();
        windows = game->windows;
        graphics = game->graphics;
        physics = game->physics;
        factory = game->factory;
        logic = game->logic;
        weapons = game->weapons;
        sound = game->sound;
        tweens = game->tweens;
        game->Initialize();
    }

    ~TestWorld() {
        game.reset();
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
    std::unique_ptr<TovaskEngine::GameAssembly> game;
    TovaskEngine::CoreEngine* core = nullptr;
    TovaskEngine::MessagingSystem* messaging = nullptr;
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
