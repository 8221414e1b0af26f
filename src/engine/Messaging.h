// Typed gameplay events and the registry that routes them to subscribers.
// An object subscribes one of its member functions to an event type; every
// event of that type then reaches each subscriber in subscription order.
#pragma once

#include <map>
#include <vector>

namespace TovaskEngine {

class CollideMessage;

// Events live on the sender's stack and are never deleted through the base,
// so the base has no virtual destructor.
class Event {
public:
    virtual const char* GetName() const = 0;
    virtual int GetType() const = 0;
protected:
    ~Event() = default;
};

enum EventType { EVENT_PLAYER_HIT = 3, EVENT_PLAYER_HEALTH = 4 };

class PlayerHit : public Event {
public:
    PlayerHit(CollideMessage* collision_, bool isPlayerOne_) : collision(collision_), isPlayerOne(isPlayerOne_) {}
    const char* GetName() const override { return "PlayerHit"; }
    int GetType() const override { return EVENT_PLAYER_HIT; }
    CollideMessage* collision;  // its `other` is the object that touched the player
    bool isPlayerOne;           // the player hit has type PLAYER1
};

class PlayerHealth : public Event {
public:
    PlayerHealth(int value1_, int value2_) : value1(value1_), value2(value2_) {}
    const char* GetName() const override { return "PlayerHealth"; }
    int GetType() const override { return EVENT_PLAYER_HEALTH; }
    int value1;
    int value2;
};

class MsgBase;

struct Subscription {
    int eventType = 0;
    MsgBase* subscriber = nullptr;
    void (*handler)(MsgBase* subscriber, Event& event) = nullptr;
    int subscriberId = 0;
};

// Base of everything that can subscribe. Copies share the subscriber id, which
// is how a cloned component keeps answering as its original did.
class MsgBase {
public:
    MsgBase() = default;
    MsgBase(const MsgBase&) = default;
    MsgBase& operator=(const MsgBase&) = default;
    virtual ~MsgBase();

    int subscriberId = 0;
    std::vector<Subscription> subscriptions;
};

class MessagingSystem {
public:
    MessagingSystem();
    ~MessagingSystem();
    MessagingSystem(const MessagingSystem&) = delete;
    MessagingSystem& operator=(const MessagingSystem&) = delete;

    static MessagingSystem* Instance();

    // Subscribes `subscriber`'s member function `Handler` (taking the concrete
    // event class by reference) to events of `eventType`. Subscribing twice
    // gives two entries and two calls.
    template <auto Handler, class S>
    void Subscribe(int eventType, S* subscriber) {
        Add(eventType, subscriber, &Trampoline<Handler, S>);
    }

    // Calls every handler subscribed to the event's type, in subscription order.
    // A handler must not subscribe or unsubscribe for the type being notified.
    void Notify(Event& event);

    // Removes each of the object's subscriptions by subscriber id; run by the
    // MsgBase destructor.
    void UnsubscribeAll(MsgBase& subscriber);

    int LastSubscriberId() const { return lastSubscriberId; }
    const std::map<int, std::vector<Subscription>>& Table() const { return table; }

private:
    template <auto Handler, class S>
    static void Trampoline(MsgBase* subscriber, Event& event) {
        using EventClass = typename HandlerTraits<decltype(Handler)>::EventClass;
        (static_cast<S*>(subscriber)->*Handler)(static_cast<EventClass&>(event));
    }

    template <class F> struct HandlerTraits;
    template <class C, class R, class E> struct HandlerTraits<R (C::*)(E&)> { using EventClass = E; };

    void Add(int eventType, MsgBase* subscriber, void (*handler)(MsgBase*, Event&));

    int lastSubscriberId = 0;
    std::map<int, std::vector<Subscription>> table;
};

}  // namespace TovaskEngine
