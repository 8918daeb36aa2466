#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/OrderedDict.h"
#include "state/StateModule.h"

namespace KoroGame {

// The trade routes the player owns and the level of each: TradeRoutesData id (the trade-route
// item block, 16000 to 16999) to level, saved under "TRADEROUTESDIC" after every change.
//
// Fixed routes (TradeType 0) are all given to a new player at level 1 and stay owned; their
// level is raised by the route panel. Temporary routes (TradeType 1) come from exploration
// rewards, drawn among the routes found at the trade centre's level, and are used up by the
// trade run that starts on them.
class TradeRoutesModule : public StateModule<TradeRoutesModule> {
  public:
    static constexpr std::string_view save = "TRADEROUTESDIC";

    // A first load (no saved key) gives every fixed route of the table, in key order, then
    // loads; a saved key is loaded as it is, so fixed routes added to a later table are not
    // given to an existing player.
    void LoadMessage();
    void SaveMessage();

    // Adds the route at level 1 and saves; a route owned already keeps its level (no save). An
    // id without a TradeRoutesData row is refused with an error log.
    void AddTradeRoute(int tradeID);
    // Removes the route when owned, logs "移除贸易路线<name>" and saves in either case.
    void RemoveTradeRoute(int tradeID);
    // Raises an owned route by one level (no upper bound here; the panel keeps it at the trade
    // centre's level). A route not owned logs "当前未拥有贸易路线<id>" and changes nothing. Saves
    // in either case.
    void UpgradeTradeRoute(int tradeID);
    // The route's level; 1 for a route not owned.
    int GetTradeRouteLevel(int key) const;
    // The slot level of the trade centre building, 0 while it is not unlocked.
    static int GetTradeCenterLevel();

    // Whether some temporary route can be found: not owned, with LevelMax equal to the trade
    // centre's level.
    bool CanAddTEMRoute() const;
    // One of those routes, each equally likely. Callers ask CanAddTEMRoute first; without a
    // candidate it logs a warning and gives 0.
    int GetATEMRoute() const;

    // Owned fixed routes, owned temporary routes, in dictionary order.
    std::vector<int> FindAllFixedTradeRoute() const;
    std::vector<int> FindAllTemporaryTradeRoute() const;
    bool HaveKey(int key) const { return dic.Contains(key); }
    // Empties the routes in memory only; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

    static constexpr int kFixed = 0;
    static constexpr int kTemporary = 1;

  private:
    // Temporary routes that may be found now, in table key order.
    std::vector<int> TemporaryCandidates() const;
    std::vector<int> OwnedOfType(int tradeType) const;

    engine::OrderedDict<std::int32_t, std::int32_t> dic;
};

}  // namespace KoroGame
