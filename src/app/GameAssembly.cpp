// This is the only place where the systems' order is decided.
#include "app/GameAssembly.h"

#include "effects/TweenEffects.h"
#include "editor/EditorSetup.h"
#include "engine/BackgroundJobs.h"
#include "engine/Core.h"
#include "engine/Messaging.h"
#include "engine/WindowsSystem.h"
#include "game/flow/GameLogic.h"
#include "game/flow/SystemHooks.h"
#include "game/gameplay/WeaponSystem.h"
#include "graphics/Graphics.h"
#include "objects/GameObjectFactory.h"
#include "physics/Physics.h"
#include "platform/AudioBackend.h"
#include "platform/AudioSilent.h"
#include "platform/Window.h"
#include "sound/Sound.h"

namespace TovaskEngine {

GameAssembly::GameAssembly(platform::TickSource& ticks, AssemblyParts parts) {
    core = new CoreEngine(ticks);
    platform::Window* window = parts.window.get();
    windows = new WindowsSystem(std::move(parts.window), "Pellmire", parts.width, parts.height);

    // Graphics comes right after the window and only stores it here; its
    // Initialize creates the GL context, the pipeline and the UI.
    graphics = new Graphics();
    graphics->SetWindow(parts.drawIntoWindow ? window : nullptr, parts.width, parts.height);

    // Physics comes right after graphics.
    physics = new Physics();

    // The factory comes after graphics and physics and before game logic,
    // whose levels build their objects through it.
    factory = new GameObjectFactory();

    // Game logic builds every level; the logo becomes current and starts when
    // the systems are initialised.
    logic = new GameLogic(parts.levels);

    // The weapon system; level files read after this may hold weapons.
    weapons = new WeaponSystem();

    // Sound comes after the weapon system; it opens the audio device, or
    // silent output when there is none.
    if (!parts.audio) {
        // Silent output for runs without sound; a long run must not keep a
        // record of every sound it played.
        auto silent = std::make_unique<platform::SilentAudio>();
        silent->keepHistory = false;
        parts.audio = std::move(silent);
    }
    sound = new Sound(std::move(parts.audio));

    // The event registry outlives every system: destroying anything that
    // subscribed calls back into it.
    messaging = std::make_unique<MessagingSystem>();

    // The tween system comes last.
    tweens = new TweenEffects();

    ConnectSystemHooks(*core, *windows, *graphics, *physics, *tweens);
    InstallEditor(*graphics, *windows, *physics);
    graphics->Hooks().levelLabel = [] {
        const GameLogic* current = GameLogic::Instance();
        return current ? "level " + std::to_string(current->GetCurrentLevelId()) : std::string("game");
    };

    // Update order: window pump first, so every later system sees this frame's input.
    core->AddSystem(windows);
    // Second: draws and presents the frame, then drops dead sprites.
    core->AddSystem(graphics);
    // Third, after graphics: objects destroyed during a frame are pooled
    // before physics and game logic run the next one.
    core->AddSystem(factory);
    // Fourth: tests contacts and moves bodies once the factory has pooled the
    // objects that died last frame.
    core->AddSystem(physics);
    // Fifth, after physics: follows the game's pause flag before game logic
    // plays this frame's sounds.
    core->AddSystem(sound);
    // Sixth: runs the level, the transition overlay and every behaviour.
    core->AddSystem(logic);
    // Seventh, after the behaviours: bears fire from where this frame's
    // movement left them.
    core->AddSystem(weapons);
    // Eighth and last: tweens and blinks write what this frame's levels and
    // behaviours asked for, ready for the next draw.
    core->AddSystem(tweens);

    if (parts.loadingWorkers > 0) {
        loadingJobs = std::make_unique<BackgroundJobs>(parts.loadingWorkers);
        graphics->SetLoadingJobs(loadingJobs.get());
        sound->SetLoadingJobs(loadingJobs.get());
    }
}

void GameAssembly::Initialize() { core->InitializeSystems(); }

GameAssembly::~GameAssembly() {
    core->DestroySystems();
    messaging.reset();
    delete core;
    loadingJobs.reset();
}

}  // namespace TovaskEngine
