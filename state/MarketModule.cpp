/*
 * Stocks the merchants and carries out trades with them. A refresh empties the market, draws
 * random sale and wanted lines for each merchant unlocked at the market level, and records the
 * time from which the wait for the next refresh is counted. Buying and selling share one routine
 * that makes all its checks before it moves coins or items, and then shortens the merchant's line.
 * The merchants' stock lives in one map that is saved after each change, while the refresh date is
 * stored under a key of its own.
 */
#include "state/MarketModule.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/DataTools.h"
#include "framework/SaveStore.h"
#include "state/CoffeeModule.h"
#include "state/DataModule.h"
#include "state/DecorationModule.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PlayerText.h"
#include "state/WeaponDrawingModule.h"
#include "state/WeaponModule.h"
#include "tables/MarketData.h"
#include "tables/NumValueData.h"

namespace KoroGame {

namespace {

using Ids = std::vector<int>;

// The item ids a merchant may sell and may want.
struct Pools {
    Ids sale;
    Ids wanted;
};

Ids Join(Ids first, const Ids& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// The level limits the items and also opens whole kinds: a farm merchant at level 2 wants crops
// only, and from level 3 fruit too; a fish merchant wants saltwater fish from level 2.
Pools PoolsOf(MarketData::MarketEnum type, int level) {
    const ItemsModule& items = ItemsModule::Instance();
    auto of = [&items, level](std::string_view kind) {
        return items.FindAllItemsDataUnderLevel_ItemType(kind, level);
    };
    using Kind = MarketData::MarketEnum;
    switch (type) {
        case Kind::Farm: {
            Ids wanted = of(ItemsModule::itemType_Crop);
            if (level >= 3) wanted = Join(std::move(wanted), of(ItemsModule::itemType_Fruit));
            return {of(ItemsModule::itemType_Seed), std::move(wanted)};
        }
        case Kind::Fish: {
            Ids wanted = of(ItemsModule::itemType_FreshwaterFish);
            if (level >= 2) wanted = Join(std::move(wanted), of(ItemsModule::itemType_SaltwaterFish));
            return {of(ItemsModule::itemType_Fry), std::move(wanted)};
        }
        case Kind::WoodOre: {
            // One list serves both sides, but each side draws from its own copy, so the same item
            // can be on sale and wanted at once.
            Ids both = Join(of(ItemsModule::itemType_Wood), of(ItemsModule::itemType_Ore));
            return {both, both};
        }
        case Kind::WeaponDrawing:
            return {WeaponDrawingModule::Instance().FindAllWeaponDrawingDataUnderLevel(level),
                    WeaponModule::Instance().FindAllWeaponDataUnderLevel(level)};
        case Kind::Decoration: {
            Ids both = DecorationModule::Instance().FindAllDecorationDataUnderLevel(level);
            return {both, both};
        }
        case Kind::Coffee: {
            Ids both = CoffeeModule::Instance().FindAllCoffeeDataUnderLevel(level);
            return {both, both};
        }
        // Empty pools make MakeLines stop at once, so such a merchant is added with no lines on
        // either side.
        default:
            return {};
    }
}

// A line's price and whether it is the special (bargain or high) one.
struct Price {
    int price;
    bool special;
};

// Whether a draw from 0 to 1 falls into the top `percent` per cent.
bool Roll(int percent) {
    // With 20 per cent the draw must exceed 0.8. With 0 it would have to exceed 1, which cannot
    // happen.
    return engine::Random::Value01() > 1.0f - static_cast<float>(percent) / 100.0f;
}

// Limits a 64-bit result to the int range, so that an extreme table value or count cannot wrap
// around.
int ClampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// `lines` lines of different items drawn from the pool, each of `baseCount` less `reduce` per
// item level above 1; the pool running out ends the side early.
template <typename PriceRule>
std::vector<CargoSeri> MakeLines(Ids pool, int lines, int baseCount, int reduce, PriceRule price) {
    std::vector<CargoSeri> out;
    for (int n = 0; n < lines; ++n) {
        if (pool.empty()) {
            engine::Log::Info("超出范围");
            break;
        }
        // The upper bound is exclusive, as the direct indexing below needs: a pool of 5 gives 0 to
        // 4.
        const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
        const int id = pool[static_cast<std::size_t>(index)];
        // Taken out so that the next draw cannot pick it again. The pool was passed by value, so
        // the caller's list is untouched.
        pool.erase(pool.begin() + index);
        // A base of 10 with a reduction of 2 gives 10 items at level 1 and 10 - 2 * 2 = 6 at level
        // 3.
        const int count = ClampToInt(static_cast<std::int64_t>(baseCount) -
                                     static_cast<std::int64_t>(reduce) * (MyTool::GetItemLevel(id) - 1));
        const Price p = price(id);
        out.emplace_back(id, count, p.price, p.special);
    }
    return out;
}

bool HasEntry(const XintArray& list, int index) {
    // The negative test comes first because the cast would turn -1, the index for market level 0,
    // into a huge number.
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

int NumValue(NumValueData::NumValueEnum which) {
    auto row = NumValueData::GetData(which);
    // A missing row counts as 0; for the update time this means that no wait is left.
    return row ? row->Value.Value() : 0;
}

using playertext::Tr;

void Refuse(std::string_view who, int merchantID, int cargoID, int count, const std::string& why) {
    engine::Log::Warning(std::string(who) + ": trade of " + std::to_string(count) + " of item " +
                         std::to_string(cargoID) + " with merchant " + std::to_string(merchantID) +
                         " refused: " + why);
}

}  // namespace

void MarketModule::LoadMessage() {
    if (!Account().HasKey(save)) {
        // Without an entry a level 1 market is built and stored first, so the load below finds
        // something to read. UpdateMarket also stores the date that is read last.
        UpdateMarket(1);
        SaveMessage();
    }
    Account().TryLoadStruct(save, dic);
    date_ = LoadDateValue(dateSave);
}

void MarketModule::SaveDate() {
    // Keeps the date in memory equal to the stored one, so GetNextTime need not read storage.
    date_ = SaveDateValue(dateSave);
}

int MarketModule::GetNextTime() const {
    // Without a date the refresh is due at once.
    if (!date_) return 0;
    const std::int64_t ticks = engine::Clock::Now().ticks - date_->ticks;
    // The absolute difference is used, so a clock set back by 200 seconds counts as 200 seconds
    // passed. With an update time of 600, that leaves 400; from 600 seconds on, the result stays
    // at 0.
    const std::int64_t passed = (ticks < 0 ? -ticks : ticks) / engine::DateTime::kTicksPerSecond;
    return static_cast<int>(
        std::max<std::int64_t>(0, NumValue(NumValueData::NumValueEnum::MarketUpdateTime) - passed));
}

void MarketModule::UpdateMarket(int marketLevel) {
    // The old stock must go first, because AddMarket leaves a merchant that is already in the map
    // as it is.
    RemoveAllMarket();
    SetMarket(marketLevel);
    SaveDate();
}

void MarketModule::RemoveAllMarket() {
    dic.Clear();
    // Stores the empty market, so a refresh that then adds no merchant does not leave the old
    // stock in storage.
    SaveMessage();
}

void MarketModule::SetMarket(int marketLevel) {
    // Takes in the merchants of lower levels too: market level 3 stocks those unlocked at 1, 2 or
    // 3.
    for (int id :
         MarketData::Where([=](const MarketData& r) { return r.UnlockLevel.Value() <= marketLevel; }))
        AddMarket(id, marketLevel);
}

void MarketModule::AddMarket(int key, int marketLevel) {
    // An existing merchant keeps its stock, so calling this twice does not draw new goods.
    if (dic.Contains(key)) {
        engine::Log::Info("已存在商人ID" + std::to_string(key));
        SaveMessage();
        return;
    }
    auto row = MarketData::GetData(key);
    if (!row) return;
    // Levels count from 1 and the lists from 0, so market level 1 reads the first entry.
    const int i = marketLevel - 1;
    // All four lists are tested before anything is drawn, so a merchant is never added with one
    // side missing its values, and the indexing below stays in range.
    if (!HasEntry(row->CargoTypeCount_Sell, i) || !HasEntry(row->CargoCount_Sell, i) ||
        !HasEntry(row->CargoTypeCount_Wanted, i) || !HasEntry(row->CargoCount_Wanted, i)) {
        engine::Log::Error("MarketModule.AddMarket: MarketData " + std::to_string(key) +
                           " has no values for market level " + std::to_string(marketLevel) +
                           "; the merchant gets no stock");
        return;
    }
    const std::size_t at = static_cast<std::size_t>(i);
    Pools pools = PoolsOf(row->MarketType, marketLevel);

    const int lowRate = row->LowPriceCargoRate.Value();
    // An addition of 20 gives a factor of 0.8, so a bargain on an item priced 50 costs 40.
    const float lowFactor = 1.0f - static_cast<float>(row->LowPriceCargoAddition.Value()) / 100.0f;
    std::vector<CargoSeri> sale = MakeLines(
        std::move(pools.sale), row->CargoTypeCount_Sell[at].Value(), row->CargoCount_Sell[at].Value(),
        row->LevelCountReduce_Sell.Value(), [&](int id) {
            const int price = MyTool::GetItemPrice(id);
            // Rolled anew for each line, so one merchant can hold bargains and full prices side by
            // side.
            if (Roll(lowRate))
                return Price{MyTool::ToIntMidpointRounding(lowFactor * static_cast<float>(price)), true};
            return Price{price, false};
        });

    const int highRate = row->HighPriceCargoRate.Value();
    const float highFactor = 1.0f + static_cast<float>(row->HighPriceCargoAddition.Value()) / 100.0f;
    // Unlike the sale side, the ordinary price is scaled too. With a default of 80 and a high
    // addition of 50, an item priced 50 is bought from the player for 40, or for 75 when the high
    // roll succeeds.
    const float defaultFactor = static_cast<float>(row->DefaultWantedPrice.Value()) / 100.0f;
    std::vector<CargoSeri> wanted = MakeLines(
        std::move(pools.wanted), row->CargoTypeCount_Wanted[at].Value(), row->CargoCount_Wanted[at].Value(),
        row->LevelCountReduce_Wanted.Value(), [&](int id) {
            const bool high = Roll(highRate);
            const float factor = high ? highFactor : defaultFactor;
            return Price{MyTool::ToIntMidpointRounding(factor * static_cast<float>(MyTool::GetItemPrice(id))),
                         high};
        });

    // Added only once both sides are complete, then saved, so storage is written once for each
    // merchant added.
    dic.Add(key, MarketSeri(std::move(sale), std::move(wanted)));
    SaveMessage();
}

void MarketModule::ReduceLine(MarketSeri& stock, int cargoID, int count, bool forSale) {
    std::vector<CargoSeri>& side = stock.Side(forSale);
    auto line = std::find_if(side.begin(), side.end(),
                             [cargoID](const CargoSeri& c) { return c.cargoID == cargoID; });
    // A line that is already gone is not an error; the stock stays as it is.
    if (line == side.end()) return;
    line->count = ClampToInt(static_cast<std::int64_t>(line->count) - count);
    // A line of 5 reduced by 3 stays with 2; reduced by 5 it is removed, so a later trade finds no
    // such line. The iterator is invalid after the erase.
    if (line->count < 1) side.erase(line);
}

void MarketModule::ReduceMarketCargo(int tradesmanID, int cargoID, int count, bool forSale) {
    // Subtracting a negative count would add to the stock.
    if (count < 0) {
        engine::Log::Error("MarketModule.ReduceMarketCargo: refused a negative count " +
                           std::to_string(count));
        return;
    }
    MarketSeri* stock = dic.Find(tradesmanID);
    if (!stock) {
        engine::Log::Warning("MarketModule.ReduceMarketCargo: merchant " + std::to_string(tradesmanID) +
                             " has no stock");
        return;
    }
    ReduceLine(*stock, cargoID, count, forSale);
    SaveMessage();
}

bool MarketModule::BuyCargo(int marketID, int cargoID, int count) {
    // A merchant without stock gives a null pointer here, which Trade refuses. The flag true picks
    // the sale side, and the callback must name the same side, or the wrong line would shrink.
    return Trade("MarketModule.BuyCargo", marketID, dic.Find(marketID), cargoID, count, true,
                 [&] { ReduceMarketCargo(marketID, cargoID, count, true); });
}

bool MarketModule::SellCargo(int marketID, int cargoID, int count) {
    return Trade("MarketModule.SellCargo", marketID, dic.Find(marketID), cargoID, count, false,
                 [&] { ReduceMarketCargo(marketID, cargoID, count, false); });
}

// Each refusal returns before the first change, so a failed trade leaves coins, items and stock as
// they were. The stock and the way to reduce it both come from the caller, so this routine does
// not depend on where the stock is kept.
bool MarketModule::Trade(std::string_view who, int merchantID, const MarketSeri* stock, int cargoID,
                         int count, bool buy, const std::function<void()>& reduceLine) {
    if (!stock) {
        Refuse(who, merchantID, cargoID, count, "the merchant has no stock");
        return false;
    }
    // Must precede the comparison with the line, which zero or a negative count would pass.
    if (count < 1) {
        Refuse(who, merchantID, cargoID, count, "the count is below 1");
        return false;
    }
    const std::vector<CargoSeri>& side = stock->Side(buy);
    auto line = std::find_if(side.begin(), side.end(),
                             [cargoID](const CargoSeri& c) { return c.cargoID == cargoID; });
    if (line == side.end()) {
        Refuse(who, merchantID, cargoID, count, buy ? "no such line on sale" : "no such line wanted");
        return false;
    }
    if (count > line->count) {
        Refuse(who, merchantID, cargoID, count, "beyond the line's " + std::to_string(line->count));
        return false;
    }
    // Multiplied in 64 bits so that the range test sees the true product: 100000 items at 30000
    // make 3000000000, above the int limit of 2147483647, and are refused.
    const std::int64_t price = static_cast<std::int64_t>(count) * line->price;
    if (price < 0 || price > std::numeric_limits<int>::max()) {
        Refuse(who, merchantID, cargoID, count, "the price " + std::to_string(price) + " is out of range");
        return false;
    }
    const int coins = static_cast<int>(price);
    ItemsModule& items = ItemsModule::Instance();
    if (buy) {
        // Tested before the coins are taken; otherwise the player would pay for an item that
        // nothing stores.
        if (!MyTool::CanGrantItem(cargoID)) {
            Refuse(who, merchantID, cargoID, count, "nothing receives the item");
            return false;
        }
        if (items.GetItemsCount(ItemsModule::coinID) < coins) {
            Refuse(who, merchantID, cargoID, count,
                   "the player has fewer than " + std::to_string(coins) + " coins");
            // Only a shortage on the player's side is shown on screen; the other refusals go to
            // the log alone.
            MyTool::ShowMessage(Tr("金币不足"));
            return false;
        }
        items.ReduceItems(ItemsModule::coinID, coins);
        MyTool::AddOneItem(cargoID, count);
        // Comes last because it may erase the line that `line` refers to; nothing may read `line`
        // after this.
        reduceLine();
        return true;
    }
    if (!MyTool::HasItemStock(cargoID) || MyTool::GetItemCount(cargoID) < count) {
        Refuse(who, merchantID, cargoID, count, "the player holds fewer");
        MyTool::ShowMessage(Tr("物品不足"));
        return false;
    }
    MyTool::ReduceItem(cargoID, count);
    MyTool::AddOneItem(ItemsModule::coinID, coins);
    reduceLine();
    // Counts items, not trades: selling 5 at once adds 5. Purchases are not counted.
    DataModule::Instance().AddDataCount(DataType::marketSellCount, count);
    return true;
}

}  // namespace KoroGame
