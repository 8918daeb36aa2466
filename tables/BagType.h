#pragma once
#include <cstdint>

#include "tables/GameEnum.h"

// The kind of list the item bag shows (its page), numbered as declared. The bag is opened with
// one of these and, where the page needs one, a target id (a plot, slot, building or pig id).
// Each member's name is also the bag's title key in LanguageData.
#define SNOUT_BAG_TYPE_MEMBERS(X)  \
    X(seed, 0)                     \
    X(crop, 1)                     \
    X(freshwaterFry, 2)            \
    X(saltwaterFry, 3)             \
    X(fish, 4)                     \
    X(fishing, 5)                  \
    X(ore, 6)                      \
    X(wood, 7)                     \
    X(animal, 8)                   \
    X(fertilizerMonster, 9)        \
    X(seedTechnology_Make, 10)     \
    X(seedTechnology, 11)          \
    X(fryTechnology_Make, 12)      \
    X(fryTechnology, 13)           \
    X(removeFertilizerMonster, 14) \
    X(fertilizer, 15)              \
    X(fertilizerFodder, 16)        \
    X(treeSeed, 17)                \
    X(adventureExplore, 18)        \
    X(weaponDrawing, 19)           \
    X(food, 20)                    \
    X(weapon, 21)                  \
    X(weapon_Weapon, 22)           \
    X(weapon_Shield, 23)           \
    X(weapon_Tool, 24)             \
    X(allSeed, 25)                 \
    X(allFry, 26)                  \
    X(other, 27)                   \
    X(book, 28)                    \
    X(fodder, 29)                  \
    X(fodder_Make, 30)             \
    X(fertilizer_Make, 31)         \
    X(decoration11, 32)            \
    X(decoration12, 33)            \
    X(decoration21, 34)            \
    X(decoration22, 35)            \
    X(coffee, 36)                  \
    X(woodAndOre, 37)              \
    X(decoration, 38)              \
    X(animalAnd504, 39)            \
    X(all, 40)
SNOUT_GAME_ENUM(BagType, SNOUT_BAG_TYPE_MEMBERS)
