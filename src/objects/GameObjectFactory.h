// The system that creates, numbers, pools and destroys every game object, and
// loads and saves levels. Destroyed objects are not deleted: they are marked
// dead, pooled per object type at the factory's next update and revived by
// Spawn; objects are deleted only when the level is cleared.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/System.h"

namespace TovaskEngine {

class Component;
class GameObject;
class Transform;

// Orders the objects waiting to be pooled by id, so objects destroyed in the
// same frame are pooled (and later revived) in creation order on every run,
// not in whatever order the allocator placed them.
struct ByObjectId {
    bool operator()(const GameObject* a, const GameObject* b) const;
};

class GameObjectFactory : public ISystem {
public:
    using PendingSet = std::set<GameObject*, ByObjectId>;

    // A second factory prints "Factory already created" and takes over the
    // instance pointer.
    GameObjectFactory();
    // Deletes every object.
    ~GameObjectFactory() override;
    GameObjectFactory(const GameObjectFactory&) = delete;
    GameObjectFactory& operator=(const GameObjectFactory&) = delete;

    static GameObjectFactory* Instance();

    // Moves the objects destroyed since the last update into their type's
    // pool, in id order. `dt` is not used.
    void Update(float dt) override;
    std::string GetName() override { return "Factory"; }

    // --- Creation -----------------------------------------------------------
    // A new empty, not alive, unregistered object with the next id.
    GameObject* CreateObject(const std::string& name);
    GameObject* CreateObject(int type, const std::string& name);
    // Adds a Transform (position and scale in world units, rotation in
    // radians); transforms join no system.
    Transform* CreateTransform(GameObject* object, float x, float y, float scaleX, float scaleY, float rotation);
    // Adds `component` to `object` as `type` and hands it to the system that
    // updates that kind. The component helpers of the other layers
    // (CreateBody, CreateSprite, CreateEmitter, AttachAI) go through this.
    void AddComponentAndRegister(GameObject* object, int type, Component* component);
    // A copy of `prototype` with the next id, set alive, registered, then
    // initialised.
    GameObject* CloneObject(GameObject* prototype);
    // Revives the oldest pooled object of `type`; with an empty pool, clones
    // the first object of that type in id order (alive or not). Null when the
    // factory holds no object of that type.
    GameObject* Spawn(int type);
    // Hands each component to its system: Body, Sprite, AI, weapon, emitter.
    void RegisterComponents(GameObject* object);

    // --- Destruction --------------------------------------------------------
    // Marks the object dead; it reaches its pool at the next update. Null is
    // ignored.
    void Destroy(GameObject* object);
    // Queues every dead object for pooling (levels call it after building, so
    // prototypes loaded as not alive become spawnable).
    void QueueDeadObjects();
    // Drops the object's emitter component from its system, then deletes it.
    void RemoveEmitter(GameObject* object);
    // The same for the object's body: physics forgets it, then it is deleted.
    void RemoveBody(GameObject* object);
    // Empties every system's component list (in LevelClearOrder), the pools
    // and the pending set, then deletes every object.
    void ClearLevel();
    // Deletes every object; the pools and the pending set are emptied with
    // them, since they only ever point at these objects. Ids keep counting.
    void DestroyAllObjects();

    // --- Files --------------------------------------------------------------
    // Builds the objects of prefix + name (".xml" appended unless the name
    // ends in exactly ".xml") and returns them in file order. Faulty objects
    // and components are reported one line each and skipped.
    std::vector<GameObject*> LoadLevel(const std::string& name, const std::string& prefix);
    // The same, leaving out emitter components.
    std::vector<GameObject*> LoadLevelObjects(const std::string& name, const std::string& prefix);
    // Writes every object except the cursor ones (named "mouse" or of type
    // MOUSE) to prefix + name (".xml" rule as above). The old file is replaced
    // only by a complete write; returns whether the file was written.
    bool SaveLevel(const std::string& levelName, const std::string& prefix);
    // prefix + name, with ".xml" appended unless name already ends in ".xml".
    static std::string LevelFilePath(const std::string& name, const std::string& prefix);

    // --- Read access --------------------------------------------------------
    // Every object, alive or not, by id (ids ascend in creation order).
    const std::map<int, GameObject*>& Objects() const { return objects; }
    const std::map<int, std::deque<GameObject*>>& Pool() const { return pool; }
    const PendingSet& PendingDestroy() const { return pendingDestroy; }
    int LastId() const { return nextId; }

private:
    void RemoveComponentOfType(GameObject* object, int type);

    std::vector<GameObject*> ReadLevel(const std::string& name, const std::string& prefix, bool withEmitters);

    int nextId = 0;
    std::map<int, GameObject*> objects;
    PendingSet pendingDestroy;
    std::map<int, std::deque<GameObject*>> pool;
    // Everything in `pool`, so an object queued again while it waits there
    // (a second QueueDeadObjects, a Destroy of a dead object) is not pooled
    // twice and then handed out by two spawns.
    std::set<GameObject*> pooled;
};

}  // namespace TovaskEngine
