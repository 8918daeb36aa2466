#pragma once
#include <cstdint>

#include "engine/Component.h"

// The behaviour of a fighter on the fight field. This first version holds the fighter's attack
// kind, which pigs take from their weapon.
class FightPig : public engine::Component {
  public:
    // How a fighter strikes, numbered as the WeaponData AttackType column counts them.
    enum class AttackType : std::int32_t {
        normal = 0,  // melee
        remote = 1,  // ranged: its blows use the bow hit effects
    };

    AttackType attackType = AttackType::normal;

    // The attack kind of a pig fighter holding a weapon whose AttackType value is
    // `weaponAttackType`: 0 and 1 name a kind, any other value leaves `own`.
    static AttackType AttackTypeOfWeapon(int weaponAttackType, AttackType own) {
        if (weaponAttackType == static_cast<int>(AttackType::normal)) return AttackType::normal;
        if (weaponAttackType == static_cast<int>(AttackType::remote)) return AttackType::remote;
        return own;
    }
};
