// Recording and replaying games.
#include "app/Replays.h"

#include <cstdio>

#include "app/GameAssembly.h"
#include "engine/Core.h"
#include "engine/KeyboardState.h"
#include "engine/WindowsSystem.h"
#include "game/flow/GameLogic.h"
#include "game/flow/StateHash.h"
#include "objects/GameObjectFactory.h"
#include "platform/Input.h"
#include "platform/Ticks.h"

namespace TovaskEngine {

// Casts to long long and unsigned long long because %lld and %llx need exactly those types,
// whatever std::int64_t and std::uint64_t are defined as; %016llx zero-pads the hash to 16 hex
// digits.
void PrintStateLine(std::int64_t frame, std::uint64_t hash) {
    std::printf("frame %lld state %016llx\n", static_cast<long long>(frame), static_cast<unsigned long long>(hash));
}

namespace {

// The lambda keeps a raw pointer to `game`, so it may run only while that assembly is alive.
void PrintStateEvery60Frames(GameAssembly& game) {
    GameAssembly* assembled = &game;
    game.core->SetFrameEndObserver([assembled](std::int64_t frames) {
        // A line is printed at each multiple of kStateLineEvery (60, 120, ...); the hash covers
        // both the logic and the object factory.
        if (frames % kStateLineEvery == 0)
            PrintStateLine(frames, HashGameState(*assembled->logic, *assembled->factory));
    });
}


}  // namespace

bool GameRecorder::Open(const std::string& path_) {
    path = path_;
    // The size is written as 0 by 0 here because the real client size is known only in Attach,
    // which calls SetSize.
    open = writer.Open(path, 0, 0);
    return open;
}

std::unique_ptr<platform::Window> GameRecorder::Wrap(std::unique_ptr<platform::Window> live) {
    // When the file did not open or there is no window, the live window passes through unwrapped,
    // so the game still runs without recording.
    if (!open || !live) return live;
    return std::make_unique<RecordingWindow>(std::move(live), writer);
}

void GameRecorder::Attach(GameAssembly& game) {
    if (!open) return;
    // The header holds the window's real client size, known only now.
    int width = 1280, height = 720;
    if (platform::Window* window = game.windows->GetWindow()) window->GetClientSize(width, height);
    writer.SetSize(width, height);
    // The key source wraps the system keys and feeds the same writer; it is kept in `keys` because
    // Keyboard() holds only its raw pointer until Finish.
    keys = std::make_unique<RecordingKeySource>(platform::SystemKeys(), writer);
    Keyboard().SetSource(keys.get());
    // Both observers capture `this`, so the recorder must stay alive as long as the core can call
    // them.
    game.core->SetFrameObserver([this](float dt) { writer.BeginFrame(dt); });
    game.core->SetSeedObserver([this](unsigned seed) { writer.AddSeed(seed); });
    PrintStateEvery60Frames(game);
    std::printf("%s: recording this game\n", path.c_str());
}

void GameRecorder::Finish() {
    if (!open) return;
    writer.Finish();
    // Puts the system keys back so Keyboard() no longer points into `keys`; clearing `open` makes
    // a second Finish do nothing.
    Keyboard().SetSource(&platform::SystemKeys());
    open = false;
}

int PlayReplay(const std::string& path) {
    Replay replay;
    std::string problem;
    if (!ReadReplay(path, replay, problem)) {
        std::printf("%.200s: recording refused (%s); nothing played\n", path.c_str(), problem.c_str());
        return 1;
    }
    std::printf("%.200s: replaying %zu frames\n", path.c_str(), replay.frames.size());

    platform::StillTicks ticks;
    auto window = std::make_unique<ReplayWindow>(replay.width, replay.height);
    // The raw pointer is taken before the window moves into the assembly, so frames can still be
    // fed to it afterwards.
    ReplayWindow* events = window.get();
    AssemblyParts parts;
    parts.window = std::move(window);
    parts.drawIntoWindow = false;
    parts.width = replay.width;
    parts.height = replay.height;
    GameAssembly game(ticks, std::move(parts));
    ReplayKeySource keys;
    Keyboard().SetSource(&keys);
    std::size_t nextSeed = 0;
    bool ranOutOfSeeds = false;
    // Recorded seeds are handed out in recording order; once they run out, 0 is returned and the
    // run is marked, because the game is then drawing seeds the recording never saw.
    game.core->SetSeedSource([&]() -> unsigned {
        if (nextSeed < replay.seeds.size()) return replay.seeds[nextSeed++];
        ranOutOfSeeds = true;
        return 0;
    });
    // The seed source is set before Initialize, so a seed drawn while initializing also comes from
    // the recording.
    game.Initialize();
    PrintStateEvery60Frames(game);

    for (const ReplayFrame& frame : replay.frames) {
        // A game that stops running ends the replay early, so `played` can be smaller than the
        // number of recorded frames.
        if (!game.core->IsRunning()) break;
        // Each frame's keys and window events are installed before StepFrame, so that step sees
        // exactly the input recorded for it.
        keys.SetFrame(&frame);
        events->SetFrame(&frame);
        game.core->StepFrame(frame.dt);
    }
    const std::int64_t played = game.core->UpdatedFrames();
    std::printf("%.200s: replayed %lld frames; final ", path.c_str(), static_cast<long long>(played));
    // The final line is printed even when `played` is not a multiple of 60, so runs can be
    // compared at their end.
    PrintStateLine(played, HashGameState(*game.logic, *game.factory));
    // `keys` is local and dies on return, so Keyboard() must not keep pointing at it.
    Keyboard().SetSource(nullptr);
    if (ranOutOfSeeds) {
        std::printf("%.200s: the game drew more seeds than the recording holds; it did not replay the same game\n",
                    path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace TovaskEngine
