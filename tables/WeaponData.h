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
