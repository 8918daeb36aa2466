/*
 * Keeps the coffee stock: changes pass a check for negative amounts, go through the shared Stock
 * helpers and end in a save of the whole dictionary. The queries read that dictionary or the
 * CoffeeData table and change nothing.
 */
#include "state/CoffeeModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "state/MyTool.h"
#include "tables/CoffeeData.h"

namespace KoroGame {

void CoffeeModule::AddCoffee(int coffeeID, int count) {
    if (Stock::RefusedNegative(count, "CoffeeModule.AddCoffee", "", coffeeID)) return;
    if (!CoffeeData::GetData(coffeeID)) {
        engine::Log::Error("CoffeeModule.AddCoffee: refused " + std::to_string(coffeeID) +
                           ", which is no coffee");
        return;
    }
    Stock::Add(dic, coffeeID, count, "CoffeeModule.AddCoffee: ");
    SaveMessage();
}

void CoffeeModule::ReduceCoffee(int coffeeID, int count) {
    if (Stock::RefusedNegative(count, "CoffeeModule.ReduceCoffee", "", coffeeID)) return;
    // The result of the rule decides about saving, not this method. Under kPastZero, taking 5 from
    // a held 3 removes the entry.
    if (Stock::Reduce(dic, coffeeID, count, kReduceRule).save) SaveMessage();
}

int CoffeeModule::GetCoffeeCount(int coffeeID) const {
    return Stock::Count(dic, coffeeID);
}

std::vector<int> CoffeeModule::GetAllCoffee() const {
    return MyTool::SortItems(dic.Keys());
}

std::vector<int> CoffeeModule::FindAllCoffeeDataUnderLevel(int level) const {
    return CoffeeData::Where([=](const CoffeeData& r) { return r.Level.Value() <= level; });
}

}  // namespace KoroGame
