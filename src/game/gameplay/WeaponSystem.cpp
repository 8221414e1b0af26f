/*
 * Runs the weapon components of every object that shoots. The first instance becomes the global
 * one and registers the WEAPON component kind, so each attached component joins the list through
 * AttachWeapon. It also registers a level-clear step that empties the list. Each frame, Update
 * aims the current weapon of every live owner. Owners that are not players fire on a timer, and
 * bears fire on a fresh key press once reloaded. Components whose owners have died are then
 * dropped.
 */
#include "game/gameplay/WeaponSystem.h"

#include <cstdio>
#include <memory>

#include "engine/GamePaused.h"
#include "engine/KeyboardState.h"
#include "game/gameplay/WeaponComponent.h"
#include "game/gameplay/WeaponTables.h"
#include "objects/ComponentKinds.h"
#include "objects/GameObject.h"
#include "objects/Player.h"
#include "objects/LevelClearSteps.h"
#include "objects/Vocabulary.h"

namespace TovaskEngine {

namespace {

// The one registered instance; the free functions below reach it through this pointer and do
// nothing while it is null.
WeaponSystem* gWeapons = nullptr;

void AttachWeapon(Component& component) {
    if (gWeapons) gWeapons->AddWeaponComponent(static_cast<WeaponComponent*>(&component));
}

void ClearWeaponsOnLevelClear() {
    if (gWeapons) gWeapons->ClearWeaponComponents();
}

}  // namespace

WeaponSystem::WeaponSystem() {
    if (gWeapons) {
        std::printf("WEAPON system is already up!\n");
        return;
    }
    gWeapons = this;
    RegisterComponentKind({CT_WEAPON, "WEAPON", std::make_unique<WeaponComponent>(), &AttachWeapon, nullptr});
    RegisterLevelClearStep(LevelClearOrder::Weapons, &ClearWeaponsOnLevelClear);
}

WeaponSystem::~WeaponSystem() {
    // A second instance registered nothing, so it leaves the first one's pointer and step alone.
    if (gWeapons != this) return;
    gWeapons = nullptr;
    UnregisterLevelClearStep(LevelClearOrder::Weapons, &ClearWeaponsOnLevelClear);
}

WeaponSystem* WeaponSystem::Instance() { return gWeapons; }

void WeaponSystem::AddWeaponComponent(WeaponComponent* component) {
    if (component) components.push_back(component);
}

void WeaponSystem::ClearWeaponComponents() { components.clear(); }

void WeaponSystem::Update(float dt) {
    if (!GamePaused()) {
        // Firing may spawn objects, which may register components at the end
        // of the list; a std::list walk takes them in without invalidating.
        for (WeaponComponent* component : components) {
            GameObject* object = component->owner;
            if (!object || !object->alive) continue;
            Weapon* weapon = component->CurrentWeapon();
            if (!weapon) continue;
            const bool hasTarget = weapon->Aim(component->ownerType);

            // Owners for which PlayerOfType finds no player fire on their own clock; the rest fire
            // from their key.
            if (!PlayerOfType(component->ownerType)) {
                component->fireTimer -= dt;
                if (component->fireTimer < 0.0f) {
                    // With no bear to aim at the shot is skipped, not fired
                    // off in no direction.
                    if (hasTarget) weapon->Fire();
                    // The clock restarts even when the shot was skipped, so a target that comes
                    // into range can wait up to two seconds.
                    component->fireTimer = kAutomaticFireSeconds;
                }
                continue;
            }
            // Each shot needs a fresh press; presses while reloading are lost.
            if (Keyboard().IsKeyTriggered(component->inputKey) && component->reloadTimer < 0.0f) {
                weapon->Fire();
                // The reload comes from the table row of the weapon's own index; a sniper, for
                // example, waits 1.7 s, about 102 frames at 60 per second.
                component->reloadTimer = kWeapons[static_cast<std::size_t>(weapon->index)].reloadSeconds;
            }
            // The count goes on while idle, so the timer sits below 0 and the next press fires at
            // once.
            component->reloadTimer -= dt;
        }
    }
    // This runs while paused too; components with no owner stay in the list.
    components.remove_if([](WeaponComponent* c) { return c->owner && !c->owner->alive; });
}

}  // namespace TovaskEngine
