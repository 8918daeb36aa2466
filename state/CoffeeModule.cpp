#include "state/CoffeeModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "state/MyTool.h"
#include "tables/CoffeeData.h"

namespace KoroGame {

void CoffeeModule::AddCoffee(int coffeeID, int count) {
    if (count < 0) {
        engine::Log::Error("CoffeeModule.AddCoffee: refused a negative amount " + std::to_string(count) +
                           " of " + std::to_string(coffeeID));
        return;
    }
    if (!CoffeeData::GetData(coffeeID)) {
        engine::Log::Error("CoffeeModule.AddCoffee: refused " + std::to_string(coffeeID) +
                           ", which is no coffee");
        return;
    }
    if (const std::int32_t* held = dic.Find(coffeeID)) {
        dic.Set(coffeeID, CappedSum(*held, count, "CoffeeModule.AddCoffee: " + std::to_string(coffeeID)));
    } else {
        dic.Add(coffeeID, count);
    }
    SaveMessage();
}

void CoffeeModule::ReduceCoffee(int coffeeID, int count) {
    if (count < 0) {
        engine::Log::Error("CoffeeModule.ReduceCoffee: refused a negative amount " + std::to_string(count) +
                           " of " + std::to_string(coffeeID));
        return;
    }
    if (const std::int32_t* held = dic.Find(coffeeID)) {
        // A loaded stock may hold any count, so the difference is taken wide and kept inside
        // the int range.
        const std::int64_t left = std::max<std::int64_t>(static_cast<std::int64_t>(*held) - count,
                                                         std::numeric_limits<std::int32_t>::min());
        dic.Set(coffeeID, static_cast<std::int32_t>(left));
        if (left <= 0) dic.Remove(coffeeID);
    }
    SaveMessage();
}

int CoffeeModule::GetCoffeeCount(int coffeeID) const {
    const std::int32_t* held = dic.Find(coffeeID);
    return held ? *held : 0;
}

std::vector<int> CoffeeModule::GetAllCoffee() const {
    return MyTool::SortItems(dic.Keys());
}

std::vector<int> CoffeeModule::FindAllCoffeeDataUnderLevel(int level) const {
    std::vector<int> ids;
    for (int key : CoffeeData::GetKeys()) {
        auto row = CoffeeData::GetData(key);
        if (row && row->Level.Value() <= level) ids.push_back(key);
    }
    return ids;
}

}  // namespace KoroGame
