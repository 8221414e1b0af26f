// Cost of one headless frame of graphics, physics and tweens while a menu of
// many buttons exists. Menu objects carry no body, so physics has nothing to
// pair up and the frame grows only linearly with the buttons.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "effects/TweenEffects.h"
#include "game/flow/Menu.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Physics.h"

namespace {

using namespace TovaskEngine;

void FrameWithMenu(benchmark::State& state) {
    const int buttons = static_cast<int>(state.range(0));
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pellmire-bench-menu" + std::to_string(buttons) + ".txt");
    {
        std::ofstream out(file);
        for (int b = 0; b < buttons; ++b) out << "Button : B" << b << "\n";
        out << "Screen : Big : 0\n";
    }
    Graphics graphics;
    graphics.SetWindow(nullptr, 1280, 720);
    Physics physics;
    GameObjectFactory factory;
    TweenEffects tweens;
    // The button template a level builds before its menu, box body included.
    GameObject* prototype = factory.CreateObject(BACKGROUND, "button");
    factory.CreateTransform(prototype, -12.0f, 2.0f, 3.0f, 2.0f, 0.0f);
    CreateSprite(prototype, "button", "button", 1.6f);
    CreateBody(prototype, std::make_unique<ShapeAABB>());
    prototype->InitializeComponents();
    Menu menu(file.string());

    constexpr float kFrame = 1.0f / 60.0f;
    for (auto _ : state) {
        graphics.Update(kFrame);
        physics.Update(kFrame);
        tweens.Update(kFrame);
    }
    state.counters["buttons"] = buttons;
}
BENCHMARK(FrameWithMenu)->Arg(20)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
