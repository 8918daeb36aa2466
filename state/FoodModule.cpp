/*
 * Keeps two stocks and a coin total and writes all three together through SaveMessage. The `sell`
 * flag picks the stock through Stock(sell), and Stock(!sell) is the other one. AddFood and
 * ReduceFood leave the arithmetic to the shared Stock helpers, while moves and takings use Grow.
 * Adding also marks the handbook and, for the kept stock, reports to the collect tasks; moving
 * does neither.
 */
#include "state/FoodModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "state/HandBookModule.h"
#include "state/MyTool.h"
#include "state/TaskModule.h"
#include "tables/FoodData.h"

namespace KoroGame {

namespace {

const char* StockName(bool sell) {
    return sell ? "on-sale stock" : "kept stock";
}

// `held` plus `count`, stopped at an end of the int range (with a warning) instead of passing it.
std::int32_t Grow(std::int32_t held, std::int64_t count, const std::string& what) {
    constexpr std::int64_t kTop = std::numeric_limits<std::int32_t>::max();
    constexpr std::int64_t kBottom = std::numeric_limits<std::int32_t>::min();
    // Summed in 64 bits so that an overflow shows before narrowing: 2147483000 plus 1000 gives
    // 2147484000, past the top, so the result is 2147483647.
    const std::int64_t total = static_cast<std::int64_t>(held) + count;
    if (total >= kBottom && total <= kTop) return static_cast<std::int32_t>(total);
    const std::int64_t end = total > kTop ? kTop : kBottom;
    engine::Log::Warning("FoodModule: " + what + " stops at " + std::to_string(end));
    return static_cast<std::int32_t>(end);
}

}  // namespace

void FoodModule::LoadMessage() {
    // SaveMessage writes all three entries from memory, so it runs before the reads and only when
    // the first entry is missing; otherwise it would overwrite the stored stocks.
    if (!Account().HasKey(save)) SaveMessage();
    Account().TryLoadStruct(save, dic);
    Account().TryLoadStruct(save2, dic2);
    sellMoney = Account().LoadInt(save3);
}

void FoodModule::SaveMessage() {
    SaveStructValue(save, dic);
    SaveStructValue(save2, dic2);
    SaveIntValue(save3, sellMoney);
}

void FoodModule::AddFood(int foodID, int count, bool sell) {
    if (Stock::RefusedNegative(count, "FoodModule.AddFood", "dish ", foodID)) return;
    if (!FoodData::GetData(foodID)) {
        engine::Log::Error("FoodModule.AddFood: refused " + std::to_string(foodID) + ", which is no dish");
        return;
    }
    // Both refusals come before this point, so a refused call leaves stock, handbook and store
    // alone.
    Dic& stock = Stock(sell);
    Stock::Add(stock, foodID, count, "FoodModule: dish ");
    HandBookModule::Instance().AddHandBook(foodID);
    SaveMessage();
    // Dishes are not announced by the collect notice; a dish gained into the kept stock counts
    // for the collect tasks here (a move into the stock on sale gains nothing).
    if (!sell) TaskModule::Instance().AddCollect(TaskType::collectFood, foodID, count);
}

void FoodModule::ReduceFood(int foodID, int count, bool sell) {
    if (Stock::RefusedNegative(count, "FoodModule.ReduceFood", "dish ", foodID)) return;
    const Stock::Reduced reduced = Stock::Reduce(Stock(sell), foodID, count, kReduceRule);
    if (reduced.outcome == Stock::Outcome::notHeld)
        engine::Log::Warning("FoodModule.ReduceFood: dish " + std::to_string(foodID) + " is not in the " +
                             StockName(sell));
    // The write is decided apart from the log: too few held still saves, a dish not held does not.
    if (reduced.save) SaveMessage();
}

int FoodModule::FindFoodCount(int foodID, bool sell) const {
    return Stock::Count(Stock(sell), foodID);
}

void FoodModule::RemoveFoodAndAddToAnotherDic(int foodID, bool sell) {
    Dic& from = Stock(sell);
    Dic& to = Stock(!sell);
    if (const std::int32_t* held = from.Find(foodID)) {
        // Copied first, because `held` points into the entry that the next line removes.
        const std::int32_t count = *held;
        from.Remove(foodID);
        if (const std::int32_t* there = to.Find(foodID)) {
            // With 3 kept and 2 on sale, a call with `sell` false leaves no kept entry and 5 on
            // sale.
            to.Set(foodID, Grow(*there, count, "dish " + std::to_string(foodID)));
        } else {
            to.Add(foodID, count);
        }
    }
    SaveMessage();
}

void FoodModule::AddSellMoney(int foodID) {
    auto row = FoodData::GetData(foodID);
    if (!row) {
        engine::Log::Error("FoodModule.AddSellMoney: refused " + std::to_string(foodID) +
                           ", which is no dish");
        return;
    }
    // Only the takings change; lowering a stock takes a separate call to ReduceFood.
    sellMoney = Grow(sellMoney, row->Price.Value(), "the takings");
    SaveMessage();
}

void FoodModule::ClearSellMoney() {
    sellMoney = 0;
    SaveMessage();
}

std::vector<int> FoodModule::FindAllFood(bool sell) const {
    return MyTool::SortItems(Stock(sell).Keys());
}

std::vector<int> FoodModule::FindAllFoodsFromData() const {
    std::vector<int> known;
    std::vector<int> unknown;
    HandBookModule& handBook = HandBookModule::Instance();
    for (int key : FoodData::GetKeys())
        (handBook.HaveKey(key) ? known : unknown).push_back(key);
    // Each part is sorted on its own, so the known dishes stay in front whatever order SortItems
    // gives.
    std::vector<int> out = MyTool::SortItems(std::move(known));
    std::vector<int> rest = MyTool::SortItems(std::move(unknown));
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

std::vector<int> FoodModule::FindAllFoodByLevel(int level) const {
    return FoodData::Where([=](const FoodData& r) { return r.FoodLevel.Value() == level; });
}

}  // namespace KoroGame
