#pragma once
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/OrderedDict.h"
#include "state/StateModule.h"

class ItemsData;

namespace KoroGame {

// How many of each plain item the player owns: the four currencies (1 coin, 2 wood, 3 stone,
// 4 diamond) and every id of the plain-item block (below 1000). Other kinds are held by their
// own modules. Saved whole under "ITEMSDIC" (Dictionary<int, int>, id to count) after every
// change.
//
// An id is present from its first addition (also of 0) until a reduction brings it to exactly
// 0. An addition to an item of id 5 or above that is already held stops at 9999; the first
// addition and the currencies are not capped. Counts never go below 0 or beyond the int range:
// a negative amount is refused with an error log, and a currency that would pass the int range
// stops at its top with a warning.
//
// Notices: an addition broadcasts ADDITEMCOLLECT [id, amount asked for]; any change of a
// currency broadcasts UPDATETOPFENCETEXT, then CHECKRESOURCESGIFT (no arguments). The listeners
// run before the save and see the new count.
class ItemsModule : public StateModule<ItemsModule> {
  public:
    static constexpr std::string_view save = "ITEMSDIC";

    static constexpr int coinID = 1;
    static constexpr int woodID = 2;
    static constexpr int stoneID = 3;
    static constexpr int diamondID = 4;
    // The most an addition leaves of a held item of id 5 or above.
    static constexpr int kCountCap = 9999;

    // The kind words of ItemsData's Type column.
    static constexpr std::string_view itemType_Resources = "resources";
    static constexpr std::string_view itemType_Fertilizer = "fertilizer";
    static constexpr std::string_view itemType_Wood = "wood";
    static constexpr std::string_view itemType_Ore = "ore";
    static constexpr std::string_view itemType_Seed = "seed";
    static constexpr std::string_view itemType_Crop = "crop";
    static constexpr std::string_view itemType_Fruit = "fruit";
    static constexpr std::string_view itemType_Fry = "fry";
    static constexpr std::string_view itemType_FreshwaterFish = "freshwaterFish";
    static constexpr std::string_view itemType_SaltwaterFish = "saltwaterFish";
    static constexpr std::string_view itemType_Other = "other";

    void LoadMessage();
    void SaveMessage();

    // Adds `count` of item `key` (capped as above), broadcasts, marks the id in the handbook
    // and saves.
    void AddItems(int key, int count);
    // Takes `count` of item `key` when that many are held; a count brought to 0 removes the id.
    // A currency change broadcasts. Saves in every case, also when it refused for want of
    // stock (silently: the caller checks the stock before it charges).
    void ReduceItems(int key, int count);
    // The count held; 0 for an id not held.
    int GetItemsCount(int key) const;
    // Whether the id is present (also with a count of 0).
    bool IsHaveItems(int key) const;

    // Held ids of the kind (or of either kind) whose ItemsData level is 1 to 6, level 6 first,
    // each level in holding order. Held ids without a row are skipped.
    std::vector<int> FindAllItemsSortByLevel(std::string_view itemType) const;
    std::vector<int> FindAllItemsSortByLevel(std::string_view itemType, std::string_view itemType2) const;

    // ItemsData ids (held or not) in table key order: of the level; of the kind and the level;
    // of the kind with a level from 1 to `level`.
    std::vector<int> FindAllItemsDataByLevel(int level) const;
    std::vector<int> FindAllItemsDataByLevel_ItemType(std::string_view itemType, int level) const;
    std::vector<int> FindAllItemsDataUnderLevel_ItemType(std::string_view itemType, int level) const;
    // ItemsData ids of the kind (or of either kind) with a level other than 0: those in the
    // handbook first, then the others, each part ordered by MyTool::SortItems.
    std::vector<int> FindAllItemsFromData_ItemType(std::string_view itemType) const;
    std::vector<int> FindAllItemsFromData_ItemType(std::string_view itemType,
                                                   std::string_view itemType2) const;

    // Held ids by kind, in holding order: seeds of crops, seeds of fruit trees, fish of either
    // water, fry, fry of freshwater fish, fry of saltwater fish, ore, wood. A related item
    // (CorItemID) without a row counts as no match.
    std::vector<int> FindAllSeed() const;
    std::vector<int> FindAllTreeSeed() const;
    std::vector<int> FindAllFish() const;
    std::vector<int> FindAllFry() const;
    std::vector<int> FindAllFreshwaterFry() const;
    std::vector<int> FindAllSaltwaterFry() const;
    std::vector<int> FindAllOre() const;
    std::vector<int> FindAllWood() const;

    // Empties the counts and saves the empty dictionary (the tutorial reset).
    void ClearAll();

    static bool IsCurrency(int key) { return key >= coinID && key <= diamondID; }

  private:
    using RowTest = std::function<bool(const ItemsData&)>;
    // Held ids whose row passes the test, in holding order.
    std::vector<int> FindHeld(const RowTest& test) const;
    // Held ids whose row passes the test, by level 6 down to 1.
    std::vector<int> FindHeldByLevel(const RowTest& test) const;
    // ItemsData ids whose row passes the test, in key order.
    static std::vector<int> FindInData(const RowTest& test);
    std::vector<int> KnownFirst(const RowTest& test) const;
    void CurrencyChanged() const;

    engine::OrderedDict<std::int32_t, std::int32_t> dic;
};

}  // namespace KoroGame
