// Object lifetime (create, clone, spawn, destroy, pool, clear) and the level
// file reader and writer.
#include "objects/GameObjectFactory.h"

#include <tinyxml2.h>

#include <cstdio>
#include <string_view>

#include "engine/EchoText.h"
#include "data/XML_level.h"
#include "data/XmlValues.h"
#include "objects/Component.h"
#include "objects/ComponentKinds.h"
#include "objects/GameObject.h"
#include "objects/LevelClearSteps.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {

// The one factory reachable through Instance(). A second construction prints a line and takes the
// slot over; only the holder clears it on destruction.
GameObjectFactory* instance = nullptr;

constexpr std::string_view kLevelExtension = ".xml";
constexpr const char* kEmitterElement = "EMITTER_COMP";
// The cursor objects exist only while the game runs; a saved level never holds them.
constexpr const char* kCursorName = "mouse";

}  // namespace

bool ByObjectId::operator()(const GameObject* a, const GameObject* b) const {
    // The address only separates objects that share an id (a raw Clone not
    // yet given its own).
    return a->id != b->id ? a->id < b->id : a < b;
}

GameObjectFactory::GameObjectFactory() {
    if (instance) std::printf("Factory already created\n");
    instance = this;
}

GameObjectFactory::~GameObjectFactory() {
    DestroyAllObjects();
    if (instance == this) instance = nullptr;
}

GameObjectFactory* GameObjectFactory::Instance() { return instance; }

// Moves each object destroyed since the last update into its type's pool. Pooled objects stay dead
// inside `objects`, so QueueDeadObjects queues them again on every load. The `pooled` set keeps
// them from entering a pool twice.
void GameObjectFactory::Update(float) {
    for (GameObject* object : pendingDestroy) {
        if (!pooled.insert(object).second) continue;
        pool[object->type].push_back(object);
    }
    pendingDestroy.clear();
}

// Ids start at 1 and only grow, so an id is never reused, even after the object is pooled or
// deleted.
GameObject* GameObjectFactory::CreateObject(const std::string& name) {
    auto* object = new GameObject();
    object->name = name;
    object->id = ++nextId;
    objects[object->id] = object;
    return object;
}

GameObject* GameObjectFactory::CreateObject(int type, const std::string& name) {
    GameObject* object = CreateObject(name);
    object->type = type;
    return object;
}

// The transform is added without attaching it, since no system updates TRANSFORM.
Transform* GameObjectFactory::CreateTransform(GameObject* object, float x, float y, float scaleX, float scaleY,
                                              float rotation) {
    if (!object) return nullptr;
    auto* transform = new Transform(x, y, scaleX, scaleY, rotation);
    object->AddComponent(CT_TRANSFORM, transform);
    return transform;
}

// Attaches at once, for components added to an object that is already live.
void GameObjectFactory::AddComponentAndRegister(GameObject* object, int type, Component* component) {
    if (!object || !component) return;
    object->AddComponent(type, component);
    AttachToSystem(*component);
}

// The copy gets a fresh id, and with it its own slot in `objects`. It is then set alive and
// attached to systems. Last, its components are initialised, which makes the copy their owner.
GameObject* GameObjectFactory::CloneObject(GameObject* prototype) {
    if (!prototype) return nullptr;
    GameObject* copy = prototype->Clone();
    copy->id = ++nextId;
    objects[copy->id] = copy;
    copy->SetAlive(true);
    RegisterComponents(copy);
    copy->InitializeComponents();
    return copy;
}

// A pooled object of that type is reused first, oldest first. Otherwise the first object of that
// type found in `objects` is cloned, whether alive or a prototype. Returns null when the type has
// neither.
GameObject* GameObjectFactory::Spawn(int type) {
    const auto found = pool.find(type);
    if (found != pool.end() && !found->second.empty()) {
        GameObject* object = found->second.front();
        found->second.pop_front();
        pooled.erase(object);
        // Revives the object, resets its components' owner, and attaches them to their systems
        // again, since destroying it did not keep them attached.
        object->SetAlive(true);
        object->InitializeComponents();
        RegisterComponents(object);
        return object;
    }
    for (const auto& [id, object] : objects)
        if (object->type == type) return CloneObject(object);
    return nullptr;
}

