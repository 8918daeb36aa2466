// Trade routes: the fixed routes of a new player, levels, the temporary routes found at the
// trade centre's level, and refusals.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Random.h"
#include "state/SlotModule.h"
#include "state/TradeRoutesModule.h"
#include "tests/state/tech/TechTest.h"

namespace {

using KoroGame::SlotModule;
using KoroGame::TradeRoutesModule;
using snout::test::Route;
using Ids = std::vector<int>;

// Used both as BuildingID and as SlotID: the trade centre's level is the level of this slot.
constexpr int kTradeCentre = 22012;

class TradeRoutesModuleTest : public snout::test::TechTest {
  protected:
    void SetUp() override {
        TechTest::SetUp();
        // Two fixed routes, and temporary routes found at trade centre levels 1, 2, 2, 3 and 0.
        WriteBlob<TradeRoutesData>({Route(16001, 0, 0), Route(16005, 1, 1), Route(16002, 0, 0),
                                    Route(16006, 1, 2), Route(16007, 1, 2), Route(16008, 1, 3),
                                    Route(16009, 1, 0)});
        // The building row marks the id as the trade scene and the slot row below makes it a slot
        // that can hold a level.
        BuildingData centre;
        centre.BuildingID = kTradeCentre;
        centre.BuildingType = BuildingData::BuildingEnum::tradeScene;
        WriteBlob<BuildingData>({centre});
        SlotData slot;
        slot.SlotID = kTradeCentre;
        slot.Type = "building";
        WriteBlob<SlotData>({slot});
    }
    static TradeRoutesModule& Routes() { return TradeRoutesModule::Instance(); }
    static void SetTradeCentreLevel(int level) {
        // The loop below can only raise a slot that exists, so an absent one is added first. It
        // never lowers a level: asking for less than the slot has leaves it unchanged.
        if (!SlotModule::Instance().HaveKey(kTradeCentre))
            SlotModule::Instance().AddSlot(kTradeCentre, SlotSeri(kTradeCentre, 1, SlotType::building));
        while (SlotModule::Instance().GetSlotLevel(kTradeCentre) < level)
            SlotModule::Instance().UpgradeSlotLevel(kTradeCentre);
    }
    // Gathers the distinct results of many draws in ascending order. When nothing qualifies,
    // GetATEMRoute answers 0, and the set would hold that 0.
    static Ids Candidates(int draws) {
        std::set<int> seen;
        for (int i = 0; i < draws; ++i)
            seen.insert(Routes().GetATEMRoute());
        return {seen.begin(), seen.end()};
    }
};

TEST_F(TradeRoutesModuleTest, ANewPlayerOwnsEveryFixedRouteAtLevelOne) {
    // The first use of the module seeds it. 16005 stands between the two fixed rows in the table
    // and is passed over, since its TradeType is 1.
    EXPECT_EQ(Routes().FindAllFixedTradeRoute(), (Ids{16001, 16002}));
    EXPECT_TRUE(Routes().FindAllTemporaryTradeRoute().empty());
    EXPECT_EQ(Routes().GetTradeRouteLevel(16001), 1);
    EXPECT_EQ(Routes().GetTradeRouteLevel(16002), 1);
    EXPECT_TRUE(Store().HasKey("TRADEROUTESDICu1"));
}

TEST_F(TradeRoutesModuleTest, AnExistingPlayerIsNotSeededAgain) {
    Routes().RemoveTradeRoute(16002);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "移除贸易路线商路16002"));
    // The saved dictionary exists, so the start loads it and does not seed. Seeding again would
    // bring 16002 back.
    Restart();
    EXPECT_EQ(Routes().FindAllFixedTradeRoute(), (Ids{16001}));
}

TEST_F(TradeRoutesModuleTest, LevelsRiseOnlyOnOwnedRoutesAndSurviveAGrant) {
    // A seeded route has level 1, so one upgrade makes the 2 that the log line and the later
    // checks expect.
    Routes().UpgradeTradeRoute(16001);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "贸易路线商路16001等级升级到2"));
    Routes().AddTradeRoute(16001);
    EXPECT_EQ(Routes().GetTradeRouteLevel(16001), 2) << "a second grant does not reset the level";

    // Not owned: the level reads 1, an upgrade only logs (and saves the unchanged routes).
    EXPECT_EQ(Routes().GetTradeRouteLevel(16006), 1);
    // Seeding and the first upgrade have already saved, so the key is removed to show that the
    // refused upgrade writes too.
    Store().DeleteKey("TRADEROUTESDICu1");
    Routes().UpgradeTradeRoute(16006);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "当前未拥有贸易路线16006"));
    EXPECT_FALSE(Routes().HaveKey(16006));
    EXPECT_TRUE(Store().HasKey("TRADEROUTESDICu1"));

    Restart();
    EXPECT_EQ(Routes().GetTradeRouteLevel(16001), 2);
    EXPECT_FALSE(Routes().HaveKey(16006));
}

