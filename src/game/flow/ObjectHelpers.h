// Short-hands the game-flow code uses on the objects it builds: making a
// plain picture object, reaching its transform and sprite, fading it.
#pragma once

#include <string>

#include "effects/TweenEasing.h"

namespace TovaskEngine {

class GameObject;
class Sprite;
class Transform;

Transform* TransformOf(GameObject* object);
Sprite* SpriteOf(GameObject* object);

// A live object of type 0 with a transform at (x, y), scale (sx, sy), and a
// sprite named `spriteName` showing `texture` at `depth`, with transparency
// `alpha`; its components are initialised and registered.
GameObject* CreatePicture(const std::string& objectName, const std::string& spriteName, const std::string& texture,
                          float x, float y, float sx, float sy, float depth, float alpha);

void SetTransparency(GameObject* object, float alpha);
void SetTexture(GameObject* object, const std::string& texture);

// Starts a tween of `*target` towards `*end` (which must outlive the tween).
void StartTween(TweenEasingKind easing, const char* label, float* target, const float* end, float seconds, bool repeat = false);

// Tween end values that are constants: each call returns a pointer to a
// float that lives for the whole run.
const float* Constant(float value);

}  // namespace TovaskEngine
