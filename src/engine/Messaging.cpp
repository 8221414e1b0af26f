// Event registry: subscription table keyed by event type, removal by subscriber id.
#include "engine/Messaging.h"

#include <algorithm>
#include <cstdio>

namespace TovaskEngine {

namespace {
// Set by the first registry constructed and cleared by its destructor; Instance and every MsgBase
// destructor read it.
MessagingSystem* gMessaging = nullptr;
}

MsgBase::~MsgBase() {
    // Runs only while a registry exists, so subscribers outliving it just drop their records.
    if (!subscriptions.empty() && gMessaging) gMessaging->UnsubscribeAll(*this);
}

MessagingSystem::MessagingSystem() {
    // A second registry prints and stays unregistered, and its destructor leaves the first one in
    // place.
    if (gMessaging) {
        std::printf("Messaging System is already initialized\n");
        std::fflush(stdout);
        return;
    }
    gMessaging = this;
}

MessagingSystem::~MessagingSystem() {
    if (gMessaging == this) gMessaging = nullptr;
}

MessagingSystem* MessagingSystem::Instance() { return gMessaging; }

void MessagingSystem::Add(int eventType, MsgBase* subscriber, void (*handler)(MsgBase*, Event&)) {
    // Ids are handed out from 1 upward on first subscription; 0 means none yet, and a copy keeps
    // its original's id.
    if (subscriber->subscriberId == 0) subscriber->subscriberId = ++lastSubscriberId;
    const Subscription record{eventType, subscriber, handler, subscriber->subscriberId};
    subscriber->subscriptions.push_back(record);
    table[eventType].push_back(record);
}

void MessagingSystem::Notify(Event& event) {
    const auto found = table.find(event.GetType());
    if (found == table.end()) return;
    // Each handler is the Trampoline instance, which casts the subscriber and event back to their
    // concrete types.
    for (const Subscription& record : found->second) record.handler(record.subscriber, event);
}

void MessagingSystem::UnsubscribeAll(MsgBase& subscriber) {
    for (const Subscription& record : subscriber.subscriptions) {
        const auto list = table.find(record.eventType);
        if (list == table.end()) continue;
        // The type's entry stays in the table even when its list empties.
        auto& records = list->second;
        // Matches by id, not by pointer, and takes the first match in the list, so one record per
        // own subscription is removed.
        const auto match = std::find_if(records.begin(), records.end(), [&](const Subscription& s) {
            return s.subscriberId == subscriber.subscriberId;
        });
        if (match != records.end()) records.erase(match);
    }
    subscriber.subscriptions.clear();
    subscriber.subscriptions.shrink_to_fit();
}

}  // namespace TovaskEngine
