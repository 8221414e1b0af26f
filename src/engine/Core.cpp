// Frame loop capped at 60 frames per second: each frame's wait sleeps to the
// moment the frame may start (see DeadlineWait.h).
#include "engine/Core.h"

#include <cmath>
#include <ctime>

#include "engine/KeyboardState.h"
#include "engine/Message.h"
#include "platform/Ticks.h"

namespace TovaskEngine {

namespace {
CoreEngine* gCore = nullptr;
constexpr double kMinFrame = 1.0 / 60.0;
constexpr double kMaxFrame = 1.0 / 30.0;
}  // namespace

CoreEngine::CoreEngine(platform::TickSource& ticks_) : ticks(ticks_) { gCore = this; }

CoreEngine::~CoreEngine() {
    if (gCore == this) gCore = nullptr;
}

CoreEngine* CoreEngine::Instance() { return gCore; }

void CoreEngine::AddSystem(ISystem* system) { systems.push_back(system); }

void CoreEngine::InitializeSystems() {
    for (ISystem* system : systems) system->Initialize();
}

double CoreEngine::MeasureSeconds() {
    const std::int64_t t = ticks.Counter();
    // A counter that runs backwards (or wraps) counts as no time at all.
    float elapsed = static_cast<float>(t - lastCounter);
    lastCounter = t;
    if (elapsed < 0.0f) elapsed = 0.0f;
    return elapsed / counterFrequency;
}

void CoreEngine::GameLoop() {
    while (running) {
        // Re-read the frequency about once a second. On the first pass the
        // frequency is still unknown, so it is always read here.
        const std::int64_t now = ticks.Counter();
        if (counterFrequency == 0.0 || static_cast<double>(now - windowStart) / counterFrequency > 1.0) {
            counterFrequency = static_cast<double>(ticks.Frequency());
            windowStart = ticks.Counter();
        }

        // The time since the last measurement includes the previous frame's
        // updates, so slow work shows up here.
        frameTime = MeasureSeconds();
        while (frameTime < kMinFrame) {
            // The deadline counts from the last measurement, so a counter
            // that jumped is waited from where it landed.
            const double left = kMinFrame - frameTime;
            wait.Until(ticks, lastCounter + static_cast<std::int64_t>(std::ceil(left * counterFrequency)), lastCounter);
            frameTime += MeasureSeconds();
        }

        // A frame that took 1/30 s or longer is dropped whole: no pump, no
        // physics, no drawing. The next pass measures from here again, so one
        // slow frame costs exactly one skipped iteration.
        if (frameTime >= kMaxFrame) continue;

        StepFrame(static_cast<float>(frameTime));
    }
}

void CoreEngine::StepFrame(float dt) {
    if (frameObserver) frameObserver(dt);
    RunFrameStart();
    Keyboard().Update();
    for (ISystem* system : systems) system->Update(dt);
    ++updatedFrames;
    if (frameEndObserver) frameEndObserver(updatedFrames);
    if (updatedFrames == frameLimit) running = false;
}

unsigned CoreEngine::NextSeed() {
    const unsigned seed = seedSource ? seedSource() : static_cast<unsigned>(std::time(nullptr));
    if (seedObserver) seedObserver(seed);
    return seed;
}

void CoreEngine::BroadcastMessage(Message& message) {
    if (message.id == MSG_QUIT) running = false;
    for (ISystem* system : systems) system->HandleMessage(message);
}

void CoreEngine::DestroySystems() {
    for (auto it = systems.rbegin(); it != systems.rend(); ++it) delete *it;
}

}  // namespace TovaskEngine
