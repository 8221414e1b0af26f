// The four weapons a weapon component carries. A weapon aims (at the bear's
// walking direction, or at a bear for anyone else), and fires by spawning
// projectiles from the factory's pools at its owner and sending them off.
#pragma once

#include <string>
#include <vector>

#include "engine/Vector.h"

namespace TovaskEngine {

class GameObject;
class WeaponComponent;

class Weapon {
public:
    Weapon(WeaponComponent* owner_, int index_);
    virtual ~Weapon() = default;
    Weapon(const Weapon&) = delete;
    Weapon& operator=(const Weapon&) = delete;

    // Sets `direction` for this frame. A bear (PLAYER1/PLAYER2 owner) aims
    // where it walks, or where it last walked while it stands; anything else
    // aims at one of the two bears, picked at random every frame. Returns
    // false when there is nothing to aim at (no bear in the level).
    virtual bool Aim(int ownerType);
    // Scales `dir` by this weapon's speed (units/s).
    virtual void ApplySpeed(Vec2& dir) const;
    // One shot along `direction`.
    virtual void Fire();
    // Creates this shot's projectiles of GOType `type` at the owner and
    // appends them to `spawned`.
    virtual void SpawnProjectiles(int type, Vec2 dir);

    // The projectile type of the owner: P1BULLET, P2BULLET or EBULLET.
    int ProjectileType() const;
    // One projectile of `type` at the owner, of this weapon's kind and scale,
    // its sprite turned along `dir`; null when the level has no prototype.
    GameObject* SpawnProjectile(int type, Vec2 dir);

    WeaponComponent* owner;            // not owned
    int index;                         // WeaponIndex
    std::string name;                  // "Pistol", "Shotgun", "Sniper" or "Rocket"
    std::vector<GameObject*> spawned;  // this shot's projectiles; not owned
    Vec2 direction;                    // this frame's aim
    // A bear's last walking direction; a bear that never moved shoots up (-y).
    Vec2 lastDirection{0.0f, -15.0f};
};

class Pistol : public Weapon {
public:
    explicit Pistol(WeaponComponent* owner_);
};

// Three pellets fanned out at -30, 0 and +30 degrees from the aim.
class Shotgun : public Weapon {
public:
    explicit Shotgun(WeaponComponent* owner_);
    void Fire() override;
    void SpawnProjectiles(int type, Vec2 dir) override;

    int pelletCount;
    float pelletAngle;  // degrees of the next pellet; back to -30 after each shot
};

class Sniper : public Weapon {
public:
    explicit Sniper(WeaponComponent* owner_);
};

class Rocket : public Weapon {
public:
    explicit Rocket(WeaponComponent* owner_);
};

}  // namespace TovaskEngine
