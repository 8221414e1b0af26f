// A named, typed bag of components. It owns its components and keeps them in
// ascending component type.
#pragma once

#include <string>
#include <vector>

namespace TovaskEngine {

class Component;

class GameObject {
public:
    GameObject() = default;
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Stores `type` in the component, appends it and re-sorts by type (stable,
    // so equal types keep their order). Registers it with no system.
    void AddComponent(int type, Component* component);
    // The first component of that type, or null.
    Component* GetComponent(int type) const;
    template <class T>
    T* Get(int type) const { return static_cast<T*>(GetComponent(type)); }
    // Deletes and removes `component` if it is one of ours; callers unregister it first.
    void RemoveComponent(Component* component);
    // Sets each component's owner to this object, then calls its Initialize.
    void InitializeComponents();
    // The last step of building an object: initialises every component, then
    // sets the object alive. Every object the game builds ends with this.
    void Start();
    // Stores the flag and tells every component, even when it did not change.
    void SetAlive(bool alive);
    // A copy with the same name, id, type and alive flag and cloned components
    // (still naming this object as owner until InitializeComponents runs).
    GameObject* Clone() const;

    std::string name;
    int id = 0;
    int type = 0;
    bool alive = false;
    std::vector<Component*> components;
};

}  // namespace TovaskEngine
