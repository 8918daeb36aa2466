/*
 * Holds the trade routes the player owns as route id to level, and picks new temporary ones. A
 * first load seeds the fixed routes from the table. TemporaryCandidates combines the table, the
 * trade centre's level and the routes held, and both CanAddTEMRoute and GetATEMRoute rest on it,
 * so they agree as long as none of these changes between the calls. GetATEMRoute only picks an id;
 * the route is owned after AddTradeRoute.
 */
#include "state/TradeRoutesModule.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "tables/TradeRoutesData.h"

namespace KoroGame {

void TradeRoutesModule::LoadMessage() {
    if (!Account().HasKey(save)) {
        for (int id :
             TradeRoutesData::Where([](const TradeRoutesData& r) { return r.TradeType.Value() == kFixed; }))
            AddTradeRoute(id);
        // Writes the save even if the table lists no fixed route; the load below then reads back
        // what was stored.
        SaveMessage();
    }
    LoadStructValue(save, dic);
}

void TradeRoutesModule::SaveMessage() {
    SaveStructValue(save, dic);
}

void TradeRoutesModule::AddTradeRoute(int tradeID) {
    if (dic.Contains(tradeID)) return;
    if (!TradeRoutesData::GetData(tradeID)) {
        engine::Log::Error("AddTradeRoute: " + std::to_string(tradeID) +
                           " has no TradeRoutesData row; no route added");
        return;
    }
    // A new route starts at level 1; a route already held has returned above and keeps its level.
    dic.Add(tradeID, 1);
    SaveMessage();
}

void TradeRoutesModule::RemoveTradeRoute(int tradeID) {
    dic.Remove(tradeID);
    engine::Log::Info("移除贸易路线" + MyTool::GetItemName(tradeID));
    SaveMessage();
}

void TradeRoutesModule::UpgradeTradeRoute(int tradeID) {
    if (const std::int32_t* level = dic.Find(tradeID)) {
        const std::int32_t next = *level + 1;
        dic.Set(tradeID, next);
        engine::Log::Info("贸易路线" + MyTool::GetItemName(tradeID) + "等级升级到" + std::to_string(next));
    } else {
        engine::Log::Info("当前未拥有贸易路线" + std::to_string(tradeID));
    }
    SaveMessage();
}

int TradeRoutesModule::GetTradeRouteLevel(int key) const {
    const std::int32_t* level = dic.Find(key);
    // A route not held also reads as level 1, so this cannot tell whether the player owns it.
    return level ? *level : 1;
}

int TradeRoutesModule::GetTradeCenterLevel() {
    return SlotModule::Instance().GetSlotLevel(MyTool::GetbuildingID(BuildingData::BuildingEnum::tradeScene));
}

std::vector<int> TradeRoutesModule::TemporaryCandidates() const {
    const int centre = GetTradeCenterLevel();
    std::vector<int> ids = TradeRoutesData::Where([=](const TradeRoutesData& r) {
        // The level must match exactly: at centre level 3, a temporary route with LevelMax 2 or 4
        // is no candidate.
        return r.TradeType.Value() == kTemporary && r.LevelMax.Value() == centre;
    });
    std::erase_if(ids, [this](int id) { return dic.Contains(id); });
    return ids;
}

bool TradeRoutesModule::CanAddTEMRoute() const {
    return !TemporaryCandidates().empty();
}

int TradeRoutesModule::GetATEMRoute() const {
    const std::vector<int> ids = TemporaryCandidates();
    if (ids.empty()) {
        engine::Log::Warning("GetATEMRoute: no temporary trade route can be found at trade centre level " +
                             std::to_string(GetTradeCenterLevel()));
        // 0 stands for no route, so callers must check for it before adding the result.
        return 0;
    }
    // The bound passed is the list's size, so the index relies on Range leaving out its upper end.
    return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

std::vector<int> TradeRoutesModule::OwnedOfType(int tradeType) const {
    std::vector<int> ids;
    for (const auto& [id, level] : dic) {
        auto row = TradeRoutesData::GetData(id);
        // A held id without a table row has no known type and is left out of both lists.
        if (row && row->TradeType.Value() == tradeType) ids.push_back(id);
    }
    return ids;
}

std::vector<int> TradeRoutesModule::FindAllFixedTradeRoute() const {
    return OwnedOfType(kFixed);
}

std::vector<int> TradeRoutesModule::FindAllTemporaryTradeRoute() const {
    return OwnedOfType(kTemporary);
}

}  // namespace KoroGame
