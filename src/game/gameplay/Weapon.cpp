/*
 * Aims and fires the weapons held by a weapon component. Aim runs first and sets `direction`: a
 * bear owner uses its body's velocity or its last walking direction, while any other owner aims at
 * a bear picked at random. Fire calls SpawnProjectiles (one projectile for the base class,
 * pelletCount for Shotgun), which uses SpawnProjectile to copy a level prototype from the factory
 * and place it at the owner. Fire then scales the aim by the weapon's speed from kWeapons, gives
 * each projectile that velocity and empties `spawned`. Every weapon reads its speed, kind,
 * rotation and scale from kWeapons at `index`.
 */
#include "game/gameplay/Weapon.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "game/gameplay/AI.h"
#include "game/gameplay/Bears.h"
#include "game/gameplay/BulletAI.h"
#include "game/gameplay/WeaponComponent.h"
#include "game/gameplay/WeaponTables.h"
#include "objects/GameObject.h"
#include "objects/Player.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "objects/Vocabulary.h"
#include "physics/Body.h"
#include "physics/Shape.h"

namespace TovaskEngine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float Radians(float degrees) { return degrees * kPi / 180.0f; }

// A velocity component counts as standing still inside (-epsilon, 0].
bool IsStill(float c) { return c > -1.1920929e-7f && c <= 0.0f; }

// Gives the zero vector when the object or its transform is missing, so such an object is treated
// as sitting at the origin.
Vec2 PositionOf(GameObject* object) {
    const auto* transform = object ? object->Get<Transform>(CT_TRANSFORM) : nullptr;
    return transform ? transform->position : Vec2{};
}

}  // namespace

// `index_` selects the weapon's row in kWeapons, which supplies its name, speed and projectile
// settings.
Weapon::Weapon(WeaponComponent* owner_, int index_)
    : owner(owner_), index(index_), name(kWeapons[static_cast<std::size_t>(index_)].name) {}

bool Weapon::Aim(int ownerType) {
    GameObject* self = owner ? owner->owner : nullptr;
    if (!self) return false;
    if (PlayerOfType(ownerType)) {
        const auto* body = self->Get<Body>(CT_BODY);
        const Vec2 velocity = body ? body->velocity : Vec2{};
        // IsStill accepts only values in (-epsilon, 0], so a tiny positive velocity counts as
        // walking. A still bear keeps shooting along lastDirection.
        if (IsStill(velocity.x) && IsStill(velocity.y)) {
            lastDirection = NormalizeOrKeep(lastDirection);
            direction = lastDirection;
        } else {
            direction = NormalizeOrKeep(velocity);
            lastDirection = direction;
        }
        return true;
    }
    // Each frame an even chance for either bear; a level with one bear left
    // aims at that one.
    const Player picked = std::rand() % 2 == 1 ? Player::Two : Player::One;
    GameObject* bear = FindBear(picked);
    // When the randomly picked bear is gone, the other one is tried; with neither present the
    // weapon does not aim.
    if (!bear) bear = FindBear(Other(picked));
    if (!bear) return false;
    direction = NormalizeOrKeep(PositionOf(bear) - PositionOf(self));
    return true;
}

void Weapon::ApplySpeed(Vec2& dir) const { dir *= kWeapons[static_cast<std::size_t>(index)].speed; }

// Any other owner type, and a weapon with no owner object, gets EBULLET.
int Weapon::ProjectileType() const {
    const int type = owner && owner->owner ? owner->owner->type : -1;
    if (type == PLAYER1) return P1BULLET;
    if (type == PLAYER2) return P2BULLET;
    return EBULLET;
}

// Projectiles spawn with the unscaled aim, which only sets their rotation; speed is applied
// afterwards. `direction` keeps the scaled value until the next Aim.
void Weapon::Fire() {
    SpawnProjectiles(ProjectileType(), direction);
    ApplySpeed(direction);
    for (GameObject* projectile : spawned)
        if (auto* body = projectile->Get<Body>(CT_BODY)) body->velocity = direction;
    spawned.clear();
}

void Weapon::SpawnProjectiles(int type, Vec2 dir) {
    if (GameObject* projectile = SpawnProjectile(type, dir)) spawned.push_back(projectile);
}

GameObject* Weapon::SpawnProjectile(int type, Vec2 dir) {
    GameObjectFactory* factory = GameObjectFactory::Instance();
    GameObject* self = owner ? owner->owner : nullptr;
    if (!factory || !self) return nullptr;
    GameObject* projectile = factory->Spawn(type);
    if (!projectile) {
        // reportedNoProjectile makes the message appear once per weapon component rather than once
        // per shot.
        if (!owner->reportedNoProjectile)
            std::printf("WeaponSystem: the level has no %s object to copy, so \"%s\" cannot shoot\n",
                        GOTypeNames.at(type).data(), self->name.c_str());
        owner->reportedNoProjectile = true;
        return nullptr;
    }
    const WeaponStats& stats = kWeapons[static_cast<std::size_t>(index)];
    projectile->name = "NoName";
    auto* transform = projectile->Get<Transform>(CT_TRANSFORM);
    if (transform) transform->position = PositionOf(self);
    // The kind must be in place before initialising: it picks the
    // projectile's lifetime and look.
    if (auto* bullet = BehaviourOf<bulletAI>(projectile)) {
        bullet->kind = stats.kind;
        bullet->shooter = self;
    }
    projectile->InitializeComponents();
    if (transform) {
        // The sprite turns to face `dir`, plus a per-weapon offset in degrees from the table.
        transform->rotation = std::atan2(dir.y, dir.x) + Radians(stats.rotationDegrees);
        transform->scale = {stats.projectileScale, stats.projectileScale};
    }
    return projectile;
}

Pistol::Pistol(WeaponComponent* owner_) : Weapon(owner_, WEAPON_PISTOL) {}
Sniper::Sniper(WeaponComponent* owner_) : Weapon(owner_, WEAPON_SNIPER) {}
Rocket::Rocket(WeaponComponent* owner_) : Weapon(owner_, WEAPON_ROCKET) {}

Shotgun::Shotgun(WeaponComponent* owner_)
    : Weapon(owner_, WEAPON_SHOTGUN), pelletCount(kPelletCount), pelletAngle(kFirstPelletDegrees) {}

void Shotgun::SpawnProjectiles(int type, Vec2 dir) {
    for (int i = 0; i < pelletCount; ++i)
        if (GameObject* pellet = SpawnProjectile(type, dir)) spawned.push_back(pellet);
}

// Each pellet gets the aim rotated by pelletAngle, times kPelletSpeed. Example: aim (1, 0) at -30
// degrees becomes (0.866, -0.5). pelletAngle advances only for pellets that actually spawned and
// is reset below.
void Shotgun::Fire() {
    SpawnProjectiles(ProjectileType(), direction);
    ApplySpeed(direction);
    direction = NormalizeOrKeep(direction);
    const Vec2 u = direction;
    // The pellets fan out around the aim, one every 30 degrees.
    for (GameObject* pellet : spawned) {
        const float a = Radians(pelletAngle);
        direction = Vec2(std::cos(a) * u.x - std::sin(a) * u.y, std::sin(a) * u.x + std::cos(a) * u.y) * kPelletSpeed;
        if (auto* body = pellet->Get<Body>(CT_BODY)) body->velocity = direction;
        pelletAngle += kPelletStepDegrees;
    }
    pelletAngle = kFirstPelletDegrees;
    spawned.clear();
}

}  // namespace TovaskEngine
