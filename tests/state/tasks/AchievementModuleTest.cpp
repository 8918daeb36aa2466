/*
 * Checks how reported counters drive achievements from open to reached to rewarded. A test reports
 * through Counters().UpdateData, which stores a count and moves the achievements watching that
 * kind, and then reads the states or takes rewards through Achievements(). Some kinds keep the
 * highest report, some add up, and others ignore the reported number and re-read the module that
 * owns it. Restart builds fresh modules over the same store, so a value that survives it was
 * really saved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/AchievementDataModule.h"
#include "state/AchievementModule.h"
#include "state/AdventureModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/WarTechnologyModule.h"
#include "tables/AdventureData.h"
#include "tests/state/tasks/TasksTest.h"

namespace {

using KoroGame::AchievementDataModule;
using KoroGame::AchievementModule;
using KoroGame::RoleSeri;
using A = AchievementType;
using Ids = std::vector<int>;

// The area is what exploreProgress depends on: the rows below put levels 1 and 2 in area 1, level
// 3 in area 2 and level 4 in area 3.
AdventureData Level(int id, int area) {
    AdventureData row;
    row.AdventureID = id;
    row.AreaID = area;
    return row;
}

class AchievementModuleTest : public snout::test::TasksTest {
  protected:
    // The base set-up writes an empty achievement table and logs in, and these rows then replace
    // it. No table reset follows, so this relies on the achievement table not having been read by
    // then.
    void SetUp() override {
        TasksTest::SetUp();
        WriteBlob<AchievementData>({
            snout::test::Achievement(18001, "levelCrop", 3),
            snout::test::Achievement(18002, "coinCostCount", 150),
            snout::test::Achievement(18003, "pigCount", 2),
            snout::test::Achievement(18004, "tradeCount", 1),
        });
        WriteBlob<AdventureData>({Level(1, 1), Level(2, 1), Level(3, 2), Level(4, 3)});
    }
    static AchievementDataModule& Counters() { return AchievementDataModule::Instance(); }
    static AchievementModule& Achievements() { return AchievementModule::Instance(); }
    // Puts pigs straight into the role module without reporting pigCount, so the counter stays as
    // it was until a test reports that kind.
    static void AddPigs(std::initializer_list<int> ids) {
        for (int id : ids)
            KoroGame::RoleModule::Instance().dic.Add(id, std::make_shared<RoleSeri>(id));
    }
};

TEST_F(AchievementModuleTest, CountersReReadKeepTheMaximumOrAddUp) {
    struct Case {
        const char* what;
        A type;
        std::function<void()> setUp;
        std::vector<int> reports;
        int expected;
    };
    // The cases share one save and their set-ups pile up, so each uses a kind of its own and
    // starts from no count. In the summing case with -5, the reports 1, -5, 1 give 2 because the
    // middle one is dropped, not subtracted.
    const Case cases[] = {
        {"maximum: 3 after 5 keeps 5", A::levelCrop, [] {}, {5, 3}, 5},
        {"maximum of a level kind", A::levelTool, [] {}, {2, 4, 1}, 4},
        {"sum", A::coinCostCount, [] {}, {100, 100}, 200},
        {"sum refuses a negative amount", A::tradeCount, [] {}, {1, -5, 1}, 2},
        {"pigs owned, whatever is reported",
         A::pigCount,
         [] {
             AddPigs({4001, 4002, 4003});
         },
         {1, 99},
         3},
        {"farm plots owned",
         A::farmLandCount,
         [] {
             auto& slots = KoroGame::SlotModule::Instance();
             // Two planting slots count and the fish farming slot does not, hence 2.
             slots.AddSlot(1, SlotSeri(1, 1, SlotType::planting));
             slots.AddSlot(2, SlotSeri(2, 1, SlotType::planting));
             slots.AddSlot(21, SlotSeri(21, 1, SlotType::fishFarming));
         },
         {1},
         2},
        {"war technologies done",
         A::warTechnologyCount,
         [] {
             auto& war = KoroGame::WarTechnologyModule::Instance();
             // The value is the technology's state: 2 counts as done and 1 does not, so one of the
             // two counts.
             war.dic.Add(1, 2);
             war.dic.Add(2, 1);
         },
         {7},
         1},
        {"the current area minus 1",
         A::exploreProgress,
         [] { KoroGame::AdventureModule::Instance().dic.Set(4, 0); },
         {1},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        for (int num : c.reports)
            Counters().UpdateData(c.type, num);
        EXPECT_EQ(Counters().GetDataCount(c.type), c.expected);
        Restart();
        EXPECT_EQ(Counters().GetDataCount(c.type), c.expected) << "saved with the report";
    }
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "negative amount -5"));
    // Reading an unreported kind gives 0 without adding an entry, which is why HaveKey is asked
    // after the read.
    EXPECT_EQ(Counters().GetDataCount(A::levelFish), 0) << "never reported";
    EXPECT_FALSE(Counters().HaveKey(A::levelFish));
}

TEST_F(AchievementModuleTest, ANewSaveHoldsEveryRowOpenAndReportsMarkWhatIsReached) {
    EXPECT_EQ(Achievements().GetKeys(), (Ids{18001, 18002, 18003, 18004}));
    for (int id : Achievements().GetKeys())
        EXPECT_EQ(Achievements().GetAchievementState(id), AchievementModule::kOpen);
    EXPECT_TRUE(Store().HasKey("ACHIEVEMENTDICu1"));

    // 200 passes the target of 150; a count need not hit its target exactly.
    Counters().UpdateData(A::coinCostCount, 200);
    EXPECT_EQ(Achievements().GetAchievementState(18002), AchievementModule::kReached);
    AddPigs({4001, 4002});
    EXPECT_EQ(Achievements().GetAchievementState(18003), AchievementModule::kOpen)
        << "a counter that re-reads follows at its next report";
    Counters().UpdateData(A::levelCrop, 3);
    EXPECT_EQ(Achievements().GetAchievementState(18001), AchievementModule::kReached);
    // The reported 1 is below the target of 2, but the counter re-reads the two pigs owned and so
    // reaches it.
    Counters().UpdateData(A::pigCount, 1);
    EXPECT_EQ(Achievements().GetAchievementState(18003), AchievementModule::kReached);
    ASSERT_TRUE(Achievements().GetReward(18001));

    EXPECT_EQ(Achievements().GetAllAchievement(), (Ids{18002, 18003, 18004, 18001}))
        << "reached, then open, then rewarded";
    // The two reached rows are not in this count.
    EXPECT_EQ(Achievements().GetCompletedAchievementCountNow(), 1);
    EXPECT_EQ(Achievements().GetCountNow(18003), 2);

    // Rows added to the table later do not enter an existing save.
    WriteBlob<AchievementData>(
        {snout::test::Achievement(18001, "levelCrop", 3), snout::test::Achievement(18009, "levelOre", 1)});
    // Tables already read stay in memory, so the new rows show only after this reset, and the
    // restart then loads the save against them. Rows 18002 to 18004 are gone from the table, yet
    // the save keeps them.
    tables::ResetAllTablesForTests();
    Restart();
    EXPECT_EQ(Achievements().GetKeys(), (Ids{18001, 18002, 18003, 18004}));
    EXPECT_EQ(Achievements().GetAchievementState(18001), AchievementModule::kRewarded);
}

TEST_F(AchievementModuleTest, ARewardIsTakenOnlyFromTheReachedState) {
    Counters().UpdateData(A::levelCrop, 3);  // 18001 reached
    Counters().UpdateData(A::tradeCount, 1);
    ASSERT_TRUE(Achievements().GetReward(18004));  // 18004 rewarded

    struct Case {
        int id;
        const char* why;
    };
    const Case refused[] = {{18002, "open"}, {18004, "already rewarded"}, {18999, "not held"}};
    for (const Case& c : refused) {
        SCOPED_TRACE(c.id);
        // Cleared for each case, so that a warning from an earlier refusal cannot satisfy the
        // checks below.
        Logs().Clear();
        const std::string before = Store().GetString("ACHIEVEMENTDICu1");
        EXPECT_FALSE(Achievements().GetReward(c.id));
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, std::to_string(c.id)));
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, c.why));
        EXPECT_EQ(Store().GetString("ACHIEVEMENTDICu1"), before);
    }
    EXPECT_EQ(Achievements().GetAchievementState(18002), AchievementModule::kOpen);

    EXPECT_TRUE(Achievements().GetReward(18001));
    EXPECT_FALSE(Achievements().GetReward(18001)) << "a reward is taken once";
    Achievements().CompleteAchievement(18001);
    EXPECT_EQ(Achievements().GetAchievementState(18001), AchievementModule::kRewarded)
        << "a rewarded achievement is not reached again";
    Restart();
    EXPECT_EQ(Achievements().GetAchievementState(18001), AchievementModule::kRewarded);
    EXPECT_EQ(Achievements().GetAchievementState(18004), AchievementModule::kRewarded);
}

// Matching is case sensitive. "FarmLandCount" differs from the member in its first letter only, so
// the returned value looks like a match and just the logged error shows that it is the fallback.
// The log is kept between calls, so the check for no error has to come before the failing text.
TEST_F(AchievementModuleTest, AKindTextThatNamesNoMemberWatchesFarmPlots) {
    EXPECT_EQ(AchievementModule::StringToAcievementType("tradeCount"), A::tradeCount);
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Error, "不应出现的情况"));
    EXPECT_EQ(AchievementModule::StringToAcievementType("FarmLandCount"), A::farmLandCount);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "不应出现的情况"));
}

}  // namespace
