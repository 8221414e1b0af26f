// The weapon system: every frame it aims each registered weapon component's
// weapon and fires it — on a fresh press of a bear's fire key once the
// weapon has reloaded, or every two seconds for anything else.
#pragma once

#include <list>
#include <string>

#include "engine/System.h"

namespace TovaskEngine {

class WeaponComponent;

class WeaponSystem : public ISystem {
public:
    // Enters the WEAPON component kind and the level-clear step. A second
    // instance prints "WEAPON system is already up!" and leaves the first
    // one in charge.
    WeaponSystem();
    ~WeaponSystem() override;
    WeaponSystem(const WeaponSystem&) = delete;
    WeaponSystem& operator=(const WeaponSystem&) = delete;

    static WeaponSystem* Instance();

    // Nothing aims, fires or reloads while the game is paused; components
    // whose objects have died leave the list either way.
    void Update(float dt) override;
    std::string GetName() override { return "WeaponSystem"; }

    void AddWeaponComponent(WeaponComponent* component);
    void ClearWeaponComponents();
    const std::list<WeaponComponent*>& Components() const { return components; }

private:
    std::list<WeaponComponent*> components;
};

}  // namespace TovaskEngine
