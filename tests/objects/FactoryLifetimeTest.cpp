// Object lifetime in the factory: ids, cloning, destroying, pooling, reviving
// and clearing a level.
#include <gtest/gtest.h>

#include <vector>

#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/LevelClearSteps.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "objects/ProbeComponent.h"

namespace TovaskEngine {
namespace {

using testing_probe::Probe;
using testing_probe::ProbeList;

// SetUp registers the probe kind before each test. TearDown empties the shared probe list so one
// test's registrations never reach the next.
class FactoryLifetime : public ::testing::Test {
protected:
    void SetUp() override { testing_probe::RegisterProbeKind(); }
    void TearDown() override { ProbeList().clear(); }

    // An object with a transform and a probe, the way level code builds one.
    GameObject* Build(int type, const char* name, bool alive, int probeValue = 0) {
        // Alive objects register their probe through the factory, which adds it to ProbeList. Dead
        // ones only attach it, the way prototypes are built. The transform and probe are added
        // before InitializeComponents runs.
        GameObject* object = factory.CreateObject(type, name);
        factory.CreateTransform(object, 1.0f, 2.0f, 0.5f, 0.5f, 0.0f);
        object->SetAlive(alive);
        if (alive)
            factory.AddComponentAndRegister(object, testing_probe::kProbeType, new Probe(probeValue));
        else
            object->AddComponent(testing_probe::kProbeType, new Probe(probeValue));
        object->InitializeComponents();
        return object;
    }

