// Cost of the frame loop itself: one updated frame with N systems that do nothing.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Core.h"
#include "engine/Message.h"
#include "platform/Ticks.h"

namespace {

// A clock that moves 0.01 s per read, so every pass of the loop updates
// without busy-waiting (two reads per pass give a frame of 0.02 s).
class SteppingTicks final : public platform::TickSource {
public:
    std::int64_t Counter() override { return now += 600; }
    std::int64_t Frequency() override { return 60000; }
private:
    std::int64_t now = 1'000'000;
};

class IdleSystem final : public TovaskEngine::ISystem {
public:
    void Update(float) override {}
    std::string GetName() override { return "Idle"; }
};

class StopAfter final : public TovaskEngine::ISystem {
public:
    explicit StopAfter(int frames_) : frames(frames_) {}
    void Update(float) override {
        if (++done == frames) {
            TovaskEngine::MessageQuit quit;
            TovaskEngine::CoreEngine::Instance()->BroadcastMessage(quit);
        }
    }
    std::string GetName() override { return "StopAfter"; }
    int frames;
    int done = 0;
};

void BM_FrameLoop(benchmark::State& state) {
    constexpr int kFrames = 1000;
    const int systems = static_cast<int>(state.range(0));
    for (auto _ : state) {
        SteppingTicks ticks;
        TovaskEngine::CoreEngine core(ticks);
        for (int i = 0; i < systems; ++i) core.AddSystem(new IdleSystem());
        core.AddSystem(new StopAfter(kFrames));
        core.GameLoop();
        state.PauseTiming();
        core.DestroySystems();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kFrames);
    state.SetLabel("items = frames");
}
BENCHMARK(BM_FrameLoop)->Arg(0)->Arg(8)->Arg(64);

}  // namespace
