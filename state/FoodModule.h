#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/OrderedDict.h"
#include "state/StateModule.h"

namespace KoroGame {

// The restaurant's dishes (FoodData ids) in two stocks, and its takings:
//   - kept in the bag (`sell` false): saved under "FOODDIC" (Dictionary<int, int>);
//   - put on sale in the restaurant (`sell` true): saved under "FOODDIC2" (Dictionary<int, int>);
//   - the takings not yet collected, in coins: a plain integer under "FOODDIC3".
// Every change writes all three. A dish obtained is marked in the handbook.
//
// Counts and takings have no upper cap; a sum that would pass the int range stops at its top
// with a warning. A negative amount and an id without a FoodData row are refused with a log and
// change nothing.
class FoodModule : public StateModule<FoodModule> {
  public:
    static constexpr std::string_view save = "FOODDIC";
    static constexpr std::string_view save2 = "FOODDIC2";
    static constexpr std::string_view save3 = "FOODDIC3";

    // Only a missing "FOODDIC" makes the defaults (both stocks empty, takings 0) be written
    // first; then both stocks and the takings are read.
    void LoadMessage();
    void SaveMessage();

    // A missing dish enters the chosen stock with `count`, a held one grows by it; marks the
    // handbook and saves.
    void AddFood(int foodID, int count, bool sell);
    // Lowers the chosen stock when it holds at least `count`, dropping an entry brought to 0 or
    // less; saves, also when it refused for want of stock. A dish not in the chosen stock is
    // refused with a log and nothing is saved.
    void ReduceFood(int foodID, int count, bool sell);
    // The count in the chosen stock; 0 for a dish not in it.
    int FindFoodCount(int foodID, bool sell) const;
    bool HaveKey(int key, bool sell) const { return Stock(sell).Contains(key); }

    // Moves the dish's whole count from the `sell` stock to the other one (the entry leaves the
    // first stock); saves in every case. Nothing moves when the dish is not in the first stock.
    // A dish already in the other stock gets the moved count added to it.
    void RemoveFoodAndAddToAnotherDic(int foodID, bool sell);

    // One dish sold: the takings grow by its FoodData Price; saves.
    void AddSellMoney(int foodID);
    int GetSellMoney() const { return sellMoney; }
    // The player collected the takings: back to 0; saves.
    void ClearSellMoney();

    // The dishes of the chosen stock, ordered by MyTool::SortItems.
    std::vector<int> FindAllFood(bool sell) const;
    // Every FoodData id: those in the handbook first, then the others, each part ordered by
    // MyTool::SortItems.
    std::vector<int> FindAllFoodsFromData() const;
    // The FoodData ids whose FoodLevel equals `level`, in table key order.
    std::vector<int> FindAllFoodByLevel(int level) const;

    // Empties the kept stock in memory only, without saving; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

  private:
    static constexpr Stock::ReduceRule kReduceRule = Stock::ReduceRules::kEnoughHeldOrSave;

    using Dic = engine::OrderedDict<std::int32_t, std::int32_t>;
    Dic& Stock(bool sell) { return sell ? dic2 : dic; }
    const Dic& Stock(bool sell) const { return sell ? dic2 : dic; }

    Dic dic;
    Dic dic2;
    std::int32_t sellMoney = 0;
};

}  // namespace KoroGame
