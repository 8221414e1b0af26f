// Entry point: builds the engine and its systems, runs the loop, tears down.
// This is the only place where the systems' order is decided.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <unistd.h>

#include "effects/TweenEffects.h"
#include "engine/Core.h"
#include "engine/KeyboardState.h"
#include "engine/Messaging.h"
#include "engine/WindowsSystem.h"
#include "game/flow/GameLogic.h"
#include "game/flow/SystemHooks.h"
#include "game/gameplay/WeaponSystem.h"
#include "graphics/Graphics.h"
#include "objects/GameObjectFactory.h"
#include "physics/Physics.h"
#include "platform/AudioBackend.h"
#include "platform/DataFolders.h"
#include "platform/Input.h"
#include "platform/Ticks.h"
#include "platform/Window.h"
#include "sound/Sound.h"

using namespace TovaskEngine;

namespace {

constexpr char kUsage[] =
    "usage: pellmire [--frames N]\n"
    "  --frames N   run N updated frames, then exit\n"
    "The game finds its data beside its executable; PELLMIRE_DATA names the folder that holds Game/ and Assets/.\n";

struct Options {
    long long frames = 0;
};

// False (after one line) when the command line cannot be used; `exitCode`
// then says how main ends.
bool ReadOptions(int argc, char** argv, Options& options, int& exitCode) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            exitCode = 0;
            return false;
        }
        if (arg == "--frames" && i + 1 < argc) {
            char* end = nullptr;
            errno = 0;
            const long long frames = std::strtoll(argv[++i], &end, 10);
            if (errno != 0 || end == argv[i] || *end != '\0' || frames <= 0) {
                std::printf("pellmire: --frames needs a positive whole number, not \"%.200s\"; exiting\n", argv[i]);
                exitCode = 2;
                return false;
            }
            options.frames = frames;
            continue;
        }
        std::printf("pellmire: unknown option \"%.200s\" (try --help); exiting\n", arg.c_str());
        exitCode = 2;
        return false;
    }
    return true;
}

// Makes the game's working folder the current one, so that every file name
// the game uses ("../Assets/...", the shaders) means the same wherever the
// game was started from.
bool EnterWorkingFolder() {
    const std::vector<std::string> roots = platform::SystemDataRoots();
    std::string missing;
    if (const auto working = platform::FindWorkingFolder(roots, missing)) {
        if (::chdir(working->c_str()) == 0) return true;
        std::printf("pellmire: cannot enter the game's working folder %s; exiting\n", working->c_str());
        return false;
    }
    std::string looked;
    for (const std::string& root : roots) looked += (looked.empty() ? "" : ", ") + root;
    std::printf("pellmire: cannot find the game's data (looked in %s; %s); set PELLMIRE_DATA to the folder that "
                "holds Game/ and Assets/; exiting\n",
                looked.c_str(), missing.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Diagnostics are read as lines by people and tools alike.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    int exitCode = 0;
    if (!ReadOptions(argc, argv, options, exitCode)) return exitCode;
    if (!EnterWorkingFolder()) return 1;
    if (!platform::InitPlatform()) return 1;

    int screenWidth = 0;
    int screenHeight = 0;
    platform::GetPrimaryScreenSize(screenWidth, screenHeight);

    auto* core = new CoreEngine(platform::SystemTicks());
    Keyboard().SetSource(&platform::SystemKeys());

    auto* windows = new WindowsSystem(platform::CreateGameWindow("Pellmire", screenWidth, screenHeight), "Pellmire",
                                      screenWidth, screenHeight);
    if (!windows->GetWindow()) {
        delete windows;
        delete core;
        platform::ShutdownPlatform();
        return 1;
    }

    // Graphics comes right after the window and only stores it here; its
    // Initialize creates the GL context, the pipeline and the UI.
    auto* graphics = new Graphics();
    graphics->SetWindow(windows->GetWindow(), screenWidth, screenHeight);

    // Physics comes right after graphics.
    auto* physics = new Physics();

    // The factory comes after graphics and physics and before game logic,
    // whose levels build their objects through it.
    auto* factory = new GameObjectFactory();

    // Game logic builds every level; the logo becomes current and starts when
    // the systems are initialised.
    auto* logic = new GameLogic();

    // The weapon system; level files read after this may hold weapons.
    auto* weapons = new WeaponSystem();

    // Sound comes after the weapon system; it opens the audio device, or
    // silent output when there is none.
    auto* sound = new Sound(platform::CreateMixerAudio());

    // The event registry outlives every system: destroying anything that
    // subscribed calls back into it.
    auto* messaging = new MessagingSystem();

    // The tween system comes last.
    auto* tweens = new TweenEffects();

    ConnectSystemHooks(*core, *windows, *graphics, *physics, *tweens);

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

    core->InitializeSystems();
    windows->Show();
    core->SetFrameLimit(options.frames);
    core->GameLoop();
    if (options.frames > 0)
        std::printf("pellmire: stopped after %lld frames in level %d\n", static_cast<long long>(core->UpdatedFrames()),
                    logic->GetCurrentLevelId());

    core->DestroySystems();
    delete messaging;
    delete core;
    platform::ShutdownPlatform();
    return 0;
}
