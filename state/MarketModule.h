#pragma once
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/DateTime.h"
#include "state/MarketSeri.h"
#include "state/StateModule.h"

namespace KoroGame {

// The market's merchants: one stock per MarketData row that the market level has unlocked,
// generated at random from the row's rules and kept until the next refresh; between refreshes
// it only shrinks as the player trades. MarketData id to MarketSeri, saved whole under
// "MARKETDIC" after every change; the moment of the last refresh is saved as ISO 8601 local
// text ("yyyy-MM-ddTHH:mm:ss") under "MARKETDATE".
//
// A merchant of market level L (index L - 1 of the row's per-level lists) sells
// CargoTypeCount_Sell lines and wants CargoTypeCount_Wanted lines, each of a different item
// drawn from the pools of its family (MarketType) up to level L. A sale line is a bargain with
// a chance of LowPriceCargoRate percent (LowPriceCargoAddition percent off), a wanted line a
// high bid with a chance of HighPriceCargoRate percent (HighPriceCargoAddition percent added,
// else DefaultWantedPrice percent of the price); prices are 32-bit float products rounded half
// away from zero.
//
// The trade itself (BuyCargo, SellCargo, shared with the travelling tradesmen through Trade) is
// checked whole before anything changes, so a refused trade leaves coins, goods and stock as
// they were.
class MarketModule : public DicModule<MarketModule, int, MarketSeri> {
  public:
    static constexpr std::string_view save = "MARKETDIC";
    static constexpr std::string_view dateSave = "MARKETDATE";

    // Loads the stocks and the refresh moment. A new player (no "MARKETDIC") gets a market
    // stocked for level 1, with a fresh "MARKETDATE". A refresh moment that is missing or
    // cannot be read (logged, its text kept under "MARKETDATE.unreadable") counts as long ago:
    // the next opening of the market refreshes it.
    void LoadMessage();

    // Seconds until the next refresh: MarketUpdateTime of NumValueData minus the whole seconds
    // between now and the last refresh (absolute, so a clock set back counts as time passed),
    // never below 0.
    int GetNextTime() const;
    // A refresh: every stock goes, the merchants unlocked at the level get new ones, and the
    // moment is saved.
    void UpdateMarket(int marketLevel);
    // Empties the market and saves.
    void RemoveAllMarket();
    // AddMarket for each MarketData id, in key order, whose UnlockLevel is at most the level.
    void SetMarket(int marketLevel);
    // Generates the merchant's stock for the market level and saves. A merchant that already
    // has one logs "已存在商人ID{0}" and saves; a merchant without a row, or without per-level
    // values for that level, is logged and nothing changes. A pool that runs out ends its side
    // early with "超出范围".
    void AddMarket(int key, int marketLevel);
    // The merchant's stock, or null. The pointer is valid until the next change of the module.
    const MarketSeri* GetMarketData(int id) const { return dic.Find(id); }
    // Takes `count` from the first line of the item on the merchant's sale side (forSale) or
    // wanted side; a line left below 1 is removed. Saves also when no line matched. A merchant
    // without a stock, or a negative count, is logged and nothing changes.
    void ReduceMarketCargo(int tradesmanID, int cargoID, int count, bool forSale);

    // The player buys `count` of the merchant's sale line of the item: pays count x price coins
    // (taken from the coin stock directly), receives the goods (MyTool::AddOneItem, which shows
    // the reward window) and the line shrinks. Refused with a warning and nothing changed: no
    // stock, no such line, a count below 1 or beyond the line, a kind nothing receives; with
    // too few coins the player also sees "金币不足".
    bool BuyCargo(int marketID, int cargoID, int count);
    // The player sells `count` of the item to the merchant's wanted line: gives the items,
    // receives count x price coins (shown in the reward window), the line shrinks and the sale
    // is counted (DataModule marketSellCount). Refused like BuyCargo; with too few items held
    // (or an item of a kind that keeps no count) the player also sees "物品不足".
    bool SellCargo(int marketID, int cargoID, int count);

    // One trade with a stock, for the market and the tradesmen: `who` names the caller in the
    // logs, `reduceLine` shrinks the line once everything else has changed.
    static bool Trade(std::string_view who, int merchantID, const MarketSeri* stock, int cargoID, int count,
                      bool buy, const std::function<void()>& reduceLine);
    // The line shrinking of ReduceMarketCargo on one stock.
    static void ReduceLine(MarketSeri& stock, int cargoID, int count, bool forSale);

    // Empties the stocks in memory only, without saving.
    void ClearAll() { dic.Clear(); }

  private:
    void SaveDate();

    // The last refresh; none when missing or unreadable.
    std::optional<engine::DateTime> date_;
};

}  // namespace KoroGame
