// Event subscription, delivery order and removal by subscriber id.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Message.h"
#include "engine/Messaging.h"

using namespace TovaskEngine;

namespace {

// The tests read subscriberId and subscriptions as fields inherited from MsgBase. Each handler
// appends its listener's name and a tag to the shared log, so the order of entries shows the order
// of delivery.
struct Listener : MsgBase {
    Listener(std::string name_, std::vector<std::string>& log_) : name(std::move(name_)), log(log_) {}
    void OnHit(PlayerHit& hit) { log.push_back(name + (hit.isPlayerOne ? ":hit1" : ":hit2")); }
    void OnHealth(PlayerHealth& health) { log.push_back(name + ":health" + std::to_string(health.value1)); }
    std::string name;
    // This is a reference to the caller's vector, so a Listener must not outlive the log it writes
    // to.
    std::vector<std::string>& log;
};

// Reads the registry's list for one event type and casts each subscriber back to Listener. The
// cast is only valid when every subscriber of that type is a Listener, which holds in these tests.
std::vector<std::string> Subscribers(const MessagingSystem& registry, int type) {
    std::vector<std::string> names;
    for (const Subscription& s : registry.Table().at(type)) names.push_back(static_cast<Listener*>(s.subscriber)->name);
    return names;
}

// Ids are handed out in order of first subscription, starting at 1. A second subscription by the
// same listener keeps its id and adds one entry to its own subscriptions list, which is why a ends
// with 2 and b with id 2.
TEST(MessagingSystem, FirstSubscriberGetsIdOneAndKeepsItAcrossSubscriptions) {
    MessagingSystem registry;
    std::vector<std::string> log;
    Listener a("a", log), b("b", log);
    registry.Subscribe<&Listener::OnHit>(EVENT_PLAYER_HIT, &a);
    registry.Subscribe<&Listener::OnHealth>(EVENT_PLAYER_HEALTH, &a);
    registry.Subscribe<&Listener::OnHit>(EVENT_PLAYER_HIT, &b);
    EXPECT_EQ(a.subscriberId, 1);
    EXPECT_EQ(b.subscriberId, 2);
    EXPECT_EQ(a.subscriptions.size(), 2u);
}

// Delivery follows subscription order, and a listener subscribed twice to one type is called
// twice. With isPlayerOne false, the hit is logged as ":hit2".
TEST(MessagingSystem, NotifyReachesSubscribersInOrderAndDuplicatesTwice) {
    MessagingSystem registry;
    std::vector<std::string> log;
    Listener a("a", log), b("b", log);
    registry.Subscribe<&Listener::OnHit>(EVENT_PLAYER_HIT, &a);
    registry.Subscribe<&Listener::OnHit>(EVENT_PLAYER_HIT, &b);
    registry.Subscribe<&Listener::OnHit>(EVENT_PLAYER_HIT, &a);
    // The collision is built only so that a PlayerHit can be constructed, and its null argument is
    // never read by these handlers.
    CollideMessage collision(nullptr);
    PlayerHit hit(&collision, false);
    registry.Notify(hit);
    PlayerHealth nobody(-1, -1);
    registry.Notify(nobody);  // no subscribers: nothing happens
    EXPECT_EQ(log, (std::vector<std::string>{"a:hit2", "b:hit2", "a:hit2"}));
}

// The middle listener is destroyed while it still has records under both event types. Its
// destructor is expected to remove exactly those records, leaving first and last in their original
// order.
TEST(MessagingSystem, DestroyingASubscriberRemovesExactlyItsRecords) {
    MessagingSystem registry;
    std::vector<std::string> log;
    Listener first("first", log), last("last", log);
    auto middle = std::make_unique<Listener>("middle", log);
    for (Listener* l : {&first, middle.get(), &last}) {
        registry.Subscribe<&Listener::OnHit>(EVENT_PLAYER_HIT, l);
        registry.Subscribe<&Listener::OnHealth>(EVENT_PLAYER_HEALTH, l);
    }
    middle.reset();
    EXPECT_EQ(Subscribers(registry, EVENT_PLAYER_HIT), (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(Subscribers(registry, EVENT_PLAYER_HEALTH), (std::vector<std::string>{"first", "last"}));

    // Emptied lists stay in the table; a non-subscriber touches nothing.
    first.subscriptions.clear();
    // first's own list was cleared just before, so when first is destroyed at the end of the test
    // it removes nothing, while the table keeps listing it. Removal follows the subscriber's list,
    // not a search of the table.
    registry.UnsubscribeAll(last);
    { Listener bystander("bystander", log); }
    // The hit list is checked for presence as well as contents, so unsubscribing never erases a
    // type's entry from the table.
    EXPECT_EQ(registry.Table().count(EVENT_PLAYER_HIT), 1u);
    EXPECT_EQ(Subscribers(registry, EVENT_PLAYER_HIT), (std::vector<std::string>{"first"}));
}

// Instance() keeps pointing at the first registry constructed, and constructing a second one does
// not take its place.
TEST(MessagingSystem, SecondRegistryLeavesTheFirstRegistered) {
    MessagingSystem first;
    MessagingSystem second;
    EXPECT_EQ(MessagingSystem::Instance(), &first);
}

}  // namespace
