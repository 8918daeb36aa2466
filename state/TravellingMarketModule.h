#pragma once
#include <string_view>

#include "state/MarketSeri.h"
#include "state/StateModule.h"

namespace KoroGame {

// The travelling tradesmen's stocks: SpecialTradesmanData id to MarketSeri, saved whole under
// "SPMARKETDIC" after every change. A tradesman's stock is drawn anew from the SpecialCargoData
// rows of his id each time he arrives, at most 20 sale lines and 20 wanted lines; it only
// shrinks as the player trades, and stays readable after he leaves.
class SpecialMarketModule : public DicModule<SpecialMarketModule, int, MarketSeri> {
  public:
    static constexpr std::string_view save = "SPMARKETDIC";

    // The most lines a tradesman sells, and the most he wants.
    static constexpr int kMaxLines = 20;

    // Replaces the tradesman's stock with a new one and saves. His SpecialCargoData rows are
    // taken in key order: a row of CargoType 0 becomes a sale line and one of CargoType 1 a
    // wanted line, each while its side has room and its Probability roll succeeds (rows of
    // other types are never used). A line has the row's CargoCount; with a HighLowRate roll it
    // costs HighLowAddition per cent of CargoSellPrice (rounded half away from zero) and is
    // marked, else it costs CargoSellPrice.
    void AddTradesman(int specialTradesManID);
    // The tradesman's stock, or null. The pointer is valid until the next change of the module.
    const MarketSeri* GetTradesmanData(int id) const { return dic.Find(id); }
    // Takes `count` from the first line of the item on his sale side (forSale) or wanted side;
    // a line left below 1 is removed. Saves also when no line matched. A tradesman without a
    // stock, or a negative count, is logged and nothing changes.
    void ReduceTradesmanCargo(int specialTradesManID, int cargoID, int count, bool forSale);

    // Buying from and selling to the tradesman, with the rules of the market's trade
    // (MarketModule::BuyCargo and SellCargo).
    bool BuyCargo(int specialTradesManID, int cargoID, int count);
    bool SellCargo(int specialTradesManID, int cargoID, int count);

    // Empties the stocks in memory only, without saving.
    void ClearAll() { dic.Clear(); }
};

}  // namespace KoroGame
