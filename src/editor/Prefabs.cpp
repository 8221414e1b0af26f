/*
 * The editor's object creation. Each object is built through StartObject (factory object,
 * transform, sprite at the editor depth), then gets its body and, for types that have one, a
 * behaviour, and Start is called last, after every component is attached. AddPrefabObject takes
 * its body kind and behaviour from the kPrefabs row of the type, whose index equals the type; a
 * compile-time check keeps that so.
 */
#include "editor/Prefabs.h"

#include <memory>
#include <string>

#include "effects/EmitterComp.h"
#include "game/gameplay/AI.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"

namespace TovaskEngine {

namespace {

// Lies inside the 1.01 to 2.0 range the Properties depth slider allows.
constexpr float kPrefabDepth = 1.02f;

// One row per object type, in GOType order, so FindPrefab can index the table by type directly.
constexpr PrefabRow kPrefabs[GOTypeCount] = {
    {BACKGROUND, PrefabBody::Box, nullptr},
    {SNOWOBSTACLE, PrefabBody::Circle, nullptr},
    {PLAYER1, PrefabBody::Box, nullptr},
    {PLAYER2, PrefabBody::Box, "playerAI"},
    {P1BULLET, PrefabBody::Box, "bulletAI"},
    {P2BULLET, PrefabBody::Box, "bulletAI"},
    {ENEMY1, PrefabBody::Circle, nullptr},
    {ENEMY2, PrefabBody::Circle, "enemyAI"},
    {WALL, PrefabBody::Segment, "wallAI"},
    {TREE, PrefabBody::Box, nullptr},
    {MOUSE, PrefabBody::Box, nullptr},
    {COIN, PrefabBody::Circle, nullptr},
    {BASE, PrefabBody::Box, nullptr},
    {EBULLET, PrefabBody::Box, "bulletAI"},
    {ENEMY3, PrefabBody::Box, "enemyRangedAI"},
    {BALL, PrefabBody::Circle, "ballAI"},
    {OTHERS, PrefabBody::None, nullptr},
    {JEWEL, PrefabBody::Box, nullptr},
    {CHECKPOINT, PrefabBody::Box, nullptr},
    {EMITTER, PrefabBody::None, nullptr},
    {ICEBLOCK, PrefabBody::Box, "ButtonAI"},
    {BUTTON, PrefabBody::None, nullptr},
    {GOAL, PrefabBody::None, nullptr},
};

// Runs at compile time; a row out of place stops the build through the static_assert below.
constexpr bool RowsInTypeOrder() {
    for (int i = 0; i < GOTypeCount; ++i)
        if (kPrefabs[i].type != i) return false;
    return true;
}
static_assert(RowsInTypeOrder(), "kPrefabs rows must follow the GOType order");

// A new object with a transform at the origin and a sprite at the editor's depth.
GameObject* StartObject(int type, const std::string& name, const std::string& texture, const std::string& spriteName) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    // Every creator returns null when there is no factory.
    if (!factory) return nullptr;
    GameObject* object = factory->CreateObject(type, name);
    factory->CreateTransform(object, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f);
    CreateSprite(object, spriteName, texture, kPrefabDepth);
    return object;
}

}  // namespace

const PrefabRow* FindPrefab(int type) {
    // Negative types and types at or beyond GOTypeCount give null.
    return type >= 0 && type < GOTypeCount ? &kPrefabs[type] : nullptr;
}

GameObject* AddPrefabObject(int type) {
    const PrefabRow* row = FindPrefab(type);
    if (!row) return nullptr;
    // The type's alias serves as both the texture and the sprite name.
    const char* texture = TextureAliases[static_cast<std::size_t>(type)];
    GameObject* object = StartObject(type, "NoName", texture, texture);
    if (!object) return nullptr;
    switch (row->body) {
        case PrefabBody::None: break;
        case PrefabBody::Box: CreateBody(object, std::make_unique<ShapeAABB>()); break;
        case PrefabBody::Circle: CreateBody(object, std::make_unique<ShapeBC>()); break;
        case PrefabBody::Segment:
            CreateBody(object, std::make_unique<ShapeLineSegment>(Vec2(1.0f, 0.0f)));
            // A wall is drawn as a thin bar along its segment.
            object->Get<Transform>(CT_TRANSFORM)->scale = {1.0f, 0.1f};
            break;
    }
    if (row->behaviour) {
        // An unknown behaviour name gives no AI, and the object is kept without one; the factory
        // exists, since StartObject succeeded.
        if (AI* ai = BehaviourRegistry::Instance().Create(row->behaviour))
            GameObjectFactory::Instance()->AddComponentAndRegister(object, CT_AI, ai);
    }
    object->Start();
    return object;
}

GameObject* AddShapePrefab(bool circle) {
    // The object's name doubles as its sprite name.
    const char* name = circle ? "~ new object2 ~" : "~ new object ~";
    GameObject* object = StartObject(OTHERS, name, "bubble", name);
    if (!object) return nullptr;
    if (circle)
        CreateBody(object, std::make_unique<ShapeBC>());
    else
        CreateBody(object, std::make_unique<ShapeAABB>());
    object->Start();
    return object;
}

GameObject* AddDefaultEmitterObject() {
    GameObject* object = StartObject(EMITTER, "Emitter", "EmitterCircle", "EmitterCircle");
    if (!object) return nullptr;
    CreateBody(object, std::make_unique<ShapeAABB>());
    // Same rate as the emitters the particles menu adds to a type.
    CreateEmitter(object, "default", 0.001f);
    object->Start();
    return object;
}

}  // namespace TovaskEngine
