// The projectile of every weapon: how long it flies and how it looks (by its
// kind and its shooter), and what it does to what it touches — stuns a bear
// (an enemy's projectile), shrinks or feeds an enemy (a bear's projectile),
// and bounces off enemies and trees.
#pragma once

#include "game/gameplay/AI.h"

namespace TovaskEngine {

class bulletAI : public subAI {
public:
    // Restarts the flight; the kind (set by the weapon before this) picks the
    // lifetime and, for a bear's projectile, the texture in its colour.
    void Init() override;
    void Update(float dt, FrameInput* input) override;
    subAI* Clone(AI* newOwner) const override;
    std::string TypeName() const override { return "bulletAI"; }
    void OnCollide(CollideMessage& message) override;

    float elapsed = 0.0f;   // seconds since the last Init
    float lifetime = 3.0f;  // seconds
    int kind = 0;           // ProjectileKind: 0 snowball, 1 fish, 2 fist, 3 firework
    // The object that fired it, set by the weapon with the kind. A projectile
    // starts inside its shooter and would otherwise stop dead on it.
    GameObject* shooter = nullptr;

private:
    void HitEnemy(GameObject* enemy, int& health);
};

}  // namespace TovaskEngine
