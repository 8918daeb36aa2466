#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "state/StateModule.h"

namespace KoroGame {

// The coffee the player holds: CoffeeData id to count, in the public dictionary `dic` (read
// freely; change it only through the operations). Saved whole under "COFFEEDIC"
// (Dictionary<int, int>) after every change. Not marked in the handbook.
//
// Counts have no upper cap; a sum that would pass the int range stops at its top with a
// warning. A negative amount and an id without a CoffeeData row are refused with a log and
// change nothing.
class CoffeeModule : public DicModule<CoffeeModule, std::int32_t, std::int32_t> {
  public:
    static constexpr std::string_view save = "COFFEEDIC";

    // A missing id enters with `count`, a held one grows by it; saves.
    void AddCoffee(int coffeeID, int count);
    // A held id is lowered by `count`, also below 0, and leaves the stock at 0 or less; an id
    // not held is left alone. Saves in every case.
    void ReduceCoffee(int coffeeID, int count);
    // The count held; 0 for an id not held.
    int GetCoffeeCount(int coffeeID) const;

    // The coffees held, ordered by MyTool::SortItems.
    std::vector<int> GetAllCoffee() const;
    // The CoffeeData ids whose Level is at most `level`, in table key order.
    std::vector<int> FindAllCoffeeDataUnderLevel(int level) const;

    // Empties the stock in memory only, without saving; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

  private:
    static constexpr Stock::ReduceRule kReduceRule = Stock::ReduceRules::kPastZero;
};

}  // namespace KoroGame
