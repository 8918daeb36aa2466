/*
 * Draws a travelling tradesman's stock by chance from table rows and lets the player trade against
 * it. AddTradesman fills both sides of the stock and has to run before a trade can find one.
 * BuyCargo and SellCargo hand the stock to the trade code shared with the market, along with a
 * callback that shrinks the matching side and saves.
 */
#include "state/TravellingMarketModule.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "state/MarketModule.h"
#include "state/MyTool.h"
#include "tables/TravellingCargoData.h"

namespace KoroGame {

namespace {

// Sides are named from the tradesman's view: kSold rows are what the player can buy, kWanted rows
// what the player can sell to him.
constexpr int kSold = 0;
constexpr int kWanted = 1;

CargoSeri LineOf(const SpecialCargoData& row) {
    const int price = row.CargoSellPrice.Value();
    if (MyTool::RandomSucess_100(row.HighLowRate.Value())) {
        // HighLowAddition is a percentage of the price, not an amount on top: price 50 with 125
        // gives 62.5, stored as 63.
        const float special =
            static_cast<float>(row.HighLowAddition.Value()) / 100.0f * static_cast<float>(price);
        return CargoSeri(row.CargoID.Value(), row.CargoCount.Value(), MyTool::ToIntMidpointRounding(special),
                         true);
    }
    return CargoSeri(row.CargoID.Value(), row.CargoCount.Value(), price, false);
}

}  // namespace

void SpecialMarketModule::AddTradesman(int specialTradesManID) {
    dic.Remove(specialTradesManID);
    MarketSeri stock;
    for (int id : SpecialCargoData::GetKeys()) {
        auto row = SpecialCargoData::GetData(id);
        if (!row || row->TradesManID.Value() != specialTradesManID) continue;
        const int type = row->CargoType.Value();
        // The size test comes first, so a full side makes no further rolls. A row that passes is
        // rolled again in LineOf for its price.
        if (type == kSold && static_cast<int>(stock.cargoForSale.size()) < kMaxLines &&
            MyTool::RandomSucess_100(row->Probability.Value()))
            stock.cargoForSale.push_back(LineOf(*row));
        if (type == kWanted && static_cast<int>(stock.cargoWanted.size()) < kMaxLines &&
            MyTool::RandomSucess_100(row->Probability.Value()))
            stock.cargoWanted.push_back(LineOf(*row));
    }
    dic.Add(specialTradesManID, std::move(stock));
    SaveMessage();
}

void SpecialMarketModule::ReduceTradesmanCargo(int specialTradesManID, int cargoID, int count, bool forSale) {
    if (count < 0) {
        engine::Log::Error("SpecialMarketModule.ReduceTradesmanCargo: refused a negative count " +
                           std::to_string(count));
        return;
    }
    MarketSeri* stock = dic.Find(specialTradesManID);
    if (!stock) {
        engine::Log::Warning("SpecialMarketModule.ReduceTradesmanCargo: tradesman " +
                             std::to_string(specialTradesManID) + " has no stock");
        return;
    }
    MarketModule::ReduceLine(*stock, cargoID, count, forSale);
    SaveMessage();
}

bool SpecialMarketModule::BuyCargo(int specialTradesManID, int cargoID, int count) {
    // The callback captures the parameters by reference, so it may only run before this call
    // returns.
    return MarketModule::Trade("SpecialMarketModule.BuyCargo", specialTradesManID,
                               dic.Find(specialTradesManID), cargoID, count, true,
                               [&] { ReduceTradesmanCargo(specialTradesManID, cargoID, count, true); });
}

bool SpecialMarketModule::SellCargo(int specialTradesManID, int cargoID, int count) {
    return MarketModule::Trade("SpecialMarketModule.SellCargo", specialTradesManID,
                               dic.Find(specialTradesManID), cargoID, count, false,
                               [&] { ReduceTradesmanCargo(specialTradesManID, cargoID, count, false); });
}

}  // namespace KoroGame
