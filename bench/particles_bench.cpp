// Cost of one particle frame at full load: 100 emitters keeping about 30000
// particles alive, each frame retiring the dead, emitting their replacements,
// moving every particle and rebuilding the whole vertex array (CPU side; the
// upload to the GPU is not included).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "effects/ParticleSystem.h"

namespace {

using TovaskEngine::ParticleSystem;
using TovaskEngine::SubEmitterCircle;
using TovaskEngine::Vec2;
using TovaskEngine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;

void BM_ParticleUpdateAtCapacity(benchmark::State& state) {
    std::srand(42);
    ParticleSystem system;
    for (int i = 0; i < 100; ++i) {
        SubEmitterCircle* emitter = system.CreateCircle("");
        // Emitting faster than particles die, each emitter stays at its cap
        // of 300 and replaces the 4 or 5 that die every frame.
        emitter->emitRate = 300.0f;
        emitter->lifetime = 1.5f;
        emitter->maxParticles = 301;
        emitter->position = Vec3(static_cast<float>(i % 10) * 3.0f - 15.0f, static_cast<float>(i / 10) * 2.0f - 10.0f, 1.0f);
        emitter->speedMin = 0.5f;
        emitter->speedMax = 2.0f;
        emitter->spinMin = -0.1f;
        emitter->spinMax = 0.1f;
        emitter->force = Vec3(0, 1, 0);
        emitter->startSizeMax = Vec2(1.5f, 1.5f);
        emitter->endSizeMin = emitter->endSizeMax = Vec2(0.1f, 0.1f);
        emitter->alphaEnd = 0.0f;
    }
    // Two seconds to reach the steady state.
    for (int frame = 0; frame < 120; ++frame) system.Update(kFrame);

    for (auto _ : state) {
        system.Update(kFrame);
        benchmark::DoNotOptimize(system.Vertices().data());
    }
    state.counters["live"] = static_cast<double>(system.LiveCount());
    state.SetItemsProcessed(state.iterations() * system.LiveCount());
}
BENCHMARK(BM_ParticleUpdateAtCapacity)->Unit(benchmark::kMicrosecond);

}  // namespace