    GameObjectFactory factory;
};

// New objects get consecutive ids, start dead and register no components. The factory is also
// reachable through Instance.
TEST_F(FactoryLifetime, CreateNumbersObjectsAndLeavesThemDeadAndUnregistered) {
    GameObject* a = factory.CreateObject("a");
    GameObject* b = factory.CreateObject(COIN, "b");
    EXPECT_EQ(GameObjectFactory::Instance(), &factory);
    EXPECT_EQ(factory.GetName(), "Factory");
    EXPECT_EQ(a->id + 1, b->id);
    EXPECT_EQ(b->type, COIN);
    EXPECT_FALSE(b->alive);
    EXPECT_EQ(factory.Objects().at(b->id), b);
    EXPECT_TRUE(ProbeList().empty());
}

// The prototype was built dead, so its probe was never registered. The list holding only the
// copy's probe shows that cloning registers the copy alone, with each copied component owned by
// it.
TEST_F(FactoryLifetime, CloneGetsNewIdIsAliveRegisteredAndOwnsItsComponents) {
    GameObject* prototype = Build(ENEMY1, "enemy", false, 7);
    GameObject* copy = factory.CloneObject(prototype);
    ASSERT_NE(copy, prototype);
    EXPECT_GT(copy->id, prototype->id);
    EXPECT_TRUE(copy->alive);
    EXPECT_FALSE(prototype->alive);
    auto* probe = copy->Get<Probe>(testing_probe::kProbeType);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->value, 7);
    EXPECT_EQ(probe->owner, copy);
    EXPECT_EQ(copy->GetComponent(CT_TRANSFORM)->owner, copy);
    EXPECT_EQ(ProbeList(), std::vector<Component*>{probe});
}

// Destroy only queues an object. Before Update, Spawn finds the pool empty and clones the
// lowest-id bullet, which is the destroyed "first" itself. After Update, "first" is revived with
// its probe registered again. The next Spawn clones again with a higher id, and a type with no
// object at all gives null.
TEST_F(FactoryLifetime, SpawnRevivesPooledFirstThenClonesFirstOfTypeInIdOrder) {
    GameObject* first = Build(P1BULLET, "first", true, 1);
    Build(P1BULLET, "second", true, 2);
    factory.Destroy(first);
    // Not revivable before the factory's update has pooled it.
    GameObject* early = factory.Spawn(P1BULLET);
    EXPECT_NE(early, first);
    EXPECT_EQ(early->name, "first");  // a clone of the first bullet by id

    factory.Update(0.0f);
    ProbeList().clear();
    EXPECT_EQ(factory.Spawn(P1BULLET), first);
    EXPECT_TRUE(first->alive);
    EXPECT_EQ(ProbeList(), std::vector<Component*>{first->GetComponent(testing_probe::kProbeType)});

    GameObject* cloned = factory.Spawn(P1BULLET);  // pool empty again
    EXPECT_EQ(cloned->name, "first");
    EXPECT_GT(cloned->id, early->id);
    EXPECT_EQ(factory.Spawn(GOAL), nullptr);  // no object of that type at all
}

// Objects pooled in separate updates come back in the order they were pooled: c, then a, then b.
TEST_F(FactoryLifetime, RevivalIsFirstInFirstOut) {
    GameObject* a = Build(COIN, "a", true);
    GameObject* b = Build(COIN, "b", true);
    GameObject* c = Build(COIN, "c", true);
    factory.Destroy(c);
    factory.Update(0.0f);
    factory.Destroy(a);
    factory.Update(0.0f);
    factory.Destroy(b);
    factory.Update(0.0f);
    EXPECT_EQ(factory.Spawn(COIN), c);
    EXPECT_EQ(factory.Spawn(COIN), a);
    EXPECT_EQ(factory.Spawn(COIN), b);
}

// The twenty coins are destroyed in reverse, yet come back in creation order, so each frame's
// batch enters the pool sorted by id.
TEST_F(FactoryLifetime, ObjectsDestroyedInOneFramePoolInIdOrder) {
    std::vector<GameObject*> coins;
    for (int i = 0; i < 20; ++i) coins.push_back(Build(COIN, "coin", true));
    for (auto it = coins.rbegin(); it != coins.rend(); ++it) factory.Destroy(*it);
    factory.Update(0.0f);
    for (GameObject* coin : coins) EXPECT_EQ(factory.Spawn(COIN), coin);
}

// Destroying twice, and queuing again while the coin is already pooled, still leaves one pool
// entry. The second Spawn must therefore clone.
TEST_F(FactoryLifetime, AnObjectIsPooledOnceHoweverOftenItIsQueued) {
    GameObject* coin = Build(COIN, "coin", true);
    factory.Destroy(coin);
    factory.Destroy(coin);
    factory.Update(0.0f);
    // Queued again while it waits in the pool: a level calling QueueDeadObjects
    // after an update must not make two spawns return the same object.
    factory.QueueDeadObjects();
    factory.Destroy(coin);
    factory.Update(0.0f);
    ASSERT_EQ(factory.Pool().at(COIN).size(), 1u);
    EXPECT_EQ(factory.Spawn(COIN), coin);
    EXPECT_NE(factory.Spawn(COIN), coin);
}

// QueueDeadObjects catches the dead prototype but not the live bullet. Nothing is pooled until
// Update, which also empties the pending list.
TEST_F(FactoryLifetime, QueueDeadObjectsPoolsEveryDeadObjectAtTheNextUpdate) {
    GameObject* prototype = Build(EBULLET, "proto", false);
    Build(EBULLET, "live", true);
    factory.QueueDeadObjects();
    EXPECT_TRUE(factory.Pool().empty());
    factory.Update(0.0f);
    EXPECT_EQ(factory.Pool().at(EBULLET), std::deque<GameObject*>{prototype});
    EXPECT_TRUE(factory.PendingDestroy().empty());
}

// This is a function-local log, so that LogStep<N> can be a plain function pointer with no
// captures. Each N is a distinct function, so steps can be told apart on removal.
std::vector<int>& StepLog() {
    static std::vector<int> log;
    return log;
}
template <int N>
void LogStep() {
    StepLog().push_back(N);
}

// Steps run in LevelClearOrder order, not registration order. An object destroyed in the same
// frame is dropped rather than pooled, and ids go on from LastId.
TEST_F(FactoryLifetime, ClearLevelEmptiesSystemsInOrderThenDeletesWithoutPoolingFreedObjects) {
    StepLog().clear();
    // Registered out of order on purpose: the order number decides.
    RegisterLevelClearStep(LevelClearOrder::Tweens, &LogStep<5>);
    RegisterLevelClearStep(LevelClearOrder::Graphics, &LogStep<1>);
    RegisterLevelClearStep(LevelClearOrder::Weapons, &LogStep<4>);
    RegisterLevelClearStep(LevelClearOrder::Physics, &LogStep<2>);
    RegisterLevelClearStep(LevelClearOrder::GameLogic, &LogStep<3>);

    GameObject* pooled = Build(COIN, "pooled", true);
    factory.Destroy(pooled);
    factory.Update(0.0f);
    GameObject* pending = Build(COIN, "pending", true);
    factory.Destroy(pending);  // destroyed in the same frame as the clear
    const int lastId = factory.LastId();

    factory.ClearLevel();
    EXPECT_EQ(StepLog(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(factory.Objects().empty());
    EXPECT_TRUE(factory.PendingDestroy().empty());
    factory.Update(0.0f);
    EXPECT_TRUE(factory.Pool().empty());
    EXPECT_EQ(factory.Spawn(COIN), nullptr);
    // Ids keep counting across levels.
    EXPECT_EQ(factory.CreateObject("next")->id, lastId + 1);

    // Each step is removed using the same order and pointer it was registered with.
    UnregisterLevelClearStep(LevelClearOrder::Tweens, &LogStep<5>);
    UnregisterLevelClearStep(LevelClearOrder::Graphics, &LogStep<1>);
    UnregisterLevelClearStep(LevelClearOrder::Weapons, &LogStep<4>);
    UnregisterLevelClearStep(LevelClearOrder::Physics, &LogStep<2>);
    UnregisterLevelClearStep(LevelClearOrder::GameLogic, &LogStep<3>);
}

// An object without an emitter, a null object and Destroy(nullptr) all leave things unchanged. The
// ball keeps exactly its transform and probe.
TEST_F(FactoryLifetime, RemoveEmitterIgnoresObjectsWithoutOne) {
    GameObject* object = Build(BALL, "ball", true);
    factory.RemoveEmitter(object);
    factory.RemoveEmitter(nullptr);
    factory.Destroy(nullptr);
    EXPECT_EQ(object->components.size(), 2u);
}

// A second factory prints the warning and becomes Instance while it exists.
TEST(FactoryInstance, SecondFactoryWarnsAndTakesOver) {
    GameObjectFactory first;
    ::testing::internal::CaptureStdout();
    {
        GameObjectFactory second;
        EXPECT_EQ(GameObjectFactory::Instance(), &second);
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Factory already created\n");
}

}  // namespace
}  // namespace TovaskEngine