TEST_F(TradeRoutesModuleTest, ARouteWithoutATableRowIsRefused) {
    // This first use seeds and saves the routes, so the text kept in the next line is not empty.
    ASSERT_TRUE(Routes().HaveKey(16001));
    const std::string before = Saved("TRADEROUTESDIC");
    Routes().AddTradeRoute(16999);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "AddTradeRoute: 16999 has no TradeRoutesData row"));
    EXPECT_FALSE(Routes().HaveKey(16999));
    EXPECT_EQ(Saved("TRADEROUTESDIC"), before);
}

TEST_F(TradeRoutesModuleTest, TemporaryRoutesAreFoundOnlyAtTheTradeCentresExactLevel) {
    // The fixed seed makes the draws repeat from run to run. With two equally likely candidates,
    // 60 draws would miss one of them with a chance of only 2 in 2^60.
    engine::Random::Seed(7);
    SetTradeCentreLevel(2);
    EXPECT_EQ(TradeRoutesModule::GetTradeCenterLevel(), 2);
    ASSERT_TRUE(Routes().CanAddTEMRoute());
    EXPECT_EQ(Candidates(60), (Ids{16006, 16007})) << "LevelMax 1 and 3 never qualify";

    // An owned temporary route is no candidate; the last one is drawn every time.
    Routes().AddTradeRoute(16006);
    EXPECT_EQ(Candidates(10), (Ids{16007}));
    Routes().AddTradeRoute(16007);
    EXPECT_FALSE(Routes().CanAddTEMRoute());
    // 0 stands for no route, so a caller has to ask CanAddTEMRoute first or check for it.
    EXPECT_EQ(Routes().GetATEMRoute(), 0);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "GetATEMRoute: no temporary trade route"));
    EXPECT_EQ(Routes().FindAllTemporaryTradeRoute(), (Ids{16006, 16007}));

    // A trade run on a temporary route uses it up; it can be found again afterwards.
    Routes().RemoveTradeRoute(16007);
    EXPECT_EQ(Routes().FindAllTemporaryTradeRoute(), (Ids{16006}));
    EXPECT_EQ(Candidates(10), (Ids{16007}));
}

TEST_F(TradeRoutesModuleTest, WithoutATradeCentreOnlyLevelZeroRoutesQualify) {
    // No slot was added, so the level reads 0. The same exact match then lets through 16009, whose
    // LevelMax is 0, and nothing else.
    EXPECT_EQ(TradeRoutesModule::GetTradeCenterLevel(), 0);
    EXPECT_EQ(Candidates(10), (Ids{16009}));
}

TEST_F(TradeRoutesModuleTest, RoutesReadBackInTheirOrderAfterARestart) {
    // 16001 held the first place. 16008 moves into the freed place and 16001, added again, goes to
    // the end, so the dictionary reads 16008, 16002, 16001 and the fixed routes among them 16002,
    // 16001.
    Routes().RemoveTradeRoute(16001);
    Routes().AddTradeRoute(16008);  // takes the place of 16001
    Routes().AddTradeRoute(16001);
    Routes().UpgradeTradeRoute(16008);
    Restart();
    EXPECT_EQ(Routes().FindAllFixedTradeRoute(), (Ids{16002, 16001}));
    EXPECT_EQ(Routes().FindAllTemporaryTradeRoute(), (Ids{16008}));
    EXPECT_EQ(Routes().GetTradeRouteLevel(16008), 2);

    Routes().ClearAll();
    EXPECT_FALSE(Routes().HaveKey(16002)) << "ClearAll empties memory";
    // The load brings back the last saved routes, so ClearAll cannot be used to wipe a player's
    // progress.
    Restart();
    EXPECT_TRUE(Routes().HaveKey(16002)) << "and saves nothing";
}

}  // namespace
