// The broad phase must leave every result of a step as the all-pairs loop
// gives it. Scenes are built from a seed and run once with each; contact
// handlers here do everything a behaviour may do in the middle of a step:
// change the velocity or shape of any body, kill objects, add and remove
// bodies, clear the list.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "physics/BroadPhase.h"
#include "physics/PhysicsTestWorld.h"
#include "physics/PhysicsTrace.h"

using namespace physics_test;

namespace {

struct Scene;

// Does something to the scene at every contact it hears, chosen by the
// scene's random numbers (drawn in contact order, so both runs draw alike).
class Mischief : public Component {
public:
    explicit Mischief(Scene* scene_) : scene(scene_) {}
    tinyxml2::XMLNode* Serialize(tinyxml2::XMLNode* parent) override { return parent; }
    Component* Deserialize(const tinyxml2::XMLElement&, std::string&) const override { return nullptr; }
    Component* Clone() const override { return new Mischief(*this); }
    void OnCollide(CollideMessage& message) override;

    Scene* scene;
};

struct SceneOptions {
    int bodies = 80;
    bool listening = true;      // objects carry a Mischief component
    float fastShare = 0.1f;     // share of bodies many lengths per step fast
    bool oddShapes = false;     // negative scales and direction-less segments
};

struct Scene {
    Scene(std::uint32_t seed, PairSearch search, const SceneOptions& options_) : random(seed), options(options_) {
        GamePaused() = false;
        physics.SetPairSearch(search);
        for (int i = 0; i < options.bodies; ++i) Spawn(Uniform(-12.0f, 12.0f), Uniform(-12.0f, 12.0f));
    }
    ~Scene() { GamePaused() = false; }

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    Vec2 RandomVelocity() {
        if (Uniform(0.0f, 1.0f) < 0.3f) return {};
        const float speed = Uniform(0.0f, 1.0f) < options.fastShare ? 300.0f : 6.0f;
        return {Uniform(-speed, speed), Uniform(-speed, speed)};
    }

    GameObject* Spawn(float x, float y) {
        auto object = std::make_unique<GameObject>();
        object->id = nextId++;
        const int kind = Pick(3);
        float sx = Uniform(0.1f, 1.2f);
        float sy = Uniform(0.1f, 1.2f);
        if (options.oddShapes && Pick(8) == 0) sx = -sx;
        object->AddComponent(CT_TRANSFORM, new Transform(x, y, sx, sy, 0.0f));
        Vec2 half = Pick(2) ? Vec2{Uniform(0.5f, 5.0f), 0.0f} : Vec2{Uniform(-3.0f, 3.0f), Uniform(-3.0f, 3.0f)};
        if (options.oddShapes && Pick(6) == 0) half = {3e-8f, 0.0f};
        const Vec2 velocity = RandomVelocity();
        auto* body = new Body(MakeShape(kind, half), velocity.x, velocity.y);
        if (Pick(4) == 0) body->acceleration = {Uniform(-20.0f, 20.0f), Uniform(-20.0f, 20.0f)};
        object->AddComponent(CT_BODY, body);
        if (options.listening) object->AddComponent(CT_AI, new Mischief(this));
        object->InitializeComponents();
        object->SetAlive(true);
        physics.AddBody(body);
        objects.push_back(std::move(object));
        return objects.back().get();
    }

    // Any object, dead or alive.
    GameObject* Someone() { return objects[static_cast<std::size_t>(Pick(static_cast<int>(objects.size())))].get(); }

    PhysicsTrace Run(int steps) {
        PhysicsTrace trace;
        trace.Start(physics);
        for (step = 0; step < steps; ++step) {
            GamePaused() = step % 50 >= 45;
            physics.Update(1.0f / 60.0f);
            trace.EndStep(physics);
        }
        trace.Stop(physics);
        return trace;
    }

    std::mt19937 random;
    SceneOptions options;
    Physics physics;
    std::vector<std::unique_ptr<GameObject>> objects;
    int nextId = 1;
    int step = 0;
    bool cleared = false;
};

void Mischief::OnCollide(CollideMessage& message) {
    Scene& s = *scene;
    GameObject* self = owner;
    switch (s.Pick(16)) {
        case 0:  // a bounce of its own
            if (Body* body = self->Get<Body>(CT_BODY)) body->velocity = -body->velocity;
            break;
        case 1:  // anybody at all suddenly flies off
        case 2:
            if (Body* body = s.Someone()->Get<Body>(CT_BODY)) body->velocity = s.RandomVelocity() * 40.0f;
            break;
        case 3:  // anybody stops
            if (Body* body = s.Someone()->Get<Body>(CT_BODY)) body->velocity = {};
            break;
        case 4:
            message.other->SetAlive(false);
            break;
        case 5:
            if (s.Pick(2)) s.Someone()->SetAlive(false);
            break;
        case 6: {  // a new object appears (sometimes right on top of this one)
            const auto* at = self->Get<Transform>(CT_TRANSFORM);
            if (at && s.objects.size() < 400) s.Spawn(at->position.x + s.Uniform(-1, 1), at->position.y + s.Uniform(-1, 1));
            break;
        }
        case 7:  // someone's body is taken off the list
            if (Body* body = s.Someone()->Get<Body>(CT_BODY)) s.physics.RemoveBody(body);
            break;
        case 8: {  // someone's shape is changed by hand
            Body* body = s.Someone()->Get<Body>(CT_BODY);
            if (body && body->shape->kind == SHAPE_AABB)
                static_cast<ShapeAABB&>(*body->shape).SetBounds({-15.0f, -1.0f}, {15.0f, 1.0f});
            else if (body && body->shape->kind == SHAPE_BC)
                static_cast<ShapeBC&>(*body->shape).radius = 9.0f;
            break;
        }
        case 9:
            if (s.step == 150 && !s.cleared) {
                s.cleared = true;
                s.physics.ClearBodies();
            }
            break;
        default:
            break;
    }
}

void ExpectSameRuns(std::uint32_t seed, const SceneOptions& options, int steps) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const PhysicsTrace a = Scene(seed, PairSearch::AllPairs, options).Run(steps);
    const PhysicsTrace b = Scene(seed, PairSearch::BroadPhase, options).Run(steps);
    EXPECT_EQ(PhysicsTrace::FirstDifference(a, b), "");
    EXPECT_GT(a.Contacts(), 0u);
}

