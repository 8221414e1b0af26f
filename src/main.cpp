// Entry point: reads the options, finds the game's folders, builds the engine
// and its systems (app/GameAssembly), runs the loop, tears down.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/GameAssembly.h"
#include "app/Replays.h"
#include "engine/Core.h"
#include "engine/KeyboardState.h"
#include "engine/WindowsSystem.h"
#include "game/flow/GameLogic.h"
#include "game/gameplay/ControlsFile.h"
#include "graphics/Graphics.h"
#include "platform/AudioBackend.h"
#include "platform/DataFolders.h"
#include "platform/Input.h"
#include "platform/KeyNames.h"
#include "platform/Ticks.h"
#include "platform/Window.h"

using namespace TovaskEngine;

namespace {

constexpr char kUsage[] =
    "usage: pellmire [--frames N] [--record FILE | --replay FILE]\n"
    "  --frames N      run N updated frames, then exit\n"
    "  --record FILE   record this game (frame times, keys, window events, seeds) into FILE\n"
    "  --replay FILE   play a recorded game back without a window, printing its state every 60 frames\n"
    "PELLMIRE_FRAME_STATS=1 prints the intervals between presented frames when each level ends and at exit.\n"
    "The game finds its data beside its executable; PELLMIRE_DATA names the folder that holds Game/ and Assets/.\n";

// Worker threads that decode textures and sounds behind the logo: one per
// core of a small machine, while the main thread draws the logo.
constexpr int kLoadingWorkers = 2;

struct Options {
    long long frames = 0;
    std::string recordPath;
    std::string replayPath;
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
        if ((arg == "--record" || arg == "--replay") && i + 1 < argc) {
            (arg == "--record" ? options.recordPath : options.replayPath) = argv[++i];
            continue;
        }
        std::printf("pellmire: unknown option \"%.200s\" (try --help); exiting\n", arg.c_str());
        exitCode = 2;
        return false;
    }
    if (!options.recordPath.empty() && !options.replayPath.empty()) {
        std::printf("pellmire: --record and --replay cannot be used together; exiting\n");
        exitCode = 2;
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Diagnostics are read as lines by people and tools alike.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    Options options;
    int exitCode = 0;
    if (!ReadOptions(argc, argv, options, exitCode)) return exitCode;
    if (!platform::EnterWorkingFolder("pellmire")) return 1;
    // A replay reads its recorded keys through the same bindings the game had.
    if (!options.replayPath.empty()) {
        LoadPlayerControls(platform::UserConfigFile("controls.txt"));
        return PlayReplay(options.replayPath);
    }
    if (!platform::InitPlatform()) return 1;

    int screenWidth = 0;
    int screenHeight = 0;
    platform::GetPrimaryScreenSize(screenWidth, screenHeight);

    GameRecorder recorder;
    if (!options.recordPath.empty() && !recorder.Open(options.recordPath)) {
        platform::ShutdownPlatform();
        return 1;
    }
    // After the platform starts: key names follow the keyboard's layout.
    LoadPlayerControls(platform::UserConfigFile("controls.txt"));
    Keyboard().SetSource(&platform::SystemKeys());
    std::unique_ptr<platform::Window> window = platform::CreateGameWindow("Pellmire", screenWidth, screenHeight);
    if (!window) {
        platform::ShutdownPlatform();
        return 1;
    }
    AssemblyParts parts;
    parts.window = recorder.Wrap(std::move(window));
    parts.width = screenWidth;
    parts.height = screenHeight;
    parts.audio = platform::CreateMixerAudio();
    // Textures and sounds load behind the logo, except in a recording, which
    // must replay to the same frames: there the logo ends when it always did.
    parts.loadingWorkers = options.recordPath.empty() ? kLoadingWorkers : 0;
    bool canRun = false;
    {
        GameAssembly game(platform::SystemTicks(), std::move(parts));
        game.Initialize();
        // Without any font the menus cannot be read; graphics printed why.
        canRun = !game.graphics->FontMissing();
        if (canRun) {
            recorder.Attach(game);
            // The frame report (intervals between presented frames, per level).
            const char* frameStats = std::getenv("PELLMIRE_FRAME_STATS");
            game.graphics->frameReport = frameStats && std::string(frameStats) == "1";
            game.windows->Show();
            game.core->SetFrameLimit(options.frames);
            game.core->GameLoop();
            recorder.Finish();
            if (options.frames > 0)
                std::printf("pellmire: stopped after %lld frames in level %d\n",
                            static_cast<long long>(game.core->UpdatedFrames()), game.logic->GetCurrentLevelId());
        }
    }
    platform::ShutdownPlatform();
    return canRun ? 0 : 1;
}
