/*
 * Thin helpers the game-flow code uses to build objects and to reach an object's transform and
 * sprite. The lookups return null for a null object, and the setters do nothing when no sprite is
 * found, so any object pointer may be passed in. CreatePicture asks the factory for a type-0
 * object, attaches a transform and a sprite, and only then calls Start. Constant keeps tween end
 * values in a static map keyed by value.
 */
#include "game/flow/ObjectHelpers.h"

#include <map>

#include "effects/TweenEffects.h"
#include "graphics/Sprite.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"

namespace TovaskEngine {

Transform* TransformOf(GameObject* object) { return object ? object->Get<Transform>(CT_TRANSFORM) : nullptr; }

Sprite* SpriteOf(GameObject* object) { return object ? object->Get<Sprite>(CT_SPRITE) : nullptr; }

GameObject* CreatePicture(const std::string& objectName, const std::string& spriteName, const std::string& texture,
                          float x, float y, float sx, float sy, float depth, float alpha) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    // Without a factory nothing can be built, so null is returned before any component is made.
    if (!factory) return nullptr;
    GameObject* object = factory->CreateObject(0, objectName);
    factory->CreateTransform(object, x, y, sx, sy, 0.0f);
    Sprite* sprite = CreateSprite(object, spriteName, texture, depth);
    // When no sprite is created, the object is still started and returned, only without a picture.
    if (sprite) sprite->material.transparency = alpha;
    object->Start();
    return object;
}

void SetTransparency(GameObject* object, float alpha) {
    if (Sprite* s = SpriteOf(object)) s->material.transparency = alpha;
}

void SetTexture(GameObject* object, const std::string& texture) {
    if (Sprite* s = SpriteOf(object)) s->texture = texture;
}

void StartTween(TweenEasingKind easing, const char* label, float* target, const float* end, float seconds, bool repeat) {
    if (TweenEffects* tweens = TweenEffects::Instance()) tweens->AddTween(easing, label, target, end, seconds, repeat);
}

const float* Constant(float value) {
    // Map nodes never move, so the pointers stay valid for the whole run.
    static std::map<float, float> constants;
    // try_emplace inserts only on first use, so Constant(0.5f) called twice returns the same
    // address.
    return &constants.try_emplace(value, value).first->second;
}

}  // namespace TovaskEngine
