// A system that records what the core does to it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Message.h"
#include "engine/System.h"

namespace testing_support {

// A flattened copy of one message. Fields the message type does not carry stay zero.
struct ReceivedMessage {
    int id = 0;
    int key = 0;
    int button = 0;
    bool pressed = false;
    float x = 0;
    float y = 0;
};

// Records every dt and message it gets. With a destroy log it appends its name when destroyed, so
// tests can see the order in which systems are torn down; the log must outlive the system.
class RecordingSystem : public TovaskEngine::ISystem {
public:
    explicit RecordingSystem(std::string name_, std::vector<std::string>* destroyLog_ = nullptr)
        : name(std::move(name_)), destroyLog(destroyLog_) {}
    ~RecordingSystem() override {
        if (destroyLog) destroyLog->push_back(name);
    }

    void Update(float dt) override {
        updates.push_back(dt);
        // The hook gets the 1-based count of updates so far, this one included.
        if (onUpdate) onUpdate(static_cast<int>(updates.size()));
    }
    std::string GetName() override { return name; }
    void HandleMessage(TovaskEngine::Message& message) override {
        using namespace TovaskEngine;
        ReceivedMessage r;
        r.id = message.id;
        // Each cast fills only its own type's fields; a message of none of these types keeps just
        // its id.
        if (auto* key = dynamic_cast<MessageCharacterKey*>(&message)) r.key = key->key;
        if (auto* click = dynamic_cast<MouseButton*>(&message)) {
            r.button = click->button; r.pressed = click->pressed; r.x = click->x; r.y = click->y;
        }
        if (auto* move = dynamic_cast<MouseMove*>(&message)) { r.x = move->x; r.y = move->y; }
        messages.push_back(r);
    }

    std::string name;
    std::vector<std::string>* destroyLog;
    std::vector<float> updates;
    std::vector<ReceivedMessage> messages;
    std::function<void(int updateNumber)> onUpdate;  // runs inside Update
};

}  // namespace testing_support
