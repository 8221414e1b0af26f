// The interface every engine system implements; the core owns the systems and
// calls them in registration order once per updated frame.
#pragma once

#include <string>

#include "engine/Messaging.h"

namespace TovaskEngine {

class Message;

class ISystem : public MsgBase {
public:
    ~ISystem() override = default;
    // Receives every broadcast message, in registration order.
    virtual void HandleMessage(Message& message) {}
    // One frame of work; dt in seconds, always in [1/60, 1/30).
    virtual void Update(float dt) = 0;
    virtual std::string GetName() = 0;
    // One-time set-up after every system exists.
    virtual void Initialize() {}
};

}  // namespace TovaskEngine