TEST(BroadPhase, HandlersThatChangeAnyBodyMidStepLeaveTheResultsAlone) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) ExpectSameRuns(seed, SceneOptions{}, 200);
}

TEST(BroadPhase, QuietObjectsFastBodiesAndOddShapesGiveTheSameResults) {
    struct Case {
        const char* name;
        SceneOptions options;
    };
    const Case cases[] = {
        {"nobody listens", {.bodies = 150, .listening = false, .fastShare = 0.1f}},
        {"many fast bodies", {.bodies = 80, .listening = true, .fastShare = 0.6f}},
        {"negative scales, direction-less segments", {.bodies = 80, .listening = true, .oddShapes = true}},
        {"crowded", {.bodies = 300, .listening = true, .fastShare = 0.02f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::uint32_t seed : {11u, 12u}) ExpectSameRuns(seed, c.options, 120);
    }
}

// Values a broad phase could easily get wrong: a velocity that is not a
// number makes the box-box sweep report a touch with every box, an endless
// one reaches far, and a box with a negative scale has min above max.
std::vector<std::string> StrangeBoxContacts(PairSearch search, float velocity, int steps) {
    PhysicsWorld world;
    world.physics.SetPairSearch(search);
    std::vector<std::string> log;
    GameObject* strange = world.Add({"strange", SHAPE_AABB, {0, 0}}, &log);
    world.Add({"far", SHAPE_AABB, {40, 30}}, &log);
    world.Add({"inverted", SHAPE_AABB, {-40, 30}, {-1, 1}}, &log);
    world.Add({"circle", SHAPE_BC, {0, 30}}, &log);
    world.Add({"wall", SHAPE_LINE, {0, -30}}, &log);
    BodyOf(strange).velocity = {velocity, -velocity};
    for (int step = 0; step < steps; ++step) world.Step();
    return log;
}

TEST(BroadPhase, NonFiniteVelocitiesReachAsFarAsTheTestsDo) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    EXPECT_EQ(StrangeBoxContacts(PairSearch::BroadPhase, nan, 1),
              (std::vector<std::string>{"strange.ai<-far", "far.ai<-strange", "strange.ai<-inverted", "inverted.ai<-strange"}));
    // Later steps move the box by a velocity that is not finite either.
    for (float velocity : {nan, infinity, -infinity, 3e38f}) {
        SCOPED_TRACE(velocity);
        EXPECT_EQ(StrangeBoxContacts(PairSearch::BroadPhase, velocity, 3),
                  StrangeBoxContacts(PairSearch::AllPairs, velocity, 3));
    }
}

TEST(BroadPhase, ReachCoversWhatEachPairTestCanReport) {
    PhysicsWorld world;
    // A box moving at 60 units per second covers one unit per 1/60 s step.
    GameObject* mover = world.Add({"mover", SHAPE_AABB, {0, 0}, {1, 1}, {60, -30}});
    const Reach box = ReachOf(BodyOf(mover).GetShape(), 1.0f / 60.0f);
    EXPECT_LE(box.minX, -2.0f);
    EXPECT_GE(box.maxX, 2.0f);
    EXPECT_LE(box.minY, -1.5f);
    EXPECT_LT(box.minX, -1.99f);
    EXPECT_GT(box.minX, -2.01f);

    GameObject* wall = world.Add({"wall", SHAPE_LINE, {0, 5}, {1, 1}, {}, {4, 0}});
    const Reach line = ReachOf(BodyOf(wall).GetShape(), 1.0f / 60.0f);
    EXPECT_LE(line.minY, 4.9f);
    EXPECT_GE(line.maxY, 5.1f);
    EXPECT_LE(line.minX, -4.1f);

    GameObject* dot = world.Add({"dot", SHAPE_LINE, {0, 0}, {1, 1}, {}, {3e-8f, 0}});
    EXPECT_TRUE(std::isinf(ReachOf(BodyOf(dot).GetShape(), 1.0f / 60.0f).minY));
}

}  // namespace

namespace {

// Automatic picks whichever walk costs less; both give the same results.
TEST(BroadPhase, AutomaticTestsEveryPairWhileHandlersMakeTheBroadPhaseDearer) {
    PhysicsWorld sparse;
    PhysicsWorld crowded;
    std::vector<std::string> log;
    for (int i = 0; i < static_cast<int>(kBroadPhaseFrom) + 6; ++i) {
        sparse.Add({"apart" + std::to_string(i), SHAPE_BC, {10.0f * static_cast<float>(i), 0}}, &log);
        crowded.Add({"heap" + std::to_string(i), SHAPE_BC, {0.01f * static_cast<float>(i), 0}}, &log);
    }
    for (int step = 0; step < kAllPairsSpell + 2; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        sparse.Step();
        crowded.Step();
        EXPECT_EQ(sparse.physics.Stats().pairsTested, 0u);
        // Every contact is heard, so the broad phase looks again at the rest
        // of the list each time: the first step shows it costs more.
        const bool broad = step == 0 || step == kAllPairsSpell + 1;
        EXPECT_EQ(crowded.physics.Stats().bodiesRechecked > 0, broad);
    }
}

}  // namespace
