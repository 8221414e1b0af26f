// The physics step benchmark's scene run through Box2D, as a measuring stick
// for our own step (build/box2d_bench beside build/pellmire_bench). It is
// built only where Box2D happens to be installed; nothing else uses it.
//
// Our physics reports contacts and lets the objects decide what they mean, so
// every fixture here is a sensor: Box2D finds and updates the contacts and
// integrates the bodies but pushes nothing apart. Every body is dynamic (two
// static bodies would never be tested against each other), without gravity
// and never asleep.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "../PhysicsBenchScene.h"

namespace {

using namespace physics_bench;

class CountingListener : public b2ContactListener {
public:
    void BeginContact(b2Contact*) override { ++begun; }
    long begun = 0;
};

void RunScene(benchmark::State& state, bool spread) {
    const int count = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0.0f, 0.0f));
    CountingListener listener;
    world.SetContactListener(&listener);
    std::vector<b2Body*> moving;

    b2PolygonShape box;
    box.SetAsBox(kHalfSize, kHalfSize);
    b2CircleShape circle;
    circle.m_radius = kHalfSize;
    b2EdgeShape segment;
    segment.SetTwoSided(b2Vec2(-kSegmentHalfLength, 0.0f), b2Vec2(kSegmentHalfLength, 0.0f));

    for (int i = 0; i < count; ++i) {
        const SceneBody plan = SceneBodyAt(i, count, spread);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(plan.x, plan.y);
        def.linearVelocity.Set(plan.velocityX, plan.velocityY);
        def.allowSleep = false;
        def.gravityScale = 0.0f;
        b2Body* body = world.CreateBody(&def);
        b2FixtureDef fixture;
        fixture.isSensor = true;
        fixture.density = 1.0f;
        switch (plan.shape) {
            case SceneShape::Box: fixture.shape = &box; break;
            case SceneShape::Circle: fixture.shape = &circle; break;
            case SceneShape::Segment: fixture.shape = &segment; break;
        }
        body->CreateFixture(&fixture);
        if (plan.velocityX != 0.0f || plan.velocityY != 0.0f) moving.push_back(body);
    }

    int steps = 0;
    for (auto _ : state) {
        world.Step(kStepSeconds, 8, 3);
        if (++steps % (spread ? kSpreadStepsPerTurn : kStepsPerTurn) == 0) {
            state.PauseTiming();
            for (b2Body* body : moving) body->SetLinearVelocity(-body->GetLinearVelocity());
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = count;
    state.counters["contacts"] = static_cast<double>(world.GetContactCount());
}
void Box2DStep(benchmark::State& state) { RunScene(state, false); }
void Box2DStepSpread(benchmark::State& state) { RunScene(state, true); }
BENCHMARK(Box2DStep)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Box2DStepSpread)->Arg(1000)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
