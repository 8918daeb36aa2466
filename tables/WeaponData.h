#pragma once
#include "tables/TableSchema.h"

// One weapon (up to 1099), shield (1100 to 1199) or tool (from 1200).

#define SNOUT_WEAPONDATA_COLUMNS(X)                                            \
    X(int, WeaponID)             /* key */                                     \
    X(Xint, Level)               /* item level */                              \
    X(std::string, Name)         /* text key of the name */                    \
    X(Xint, WeaponType)          /* 1 weapon, 2 shield, 3 tool */              \
    X(Xint, AttackType)          /* 0 melee, 1 ranged */                       \
    X(Xint, Price)               /* the item's value */                        \
    X(std::string, Picture)      /* sprite path of the icon */                 \
    X(std::string, Model)        /* sprite path drawn on the pig in a fight */ \
    X(Xint, Power)               /* power while worn */                        \
    X(Xint, Intelligence)        /* intelligence while worn */                 \
    X(Xint, Diligent)            /* diligence while worn */                    \
    X(Xint, Luck)                /* luck while worn */                         \
    X(Xint, Prop)                /* not read */                                \
    X(Xint, SkillID)             /* SkillData id of the item's skill */        \
    X(Xint, SkillLevel)          /* level of that skill */                     \
    X(std::string, Introduction) /* text key of the description format */

class WeaponData {
    SNOUT_TABLE(WeaponData, int, SNOUT_WEAPONDATA_COLUMNS)
};

// The id ranges of the weapon block, which alone decide the slot a piece is worn in: weapons
// up to 1099, shields 1100 to 1199, rings (tools) from 1200. The bag's tool list starts one
// later, at 1201.
namespace WeaponIds {
inline constexpr int kFirstShield = 1100;
inline constexpr int kFirstRing = 1200;
inline constexpr int kFirstListedTool = 1201;

// The WeaponType that an id's range asks for: 1 weapon, 2 shield, 3 tool.
constexpr int SlotOf(int id) {
    return id < kFirstShield ? 1 : id < kFirstRing ? 2 : 3;
}
}  // namespace WeaponIds
