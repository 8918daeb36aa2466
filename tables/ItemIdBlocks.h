#pragma once
#include <string_view>

#include "tables/ItemType.h"

namespace tables {

// One block of the item id space: the ids from `first` to `end - 1` are of `kind`, and their
// rows are in `table`. `granted` says that a player-state module receives the kind as a reward
// (pigs are not: they join one by one through the pig operations); `counted` that the kind keeps
// a stock that can be read and taken from.
struct ItemIdBlock {
    int first;
    int end;
    ItemType kind;
    std::string_view table;
    bool granted;
    bool counted;
};

// The item id space: one id space holds everything that can be held, given, listed or rewarded,
// cut into blocks of 1000 ids by kind (decorations hold two). Ids below 0 count as plain items;
// ids from kFirstUnknownItemId on are of no kind. The game's item operations and the content
// validator both read this one list.
inline constexpr ItemIdBlock kItemIdBlocks[] = {
    {0, 1000, ItemType::normal, "ItemsData", true, true},
    {1000, 2000, ItemType::weapon, "WeaponData", true, true},
    {2000, 3000, ItemType::weaponDrawing, "WeapondrawingData", true, true},
    {3000, 4000, ItemType::food, "FoodData", true, true},
    {4000, 5000, ItemType::pig, "RoleData", false, false},
    {5000, 6000, ItemType::animal, "AnimalData", true, false},
    {6000, 7000, ItemType::fertilizerMonster, "FertilizerMonsterData", true, false},
    {7000, 8000, ItemType::book, "BookData", true, false},
    {8000, 9000, ItemType::technology, "TechnologyData", false, false},
    {9000, 10000, ItemType::warTechnology, "WarTechnologyData", false, false},
    {10000, 11000, ItemType::task, "TaskData", false, false},
    {11000, 12000, ItemType::skill, "SkillData", false, false},
    {12000, 13000, ItemType::specialEvent, "SpecialEventData", false, false},
    {13000, 14000, ItemType::speak, "SpeakData", false, false},
    {14000, 15000, ItemType::king, "KingData", false, false},
    {15000, 16000, ItemType::enemy, "EnemyData", false, false},
    {16000, 17000, ItemType::tradeRoute, "TradeRoutesData", true, false},
    {17000, 18000, ItemType::branchAdventure, "BranchAdventureData", false, false},
    {18000, 19000, ItemType::achievement, "AchievementData", false, false},
    {19000, 20000, ItemType::fertilizerFodder, "FertilizerFodderData", true, true},
    {20000, 21000, ItemType::inPurchasing, "InPurchasingData", false, false},
    {21000, 22000, ItemType::tips, "TipsData", false, false},
    {22000, 23000, ItemType::building, "BuildingData", false, false},
    {23000, 25000, ItemType::decoration, "DecorationData", true, true},
    {25000, 26000, ItemType::coffee, "CoffeeData", true, true},
};
inline constexpr int kFirstUnknownItemId = 26000;

// The block of the id; null from kFirstUnknownItemId on.
constexpr const ItemIdBlock* FindItemIdBlock(int id) {
    if (id < kItemIdBlocks[0].end) return &kItemIdBlocks[0];
    for (const ItemIdBlock& block : kItemIdBlocks)
        if (id >= block.first && id < block.end) return &block;
    return nullptr;
}

// The block whose rows are in `table`; null for a table outside the id space.
constexpr const ItemIdBlock* FindItemIdBlock(std::string_view table) {
    for (const ItemIdBlock& block : kItemIdBlocks)
        if (block.table == table) return &block;
    return nullptr;
}

}  // namespace tables