void GameObjectFactory::RegisterComponents(GameObject* object) {
    if (!object) return;
    // The list is sorted by component type, which is the registration order:
    // Body, Sprite, (Transform joins nothing), AI, weapon, emitter.
    for (Component* component : object->components) AttachToSystem(*component);
}

// Only queues the object: it stays in `objects` and its memory stays valid until the next Update
// moves it into a pool. It is never deleted here.
void GameObjectFactory::Destroy(GameObject* object) {
    if (!object) return;
    pendingDestroy.insert(object);
    object->SetAlive(false);
}

// Queues every object that is not alive, prototypes loaded from a level included.
void GameObjectFactory::QueueDeadObjects() {
    for (const auto& [id, object] : objects)
        if (!object->alive) pendingDestroy.insert(object);
}

void GameObjectFactory::RemoveEmitter(GameObject* object) { RemoveComponentOfType(object, CT_EMITTER); }

void GameObjectFactory::RemoveBody(GameObject* object) { RemoveComponentOfType(object, CT_BODY); }

// Detaches first, so the system never holds the component after RemoveComponent deletes it.
void GameObjectFactory::RemoveComponentOfType(GameObject* object, int type) {
    if (!object) return;
    Component* component = object->GetComponent(type);
    if (!component) return;
    DetachFromSystem(*component);
    object->RemoveComponent(component);
}

void GameObjectFactory::ClearLevel() {
    // Every system lets go of its components before any object is deleted.
    RunLevelClearSteps();
    DestroyAllObjects();
}

void GameObjectFactory::DestroyAllObjects() {
    // The pending set may hold objects destroyed earlier this frame; left
    // behind, the next update would pool freed memory.
    pendingDestroy.clear();
    // Pools and the `pooled` set only point into `objects`, so clearing them frees nothing; the
    // loop below deletes each object once.
    pool.clear();
    pooled.clear();
    for (const auto& [id, object] : objects) delete object;
    objects.clear();
}

// For example, ("arena", "levels/") gives "levels/arena.xml" and ("arena.xml", "") gives
// "arena.xml". The check is case-sensitive, so "arena.XML" becomes "arena.XML.xml".
std::string GameObjectFactory::LevelFilePath(const std::string& name, const std::string& prefix) {
    const bool hasExtension = name.size() >= kLevelExtension.size() &&
                              std::string_view(name).substr(name.size() - kLevelExtension.size()) == kLevelExtension;
    return prefix + name + (hasExtension ? "" : std::string(kLevelExtension));
}

std::vector<GameObject*> GameObjectFactory::LoadLevel(const std::string& name, const std::string& prefix) {
    return ReadLevel(name, prefix, true);
}

// Like LoadLevel, but leaves out every EMITTER_COMP element.
std::vector<GameObject*> GameObjectFactory::LoadLevelObjects(const std::string& name, const std::string& prefix) {
    return ReadLevel(name, prefix, false);
}

