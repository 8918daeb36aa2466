#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"

// The kind of an item id. One id space holds everything that can be held, given, listed or
// rewarded, cut into blocks of 1000 ids by kind; tables::kItemIdBlocks lists the blocks. The values are
// numbered as declared, which is not the order of the id blocks (from id 11000 on the two
// differ): records that keep an ItemType (RewardSeri) keep this number.
enum class ItemType : std::int32_t {
    normal = 0,
    weapon = 1,
    weaponDrawing = 2,
    food = 3,
    pig = 4,
    animal = 5,
    fertilizerMonster = 6,
    book = 7,
    technology = 8,
    warTechnology = 9,
    task = 10,
    specialEvent = 11,
    skill = 12,
    enemy = 13,
    unknow = 14,
    speak = 15,
    king = 16,
    tradeRoute = 17,
    branchAdventure = 18,
    achievement = 19,
    fertilizerFodder = 20,
    inPurchasing = 21,
    tips = 22,
    building = 23,
    decoration = 24,
    coffee = 25,
};
NRBF_ENUM(ItemType, "ItemType");
