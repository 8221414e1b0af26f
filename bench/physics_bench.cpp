// Cost of one physics step: pairs found and tested, contacts reported, every
// body integrated, on the scene of PhysicsBenchScene.h (boxes, circles and
// segments scattered over the playing field; every other one moves).
//
// PhysicsStep runs the step as the game does (the broad phase from a few
// dozen bodies on). PhysicsStepAllPairs forces the all-pairs loop, for
// comparison, and PhysicsStepBroadPhase the broad phase at any count (the two
// at small counts place kBroadPhaseFrom). PhysicsStepListening gives every object a component that hears
// its contacts, as game objects have: each contact then makes the broad phase
// look again at the bodies still to be walked. PhysicsStepSpread widens the
// field with the count, to show how the cost grows with bodies alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PhysicsBenchScene.h"
#include "engine/GamePaused.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "physics/Physics.h"

namespace {

using namespace TovaskEngine;
using namespace physics_bench;

// Hears contacts and does nothing with them.
class Listener : public Component {
public:
    tinyxml2::XMLNode* Serialize(tinyxml2::XMLNode* parent) override { return parent; }
    Component* Deserialize(const tinyxml2::XMLElement&, std::string&) const override { return nullptr; }
    Component* Clone() const override { return new Listener(*this); }
    void OnCollide(CollideMessage&) override { ++heard; }
    long heard = 0;
};

void RunScene(benchmark::State& state, PairSearch search, bool listening, bool spread = false) {
    const int count = static_cast<int>(state.range(0));
    GamePaused() = false;
    Physics physics;
    physics.SetPairSearch(search);
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<Body*> moving;

    for (int i = 0; i < count; ++i) {
        const SceneBody plan = SceneBodyAt(i, count, spread);
        auto object = std::make_unique<GameObject>();
        object->AddComponent(CT_TRANSFORM, new Transform(plan.x, plan.y, kHalfSize, kHalfSize, 0.0f));
        std::unique_ptr<Shape> shape;
        switch (plan.shape) {
            case SceneShape::Box: shape = std::make_unique<ShapeAABB>(); break;
            case SceneShape::Circle: shape = std::make_unique<ShapeBC>(); break;
            case SceneShape::Segment: shape = std::make_unique<ShapeLineSegment>(Vec2{kSegmentHalfLength, 0.0f}); break;
        }
        auto* body = new Body(std::move(shape), plan.velocityX, plan.velocityY);
        object->AddComponent(CT_BODY, body);
        if (listening) object->AddComponent(CT_AI, new Listener());
        object->InitializeComponents();
        object->SetAlive(true);
        physics.AddBody(body);
        if (plan.velocityX != 0.0f || plan.velocityY != 0.0f) moving.push_back(body);
        objects.push_back(std::move(object));
    }

    int steps = 0;
    std::size_t tested = 0;
    for (auto _ : state) {
        physics.Update(kStepSeconds);
        tested += physics.Stats().pairsTested;
        if (++steps % (spread ? kSpreadStepsPerTurn : kStepsPerTurn) == 0) {
            state.PauseTiming();
            for (Body* body : moving) body->velocity = -body->velocity;
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = count;
    state.counters["tests/step"] = steps > 0 ? static_cast<double>(tested) / steps : 0.0;
}

void PhysicsStep(benchmark::State& state) { RunScene(state, PairSearch::Automatic, false); }
void PhysicsStepAllPairs(benchmark::State& state) { RunScene(state, PairSearch::AllPairs, false); }
void PhysicsStepBroadPhase(benchmark::State& state) { RunScene(state, PairSearch::BroadPhase, false); }
void PhysicsStepListening(benchmark::State& state) { RunScene(state, PairSearch::Automatic, true); }
void PhysicsStepSpread(benchmark::State& state) { RunScene(state, PairSearch::Automatic, false, true); }

BENCHMARK(PhysicsStep)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsStepAllPairs)->Arg(10)->Arg(25)->Arg(50)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsStepBroadPhase)->Arg(10)->Arg(25)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsStepListening)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsStepSpread)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
