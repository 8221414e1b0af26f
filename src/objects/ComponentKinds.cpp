// The component-kind table: TRANSFORM is built in, every other kind is added
// by the system that updates it.
#include "objects/ComponentKinds.h"

#include <vector>

#include "objects/Transform.h"

namespace TovaskEngine {

namespace {

// A function-local static is built on first use, so the TRANSFORM row exists before any system
// registers, whatever order the other files are initialised in.
std::vector<ComponentKind>& Kinds() {
    static std::vector<ComponentKind> kinds = [] {
        std::vector<ComponentKind> initial;
        initial.push_back(ComponentKind{CT_TRANSFORM, "TRANSFORM", std::make_unique<Transform>(), nullptr, nullptr});
        return initial;
    }();
    return kinds;
}

}  // namespace

void RegisterComponentKind(ComponentKind kind) {
    for (ComponentKind& existing : Kinds()) {
        // Rows are keyed by element name, compared as text and not as pointer. Registering a name
        // again replaces its whole row: type, reader, attach and detach.
        if (std::string_view(existing.element) == kind.element) {
            existing = std::move(kind);
            return;
        }
    }
    Kinds().push_back(std::move(kind));
}

const ComponentKind* FindComponentKindByElement(std::string_view element) {
    for (const ComponentKind& kind : Kinds())
        if (element == kind.element) return &kind;
    return nullptr;
}

// Returns the first row with that type; registration does not check that types are unique.
const ComponentKind* FindComponentKindByType(int type) {
    for (const ComponentKind& kind : Kinds())
        if (kind.type == type) return &kind;
    return nullptr;
}

void AttachToSystem(Component& component) {
    const ComponentKind* kind = FindComponentKindByType(component.type);
    // A missing row or a null attach does nothing; that is the case for TRANSFORM.
    if (kind && kind->attach) kind->attach(component);
}

void DetachFromSystem(Component& component) {
    const ComponentKind* kind = FindComponentKindByType(component.type);
    if (kind && kind->detach) kind->detach(component);
}

}  // namespace TovaskEngine
