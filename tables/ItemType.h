#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"
#include "tables/GameEnum.h"

// The kind of an item id. One id space holds everything that can be held, given, listed or
// rewarded, cut into blocks of 1000 ids by kind; tables::kItemIdBlocks lists the blocks. The values are
// numbered as declared, which is not the order of the id blocks (from id 11000 on the two
// differ): records that keep an ItemType (RewardSeri) keep this number.
#define SNOUT_ITEM_TYPE_MEMBERS(X) \
    X(normal, 0)                   \
    X(weapon, 1)                   \
    X(weaponDrawing, 2)            \
    X(food, 3)                     \
    X(pig, 4)                      \
    X(animal, 5)                   \
    X(fertilizerMonster, 6)        \
    X(book, 7)                     \
    X(technology, 8)               \
    X(warTechnology, 9)            \
    X(task, 10)                    \
    X(specialEvent, 11)            \
    X(skill, 12)                   \
    X(enemy, 13)                   \
    X(unknow, 14)                  \
    X(speak, 15)                   \
    X(king, 16)                    \
    X(tradeRoute, 17)              \
    X(branchAdventure, 18)         \
    X(achievement, 19)             \
    X(fertilizerFodder, 20)        \
    X(inPurchasing, 21)            \
    X(tips, 22)                    \
    X(building, 23)                \
    X(decoration, 24)              \
    X(coffee, 25)
SNOUT_GAME_ENUM(ItemType, SNOUT_ITEM_TYPE_MEMBERS)
NRBF_ENUM(ItemType, "ItemType");
