#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/OrderedDict.h"
#include "state/StateModule.h"

namespace KoroGame {

// The fertilizer and fodder the player holds: FertilizerFodderData id to count; the row's Type
// tells fertilizer (0) from fodder (1). Saved whole under "FERTILIZERFODDERDIC"
// (Dictionary<int, int>) after every change. Not marked in the handbook.
//
// Counts have no upper cap; a sum that would pass the int range stops at its top with a
// warning. A negative amount and an id without a FertilizerFodderData row are refused with a
// log and change nothing.
class FertilizerFodderModule : public StateModule<FertilizerFodderModule> {
  public:
    static constexpr std::string_view save = "FERTILIZERFODDERDIC";

    static constexpr int kFertilizerType = 0;
    static constexpr int kFodderType = 1;

    void LoadMessage();
    void SaveMessage();

    // A missing id enters with `count`, a held one grows by it; saves.
    void Add(int id, int count);
    // Takes `count` when at least that many are held; an entry brought to exactly 0 leaves the
    // stock. Saves in every case, also when it refused for want of stock.
    void ReduceCount(int key, int count);
    // The count held; 0 for an id not held.
    int GetCount(int key) const;
    bool HaveKey(int key) const { return dic.Contains(key); }

    // The fertilizers / fodders held, ordered by MyTool::SortItems.
    std::vector<int> FindAllFertilizer() const { return FindHeld(kFertilizerType); }
    std::vector<int> FindAllFodder() const { return FindHeld(kFodderType); }
    // What the fertilizer / fodder factory can make at its level (a factory at level 1 counts
    // as level 2): the rows of the kind whose Level is not 1 and at most the factory's level,
    // ordered by MyTool::SortItems. Level-1 rows are never made in a factory.
    std::vector<int> FindAllFertilizer_Make() const;
    std::vector<int> FindAllFodder_Make() const;

    // Empties the stock in memory only, without saving; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

  private:
    static constexpr Stock::ReduceRule kReduceRule = Stock::ReduceRules::kEnoughOrSave;

    std::vector<int> FindHeld(int type) const;
    static std::vector<int> FindMakeable(int type, int factoryLevel);

    engine::OrderedDict<std::int32_t, std::int32_t> dic;
};

}  // namespace KoroGame
