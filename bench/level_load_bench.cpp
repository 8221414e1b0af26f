// Cost of loading a level file of many objects, each with a transform, a
// sprite at its own depth and a body, until its sprites are in draw order.
// Loading must grow no faster than n log n: a designer's big level (or a
// broken file) must never keep the game from reaching its menu.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "graphics/Graphics.h"
#include "objects/GameObjectFactory.h"
#include "physics/Physics.h"

namespace {

using namespace TovaskEngine;

// Writes a level of `count` objects whose depths come in no particular order.
std::string WriteLevel(int count) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "pellmire-bench-level";
    std::filesystem::create_directories(folder);
    const std::string name = "load" + std::to_string(count) + ".xml";
    std::ofstream file(folder / name);
    file << "<Big>\n<GAMEOBJECTS>\n";
    for (int i = 0; i < count; ++i) {
        const float x = -19.0f + static_cast<float>((i * 7919) % 3800) / 100.0f;
        const float y = -11.5f + static_cast<float>((i * 104729) % 2300) / 100.0f;
        const float depth = 1.0f + static_cast<float>((i * 6151) % 1000) / 1000.0f;
        char line[512];
        std::snprintf(line, sizeof line,
                      "<TREE COUNT=\"1\" NAME=\"tree%d\" ALIVE=\"1\"><BODY SHAPE=\"AABB\"><VELOCITY X=\"0\" Y=\"0\"/>"
                      "</BODY><SPRITE TEXTURE=\"tree\" NAME=\"tree\" DEPTH=\"%g\"/><TRANSFORM ROTATION=\"0\">"
                      "<SCALE X=\"0.5\" Y=\"0.5\"/><POSITION X=\"%g\" Y=\"%g\"/></TRANSFORM></TREE>\n",
                      i, depth, x, y);
        file << line;
    }
    file << "</GAMEOBJECTS>\n</Big>\n";
    return (folder / name).string();
}

void LoadLevelFile(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string path = WriteLevel(count);
    const std::filesystem::path file(path);
    Graphics graphics;
    Physics physics;
    GameObjectFactory factory;
    for (auto _ : state) {
        const auto loaded = factory.LoadLevel(file.filename().string(), file.parent_path().string() + "/");
        benchmark::DoNotOptimize(graphics.Sprites().front());
        state.PauseTiming();
        if (static_cast<int>(loaded.size()) != count) state.SkipWithError("the level did not load whole");
        factory.ClearLevel();
        state.ResumeTiming();
    }
    state.counters["objects"] = count;
    state.SetComplexityN(count);
}
BENCHMARK(LoadLevelFile)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
