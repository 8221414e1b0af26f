/*
 * Owns its components through raw pointers kept sorted by type and deletes them when the object
 * dies. A component learns its owner only in InitializeComponents, which Start and the factory
 * call after components are added. Clone copies the components as they are, so they keep pointing
 * at the source until initialised. SetAlive broadcasts one AliveMessage to each component.
 */
#include "objects/GameObject.h"

#include <algorithm>

#include "engine/Message.h"
#include "objects/Component.h"

namespace TovaskEngine {

GameObject::~GameObject() {
    for (Component* c : components) delete c;
}

void GameObject::AddComponent(int type_, Component* component) {
    if (!component) return;
    component->type = type_;
    components.push_back(component);
    // Sorts again after every append. For example, adding types 4, 1, 4 leaves 1, 4, 4, with the
    // two type-4 components in the order they were added.
    std::stable_sort(components.begin(), components.end(),
                     [](const Component* a, const Component* b) { return a->type < b->type; });
}

Component* GameObject::GetComponent(int type_) const {
    // A linear scan; with duplicate types, the earliest added one wins.
    for (Component* c : components)
        if (c->type == type_) return c;
    return nullptr;
}

void GameObject::RemoveComponent(Component* component) {
    if (!component) return;
    const auto found = std::find(components.begin(), components.end(), component);
    if (found == components.end()) return;
    components.erase(found);
    delete component;
}

void GameObject::InitializeComponents() {
    for (Component* c : components) {
        c->owner = this;
        c->Initialize();
    }
}

void GameObject::Start() {
    InitializeComponents();
    SetAlive(true);
}

void GameObject::SetAlive(bool alive_) {
    alive = alive_;
    AliveMessage message(alive_);
    for (Component* c : components) c->OnAliveChanged(message);
}

GameObject* GameObject::Clone() const {
    auto* copy = new GameObject();
    copy->name = name;
    copy->id = id;
    copy->type = type;
    copy->alive = alive;
    copy->components.reserve(components.size());
    // Pushes straight onto the list instead of calling AddComponent, so each clone keeps its own
    // type and the sorted order is copied as it stands.
    for (const Component* c : components) copy->components.push_back(c->Clone());
    return copy;
}

}  // namespace TovaskEngine
