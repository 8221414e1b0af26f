// Whole-match simulation speed on the headless runner: logo, menu, picks,
// three rounds of random play and the podium, every system but the drawing
// itself. Goal: 20 000 updated frames per second on one core, so a match of
// about 10 000 frames runs in under half a second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <unistd.h>

#include "app/MatchRunner.h"

namespace {

using namespace TovaskEngine;

void BM_WholeMatchHeadless(benchmark::State& state) {
    // The game's lines would swamp the benchmark's table.
    std::fflush(stdout);
    const int saved = dup(STDOUT_FILENO);
    std::FILE* quiet = std::freopen("/dev/null", "w", stdout);
    (void)quiet;
    std::int64_t frames = 0;
    unsigned seed = 1;
    {
        MatchRunner runner(seed, PilotInputs::Random);
        for (auto _ : state) {
            const MatchReport report = runner.PlayMatch();
            frames += report.frames;
            if (!report.finished) state.SkipWithError("a match did not finish");
        }
    }
    std::fflush(stdout);
    dup2(saved, STDOUT_FILENO);
    close(saved);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames/match"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_WholeMatchHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