std::vector<GameObject*> GameObjectFactory::ReadLevel(const std::string& name, const std::string& prefix,
                                                      bool withEmitters) {
    std::vector<GameObject*> created;
    const std::string path = LevelFilePath(name, prefix);
    XML_level level(path, true);
    if (!level.IsLoaded()) return created;  // the file layer has printed why
    tinyxml2::XMLElement* objectsElement = level.GetObjectsElement();
    if (!objectsElement) {
        if (level.GetRoot() && !level.GetRoot()->ToElement())
            std::printf("%s: the level's root element must come first (no declaration or comment before it); "
                        "nothing loaded\n", path.c_str());
        else
            std::printf("%s: GAMEOBJECTS not found; nothing loaded\n", path.c_str());
        return created;
    }

    for (const tinyxml2::XMLElement* element = objectsElement->FirstChildElement(); element;
         element = element->NextSiblingElement()) {
        const char* typeName = element->Name();
        // The element's name is the object type; any name not in GOTypeValues skips the whole
        // object.
        if (!GOTypeValues.contains(typeName)) {
            std::printf("%s line %d: unknown object type \"%s\"; object skipped\n", path.c_str(),
                        element->GetLineNum(), EchoText(typeName).c_str());
            continue;
        }
        std::string objectName;
        if (!ReadString(*element, "NAME", objectName)) {
            std::printf("%s line %d: %s has no NAME; object skipped\n", path.c_str(), element->GetLineNum(),
                        typeName);
            continue;
        }

        GameObject* object = CreateObject(GOTypeValues.at(typeName), objectName);
        // ALIVE defaults to false, so an object without it becomes a prototype.
        const bool alive = ReadBool(*element, "ALIVE", false);
        // No components have been added yet, so this AliveMessage reaches no component; only the
        // flag is stored.
        object->SetAlive(alive);

        for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            const std::string_view childName = child->Name();
            if (!withEmitters && childName == kEmitterElement) continue;
            const ComponentKind* kind = FindComponentKindByElement(childName);
            if (!kind || !kind->reader) {
                std::printf("%s line %d: %s \"%s\": unknown component \"%s\"; skipped\n", path.c_str(),
                            child->GetLineNum(), typeName, EchoText(objectName).c_str(),
                            EchoText(child->Name()).c_str());
                continue;
            }
            std::string problem;
            Component* component = kind->reader->Deserialize(*child, problem);
            if (!component) {
                std::printf("%s line %d: %s \"%s\": %s; component skipped\n", path.c_str(), child->GetLineNum(),
                            typeName, EchoText(objectName).c_str(), problem.empty() ? "unreadable" : problem.c_str());
                continue;
            }
            object->AddComponent(kind->type, component);
            // Only components of alive objects join their systems now. A prototype's components
            // wait until Spawn or CloneObject attaches them.
            if (alive) AttachToSystem(*component);
        }
        // The object is kept even when every one of its components was refused.
        created.push_back(object);
    }
    // Refused objects have had their own lines; an empty list needs one too.
    if (!objectsElement->FirstChildElement()) std::printf("%s: GAMEOBJECTS holds no objects\n", path.c_str());

    // Every object, not only the new ones: earlier objects of the level may
    // be looked up by the new ones' Initialize.
    for (const auto& [id, object] : objects) object->InitializeComponents();
    // Objects loaded as not alive are prototypes: pooled at the next update.
    QueueDeadObjects();
    return created;
}

bool GameObjectFactory::SaveLevel(const std::string& levelName, const std::string& prefix) {
    const std::string path = LevelFilePath(levelName, prefix);
    XML_level level(path, false);
    level.BeginLevel(levelName);
    for (const auto& [id, object] : objects) {
        // The cursor is left out when it is matched either by its name or by the MOUSE type.
        if (object->name == kCursorName || object->type == MOUSE) continue;
        if (!GOTypeNames.contains(object->type)) {
            std::printf("%s: object %d \"%s\" has unknown type %d; not saved\n", path.c_str(), object->id,
                        object->name.c_str(), object->type);
            continue;
        }
        tinyxml2::XMLElement* element = level.AddObjectElement(GOTypeNames.at(object->type), *object, 1);
        // ALIVE is written so that prototypes load back dead and are pooled again.
        WriteBool(*element, "ALIVE", object->alive);
        // Components are kept sorted by type, so their elements follow in
        // ascending type: BODY, SPRITE, TRANSFORM, AI, WEAPON, EMITTER_COMP.
        for (Component* component : object->components) component->Serialize(element);
    }
    // The result is whatever the file layer's Save reports.
    return level.Save();
}

}  // namespace TovaskEngine
