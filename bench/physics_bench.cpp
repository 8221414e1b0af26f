// Cost of one physics step: every pair tested, contacts reported, every body
// integrated. Bodies mix boxes, circles and segments over the playing field;
// every other one moves.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/GamePaused.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Physics.h"

namespace {

using namespace TovaskEngine;

void PhysicsStep(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    GamePaused() = false;
    Physics physics;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Body*> moving;

    // A deterministic scatter over about 38 x 23 units, sized like the game's
    // objects, so some pairs touch and most do not.
    for (int i = 0; i < count; ++i) {
        auto object = std::make_unique<GameObject>();
        const float x = -19.0f + static_cast<float>((i * 7919) % 3800) / 100.0f;
        const float y = -11.5f + static_cast<float>((i * 104729) % 2300) / 100.0f;
        object->AddComponent(CT_TRANSFORM, new Transform(x, y, 0.6f, 0.6f, 0.0f));
        std::unique_ptr<Shape> shape;
        switch (i % 3) {
            case 0: shape = std::make_unique<ShapeAABB>(); break;
            case 1: shape = std::make_unique<ShapeBC>(); break;
            default: shape = std::make_unique<ShapeLineSegment>(Vec2{1.5f, 0.0f}); break;
        }
        const bool moves = i % 2 == 0;
        auto* body = new Body(std::move(shape), moves ? 2.0f : 0.0f, moves ? -1.5f : 0.0f);
        object->AddComponent(CT_BODY, body);
        object->InitializeComponents();
        object->SetAlive(true);
        physics.AddBody(body);
        if (moves) moving.push_back(body);
        objects.push_back(std::move(object));
    }

    // Moving bodies turn round now and then so the scene stays on the field.
    int steps = 0;
    for (auto _ : state) {
        physics.Update(1.0f / 60.0f);
        if (++steps % 600 == 0) {
            state.PauseTiming();
            for (Body* body : moving) body->velocity = -body->velocity;
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = count;
    state.counters["pairs/step"] = static_cast<double>(count) * (count - 1) / 2.0;
}
BENCHMARK(PhysicsStep)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
