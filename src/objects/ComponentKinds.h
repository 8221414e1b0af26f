// The table of component kinds a level file may hold. Each system registers
// the kinds it owns (element name, a prototype that reads the element, and
// how a component joins that system's update list), so the level loader and
// the factory never name a component class of a higher layer.
#pragma once

#include <memory>
#include <string_view>

#include "objects/Component.h"

namespace TovaskEngine {

struct ComponentKind {
    int type = 0;                       // ComponentType
    const char* element = "";           // element name in level files, e.g. "BODY"
    std::unique_ptr<Component> reader;  // Deserialize is called on it; never attached
    // Appends a live component to its system's update list; null for kinds no
    // system updates (TRANSFORM) or when that system does not exist.
    void (*attach)(Component& component) = nullptr;
    // Drops a component from its system's list before it is deleted on its
    // own (emitter components and bodies are removed that way); may be null.
    void (*detach)(Component& component) = nullptr;
};

// Adds or replaces the row for `kind.element`.
void RegisterComponentKind(ComponentKind kind);
const ComponentKind* FindComponentKindByElement(std::string_view element);
const ComponentKind* FindComponentKindByType(int type);

// Hands one component to the system that updates its kind (if any).
void AttachToSystem(Component& component);
void DetachFromSystem(Component& component);

}  // namespace TovaskEngine
