// The weapon component of an object that can shoot: its four weapons, which
// one is in hand, the fire key of a bear and the clocks of the weapon system.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/gameplay/Weapon.h"
#include "objects/Component.h"

namespace TovaskEngine {

class WeaponComponent : public Component {
public:
    WeaponComponent() = default;
    WeaponComponent(std::uint8_t inputKey_, int currentWeapon_) : inputKey(inputKey_), currentWeapon(currentWeapon_) {}

    // Copies the owner's type and creates the four weapons (once: a revived
    // object keeps its weapons and a bear its last walking direction).
    void Initialize() override;
    // WEAPON with INPUTKEY and CURRENTWEAPON.
    tinyxml2::XMLNode* Serialize(tinyxml2::XMLNode* parent) override;
    // INPUTKEY (a virtual-key code up to 255) and CURRENTWEAPON (0 pistol,
    // 1 shotgun, 2 sniper, 3 rocket), each 0 when absent.
    Component* Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const override;
    // Same key and weapon, fresh clocks, no weapons until initialised.
    Component* Clone() const override;

    // The weapon in hand, or null before Initialize.
    Weapon* CurrentWeapon() const;

    int ownerType = 0;          // GOType of the owner, copied by Initialize
    float fireTimer = 2.0f;     // seconds to the next automatic shot (not bears)
    float reloadTimer = 0.0f;   // a bear may fire only while this is below 0
    std::uint8_t inputKey = 0;  // a bear's fire key (virtual-key code)
    int currentWeapon = 0;      // WeaponIndex; fixed while a level runs
    int weaponCount = 4;
    std::vector<std::unique_ptr<Weapon>> weapons;  // by WeaponIndex
    bool reportedNoProjectile = false;  // the missing-prototype line is printed once
};

}  // namespace TovaskEngine
