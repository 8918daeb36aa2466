/*
 * Gives the research and trade tests their table rows and a logged-in player. The row makers fill
 * the columns those tests depend on, and a test writes its rows with WriteBlob over the empty
 * tables that SetUp leaves. The tests do this before their first call to a module.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "tables/BuildingData.h"
#include "tables/ItemsData.h"
#include "tables/LanguageData.h"
#include "tables/RootModule.h"
#include "tables/SlotData.h"
#include "tables/TechnologyData.h"
#include "tables/TradeRoutesData.h"
#include "tables/WarTechnologyData.h"
#include "tests/tables/TableTestSupport.h"

namespace snout::test {

// A life technology's Value counts in hundredths: 20 adds 0.2 to the effect named by target.
inline TechnologyData Tech(int id, bool high, int target, int level, int value) {
    TechnologyData row;
    row.TechnologyID = id;
    row.TechnologyName = "科技" + std::to_string(id);
    row.IsHighLevel = high;
    row.TargetTechnology = target;
    row.TechnologyLevel = level;
    row.Value = value;
    return row;
}

// Here a Value below 5 is added whole and one from 5 up in hundredths: 4 adds 4, 5 adds 0.05.
inline WarTechnologyData WarTech(int id, bool high, int target, int level, int value) {
    WarTechnologyData row;
    row.WarTechnologyID = id;
    row.TechnologyName = "战争科技" + std::to_string(id);
    row.IsHighLevel = high;
    row.TargetTechnology = target;
    row.TechnologyLevel = level;
    row.Value = value;
    return row;
}

inline TradeRoutesData Route(int id, int tradeType, int levelMax) {
    TradeRoutesData row;
    row.TradeRouteID = id;
    // The id in the name lets a test find the route in a log line.
    row.TradeName = "商路" + std::to_string(id);
    row.TradeType = tradeType;
    row.LevelMax = levelMax;
    return row;
}

// Player-state tests of the research and trade modules over small fixture tables: the tables a
// test does not fill are present and empty; the player "u1" is logged in.
class TechTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        WriteBlob<LanguageData>({});
        WriteBlob<TechnologyData>({});
        WriteBlob<WarTechnologyData>({});
        WriteBlob<TradeRoutesData>({});
        WriteBlob<ItemsData>({});
        WriteBlob<BuildingData>({});
        WriteBlob<SlotData>({});
        // Last, so that the tables exist before there is a player.
        Login();
    }
};

}  // namespace snout::test
