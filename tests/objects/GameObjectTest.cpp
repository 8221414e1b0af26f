// A game object's component list: order, lookup, removal, alive changes, cloning.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Message.h"
#include "objects/GameObject.h"
#include "objects/ProbeComponent.h"
#include "objects/Transform.h"

namespace TovaskEngine {
namespace {

// Records the alive flags it is told about.
class AliveListener : public testing_probe::Probe {
public:
    // Keeps every alive flag it receives, in arrival order, so a test can see each message and not
    // just the last one.
    void OnAliveChanged(AliveMessage& message) override { heard.push_back(message.alive); }
    // Copy-constructing the listener also copies the flags it has heard so far.
    Component* Clone() const override { return new AliveListener(*this); }
    std::vector<bool> heard;
};

// The transform is added before the body, but the list comes out body first, so AddComponent
// places each component by its type number rather than by call order.
TEST(GameObjectComponents, KeptInAscendingTypeAndFoundByType) {
    GameObject object;
    auto* transform = new Transform();
    auto* body = new testing_probe::Probe(1);
    object.AddComponent(CT_TRANSFORM, transform);
    object.AddComponent(CT_BODY, body);
    ASSERT_EQ(object.components, (std::vector<Component*>{body, transform}));
    // The probe's constructor argument sets its value; the type it reports was written by
    // AddComponent.
    EXPECT_EQ(body->type, CT_BODY);
    EXPECT_EQ(object.GetComponent(CT_TRANSFORM), transform);
    // Asking for a type the object does not hold gives null.
    EXPECT_EQ(object.GetComponent(CT_SPRITE), nullptr);
}

// Passing another object's component or null to RemoveComponent leaves both objects' lists as they
// were; only the object's own component is removed.
TEST(GameObjectComponents, RemoveIgnoresForeignAndNullComponents) {
    GameObject object;
    GameObject other;
    auto* mine = new Transform();
    auto* theirs = new Transform();
    object.AddComponent(CT_TRANSFORM, mine);
    other.AddComponent(CT_TRANSFORM, theirs);
    object.RemoveComponent(theirs);
    object.RemoveComponent(nullptr);
    EXPECT_EQ(object.components.size(), 1u);
    EXPECT_EQ(other.GetComponent(CT_TRANSFORM), theirs);
    object.RemoveComponent(mine);
    EXPECT_TRUE(object.components.empty());
}

// Both calls reach the listener in call order, and the flag ends at the last value set.
TEST(GameObjectComponents, SetAliveTellsEveryComponentEvenWithoutAChange) {
    GameObject object;
    auto* listener = new AliveListener();
    object.AddComponent(CT_EMITTER, listener);
    object.SetAlive(false);
    object.SetAlive(true);
    EXPECT_EQ(listener->heard, (std::vector<bool>{false, true}));
    EXPECT_TRUE(object.alive);
}

// The clone gets its own component instances with the same type and values. Each cloned component
// still names the source as owner until the copy runs InitializeComponents.
TEST(GameObjectComponents, CloneCopiesFieldsAndPointsAtTheSourceUntilInitialised) {
    GameObject source;
    source.name = "tree";
    source.id = 42;
    source.type = 9;
    source.alive = true;
    source.AddComponent(CT_TRANSFORM, new Transform(1, 2, 3, 4, 0.5f));
    // Initialising first sets the source's transform owner to the source, and the clone carries
    // that owner over.
    source.InitializeComponents();

    GameObject* copy = source.Clone();
    EXPECT_EQ(copy->id, 42);
    EXPECT_EQ(copy->name, "tree");
    auto* t = copy->Get<Transform>(CT_TRANSFORM);
    ASSERT_NE(t, source.GetComponent(CT_TRANSFORM));
    EXPECT_EQ(t->type, CT_TRANSFORM);
    EXPECT_EQ(t->scale.y, 4.0f);
    EXPECT_EQ(t->owner, &source);
    copy->InitializeComponents();
    EXPECT_EQ(t->owner, copy);
    // The caller owns the cloned object; the source lives on the stack.
    delete copy;
}

}  // namespace
}  // namespace TovaskEngine
