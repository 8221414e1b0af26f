// The numbers of the four weapons and of what their projectiles do to an
// enemy, in one place.
#pragma once

#include <array>
#include <string_view>

namespace TovaskEngine {

enum WeaponIndex : int { WEAPON_PISTOL = 0, WEAPON_SHOTGUN = 1, WEAPON_SNIPER = 2, WEAPON_ROCKET = 3 };
inline constexpr int kWeaponCount = 4;

// Projectile kinds, which pick a projectile's lifetime, look and hit.
enum ProjectileKind : int { KIND_SNOWBALL = 0, KIND_FISH = 1, KIND_FIST = 2, KIND_FIREWORK = 3 };
inline constexpr int kProjectileKindCount = 4;

struct WeaponStats {
    std::string_view name;
    int kind;               // ProjectileKind of its projectiles
    float speed;            // units/s the aim is scaled by
    float reloadSeconds;    // a bear's wait between two shots
    float projectileScale;  // both axes
    float rotationDegrees;  // added to the aim angle to turn the projectile's sprite
};

// By WeaponIndex. The shotgun's speed factor is 20, but its pellets leave at
// kPelletSpeed (see Shotgun).
inline constexpr std::array<WeaponStats, kWeaponCount> kWeapons{{
    {"Pistol", KIND_SNOWBALL, 15.0f, 0.2f, 0.3f, -90.0f},
    {"Shotgun", KIND_FISH, 20.0f, 0.5f, 0.5f, 90.0f},
    {"Sniper", KIND_FIST, 30.0f, 1.7f, 0.5f, 90.0f},
    {"Rocket", KIND_FIREWORK, 10.0f, 2.0f, 0.5f, 90.0f},
}};

inline constexpr int kPelletCount = 3;
inline constexpr float kPelletSpeed = 15.0f;
inline constexpr float kFirstPelletDegrees = -30.0f;
inline constexpr float kPelletStepDegrees = 30.0f;

// Non-bear owners fire by themselves this often.
inline constexpr float kAutomaticFireSeconds = 2.0f;

struct ProjectileLook {
    float lifetime;  // seconds
    const char* redTexture;    // player 1's projectiles
    const char* greenTexture;  // player 2's projectiles
    const char* landingSound;  // played when it hits an enemy
};

// By ProjectileKind.
inline constexpr std::array<ProjectileLook, kProjectileKindCount> kProjectileLooks{{
    {3.0f, "SnowballRed", "SnowballGreen", "FXSnowballHitLand"},
    {0.4f, "FishRed", "FishGreen", "FXFishHitLand"},
    {0.9f, "FistRed", "FistGreen", "FXFistHitLand"},
    {1.2f, "FireworkRed", "FireworkGreen", "FXFireworkHitLand"},
}};

// A projectile's effect on an enemy's health and size (both scale axes).
// Own colour: player 1's projectile on ENEMY1 or player 2's on ENEMY2; such
// hits shrink the enemy. Other colour feeds it instead, but only while its
// health is below 100. The ranged enemy (ENEMY3) has no colour.
struct HitEffect {
    int health;
    float scale;
};
struct ProjectileHit {
    HitEffect ownColour;
    HitEffect otherColour;
    HitEffect ranged;
    bool removesProjectile;  // a fist bounces on and may hit again
};
inline constexpr int kFeedingHealthLimit = 100;

// By ProjectileKind.
inline constexpr std::array<ProjectileHit, kProjectileKindCount> kProjectileHits{{
    {{-10, -0.05f}, {10, 0.1f}, {-10, -0.1f}, true},
    {{-15, -0.05f}, {15, 0.15f}, {-15, -0.15f}, true},
    {{-10, -0.05f}, {30, 0.3f}, {-10, -0.1f}, false},
    {{-50, -0.05f}, {25, 0.25f}, {-50, -0.5f}, true},
}};

}  // namespace TovaskEngine
