#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/OrderedDict.h"
#include "state/StateModule.h"
#include "tables/DecorationData.h"

namespace KoroGame {

// The decorations the player holds and has not placed: DecorationData id to count. Saved whole
// under "DECORATIONDIC" (Dictionary<int, int>) after every change. Not marked in the handbook.
//
// Counts have no upper cap; a sum that would pass the int range stops at its top with a
// warning. A negative amount and an id without a DecorationData row are refused with a log and
// change nothing. The module has no ClearAll.
class DecorationModule : public StateModule<DecorationModule> {
  public:
    static constexpr std::string_view save = "DECORATIONDIC";

    void LoadMessage();
    void SaveMessage();

    // A missing id enters with `count`, a held one grows by it; saves.
    void AddDecoration(int id, int count);
    // Lowers the count; an entry brought to 0 or less leaves the stock; saves. An id not held,
    // or held fewer than `count` times, is refused without saving.
    void ReduceDecoration(int key, int count);
    // The count held; 0 for an id not held.
    int GetDecorationCount(int key) const;
    bool HaveKey(int key) const { return dic.Contains(key); }

    // The decorations of the kind with a count above 0, ordered by MyTool::SortItems. The walk
    // also cleans the stock: an id without a DecorationData row, and an entry of the kind with a
    // count of 0 or less, are dropped; entries of other kinds are kept whatever their count.
    // Saves in every case.
    std::vector<int> FindAllDecoration(DecorationData::DecorationEnum decorationEnum);
    // Every decoration with a count above 0, ordered by MyTool::SortItems; entries with a count
    // of 0 or less are dropped. Saves in every case.
    std::vector<int> FindAllDecoration();
    // The DecorationData ids whose Level is at most `level`, in table key order.
    std::vector<int> FindAllDecorationDataUnderLevel(int level) const;

  private:
    static constexpr Stock::ReduceRule kReduceRule = Stock::ReduceRules::kEnoughOrLeave;

    engine::OrderedDict<std::int32_t, std::int32_t> dic;
};

}  // namespace KoroGame
