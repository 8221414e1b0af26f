// The engine object: owns the systems, runs the capped frame loop and
// broadcasts system-wide messages.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/DeadlineWait.h"
#include "engine/System.h"

namespace platform { class TickSource; }

namespace TovaskEngine {

class CoreEngine {
public:
    // `ticks` is the clock the loop measures with; the running game passes the
    // platform's performance counter, tests a scripted one.
    explicit CoreEngine(platform::TickSource& ticks);
    ~CoreEngine();
    CoreEngine(const CoreEngine&) = delete;
    CoreEngine& operator=(const CoreEngine&) = delete;

    static CoreEngine* Instance();

    void AddSystem(ISystem* system);
    void InitializeSystems();
    void GameLoop();
    // A quit (id 1) stops the loop after the current frame; every system,
    // the one that raised it included, still receives the message.
    void BroadcastMessage(Message& message);
    void DestroySystems();

    // Run at the start of every updated frame before the key snapshot (the UI
    // library's new-frame call when a UI exists).
    void SetFrameStartHook(std::function<void()> hook) { frameStartHook = std::move(hook); }
    // What the loop does first in every updated frame; for callers that step
    // frames themselves.
    void RunFrameStart() {
        if (frameStartHook) frameStartHook();
    }

    // Stops the loop after `frames` updated frames (0: no limit), as a quit
    // would; for runs that must end by themselves, such as smoke tests.
    void SetFrameLimit(std::int64_t frames) { frameLimit = frames; }
    std::int64_t UpdatedFrames() const { return updatedFrames; }

    // One updated frame, exactly as the loop runs it: the frame's start, the
    // key snapshot, then every system in order. Runners that supply their
    // own frame times (a replay, the headless runner) call it directly.
    void StepFrame(float dt);
    // Told the frame time at the start of every updated frame, before
    // anything of the frame runs (a recording starts its frame record here).
    void SetFrameObserver(std::function<void(float dt)> observer) { frameObserver = std::move(observer); }
    // Told the number of updated frames so far at the end of every updated
    // frame, after the last system.
    void SetFrameEndObserver(std::function<void(std::int64_t frames)> observer) {
        frameEndObserver = std::move(observer);
    }

    // The seed of a draw that players get from the clock (the round draw). A
    // replay or a seeded runner supplies its own seeds in order through
    // `SetSeedSource`; a recording hears every seed through `SetSeedObserver`.
    unsigned NextSeed();
    void SetSeedSource(std::function<unsigned()> source) { seedSource = std::move(source); }
    void SetSeedObserver(std::function<void(unsigned)> observer) { seedObserver = std::move(observer); }

    bool IsRunning() const { return running; }
    // Ends the loop after the current frame without a quit message (a replay
    // that ran out of frames).
    void Stop() { running = false; }
    const std::vector<ISystem*>& Systems() const { return systems; }

private:
    double MeasureSeconds();

    platform::TickSource& ticks;
    std::vector<ISystem*> systems;
    bool running = true;
    double counterFrequency = 0.0;
    std::int64_t windowStart = 0;
    std::int64_t lastCounter = 0;
    double frameTime = 0.0;
    DeadlineWait wait;
    std::int64_t frameLimit = 0;
    std::int64_t updatedFrames = 0;
    std::function<void()> frameStartHook;
    std::function<void(float)> frameObserver;
    std::function<void(std::int64_t)> frameEndObserver;
    std::function<unsigned()> seedSource;
    std::function<void(unsigned)> seedObserver;
};

}  // namespace TovaskEngine
