/*
 * Sets up, looks up, saves, loads and copies the weapon component of an object that shoots.
 * Initialize fills the weapon list in WeaponIndex order (pistol, shotgun, sniper, rocket), so the
 * index in currentWeapon picks from that list. Deserialize checks both XML values against their
 * ranges before it builds a component. Clone keeps the key and the weapon but starts with an empty
 * list, which a later Initialize fills.
 */
#include "game/gameplay/WeaponComponent.h"

#include <tinyxml2.h>

#include "data/XmlValues.h"
#include "game/gameplay/WeaponTables.h"
#include "objects/GameObject.h"

namespace TovaskEngine {

void WeaponComponent::Initialize() {
    if (owner) ownerType = owner->type;
    // A second call, as for a revived object, keeps the weapons already made instead of adding
    // four more.
    if (!weapons.empty()) return;
    weapons.push_back(std::make_unique<Pistol>(this));
    weapons.push_back(std::make_unique<Shotgun>(this));
    weapons.push_back(std::make_unique<Sniper>(this));
    weapons.push_back(std::make_unique<Rocket>(this));
}

Weapon* WeaponComponent::CurrentWeapon() const {
    // Any index outside 0 to size-1 gives null, and so does every index before Initialize has
    // filled the list.
    if (currentWeapon < 0 || currentWeapon >= static_cast<int>(weapons.size())) return nullptr;
    return weapons[static_cast<std::size_t>(currentWeapon)].get();
}

tinyxml2::XMLNode* WeaponComponent::Serialize(tinyxml2::XMLNode* parent) {
    tinyxml2::XMLElement* element = parent->GetDocument()->NewElement("WEAPON");
    WriteInt(*element, "INPUTKEY", inputKey);
    WriteUnsigned(*element, "CURRENTWEAPON", static_cast<unsigned>(currentWeapon));
    parent->InsertEndChild(element);
    return element;
}

Component* WeaponComponent::Deserialize(const tinyxml2::XMLElement& element, std::string& problem) const {
    const unsigned key = ReadUnsigned(element, "INPUTKEY", 0);
    const unsigned weapon = ReadUnsigned(element, "CURRENTWEAPON", 0);
    // Rejected here before the value is narrowed to a byte, so 256 cannot wrap round to key 0.
    if (key > 255) {
        problem = "WEAPON INPUTKEY " + std::to_string(key) + " is not a key code (0 to 255)";
        return nullptr;
    }
    if (weapon >= static_cast<unsigned>(kWeaponCount)) {
        problem = "WEAPON CURRENTWEAPON " + std::to_string(weapon) +
                  " is not a weapon (0 pistol, 1 shotgun, 2 sniper, 3 rocket)";
        return nullptr;
    }
    return new WeaponComponent(static_cast<std::uint8_t>(key), static_cast<int>(weapon));
}

Component* WeaponComponent::Clone() const {
    auto* copy = new WeaponComponent(inputKey, currentWeapon);
    // Only the base parts are copied here; the clocks and the weapon list stay at their defaults.
    static_cast<MsgBase&>(*copy) = static_cast<const MsgBase&>(*this);
    copy->type = type;
    copy->owner = owner;
    return copy;
}

}  // namespace TovaskEngine
