/*
 * Checks how progress through the adventure levels is counted, saved and turned into
 * announcements, on the small tables of AdventureTest. Progress lives in dic, which maps a reached
 * level to its number of finished steps. UpgradeAdventure adds a step, and finishing the last one
 * opens the next level, from which the area, the team size and the windows asked for follow. Tests
 * either play up to a level with ClearUpTo or write dic directly, and call Restart where the saved
 * state matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/OrderedDict.h"
#include "framework/GameSettings.h"
#include "state/AdventureModule.h"
#include "state/AllTechnologyModule.h"
#include "state/GameAnalyticsModule.h"
#include "state/KingModule.h"
#include "state/MyTool.h"
#include "tests/adventure/AdventureTest.h"

namespace {

using KoroGame::AdventureModule;
using snout::test::Ids;

class AdventureModuleTest : public snout::test::AdventureTest {
  protected:
    // One test sets a sink that refers to a local vector, which is gone by the time this runs. The
    // sink is dropped before the base teardown so that no later event can write into it.
    void TearDown() override {
        GameAnalyticsModule::SetSink({});
        AdventureTest::TearDown();
    }
    static AdventureModule& Adventure() { return AdventureModule::Instance(); }
    // Clears every step of the levels up to and including `last`.
    static void ClearUpTo(int last) {
        // The level is asked for again on each pass because a level may need several upgrades:
        // ClearUpTo(7) makes eight calls, two for level 1 and one for each of levels 2 to 7. The
        // loop ends only when a level above `last` opens, so `last` must not be the final level of
        // the table.
        while (Adventure().FindAdventureLevel1() <= last)
            Adventure().UpgradeAdventure(Adventure().FindAdventureLevel1());
    }
};

TEST_F(AdventureModuleTest, ANewPlayerStandsOnLevelOneOfAreaOne) {
    EXPECT_EQ(Adventure().FindAdventureLevel1(), 1);
    EXPECT_EQ(Adventure().FindAdventureLevel2(), 0);
    EXPECT_EQ(Adventure().GetAreaNow(), 1);
    EXPECT_TRUE(Adventure().IsFirstLevelInArea());
    EXPECT_TRUE(Adventure().IsFirstLevel2InLevel());
    EXPECT_EQ(Adventure().GetAdventureRoleCount(), 2);
    EXPECT_TRUE(IsSaved("ADVENTUREDIC"));
    EXPECT_TRUE(Windows().empty()) << "level 1 announces nothing";
}

TEST_F(AdventureModuleTest, TheTestAccountStartsOnLevelTwentyOne) {
    // SetUp has already logged in "u1", so the setting goes on before this second login, the one
    // that gives the test account its start.
    GameSettings::Current().Set("developer_inputs", true);
    Login(GameSettings::Current().GetString("test_account_id"));
    EXPECT_EQ(Adventure().FindAdventureLevel1(), 21);
    EXPECT_EQ(Adventure().GetAreaNow(), 3);
    // Only level 21 has an entry; the levels below it are not filled in as cleared.
    EXPECT_EQ(Adventure().GetKeys(), (Ids{21}));
    EXPECT_TRUE(Windows().empty());
}

TEST_F(AdventureModuleTest, StepsClearALevelAndOpenTheNext) {
    std::vector<std::string> events;
    GameAnalyticsModule::SetSink(
        [&events](const std::string& name, const GameAnalyticsModule::Properties& p) {
            events.push_back(name + " " + p.At("adventureid").Get<std::string>() + " " +
                             p.At("adventureareaID").Get<std::string>());
        });
    EXPECT_EQ(Adventure().GetAdventureCount(1), 2);
    EXPECT_EQ(Adventure().GetAdventureCount(2), 1) << "the steps end at the first empty one";
    Adventure().UpgradeAdventure(1);
    EXPECT_EQ(Adventure().FindAdventureLevel1(), 1);
    EXPECT_FALSE(Adventure().IsFirstLevel2InLevel());
    Adventure().UpgradeAdventure(1);
    EXPECT_EQ(Adventure().FindAdventureLevel1(), 2);
    // The second event names level 2, the one just opened, and not the level that was finished.
    EXPECT_EQ(events, (std::vector<std::string>{"Adventure 1 1", "Adventure 2 1"}));

    Adventure().UpgradeAdventure(1);  // a cleared level counts on but opens nothing new
    EXPECT_EQ(Adventure().GetKeys(), (Ids{1, 2}));
    Restart();
    EXPECT_EQ(Adventure().FindAdventureLevel1(), 2);
    // The count may pass the number of steps: level 1 has two, and the third upgrade is kept and
    // saved as 3.
    EXPECT_EQ(Adventure().dic.At(1), 3);
}

TEST_F(AdventureModuleTest, EnteringANewAreaOpensThePlotThenTheAnnouncement) {
    // This leaves the player on level 8, the last of area 1, whose single step is finished by the
    // next upgrade.
    ClearUpTo(7);
    EXPECT_TRUE(Windows().empty());
    Adventure().UpgradeAdventure(8);
    EXPECT_EQ(Adventure().FindAdventureLevel1(), 9);
    EXPECT_EQ(Adventure().GetAreaNow(), 2);
    EXPECT_EQ(Adventure().GetAdventureRoleCount(), 3);
    const auto frames = Windows();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(WindowOf(frames[0]), FrameData::FrameEnum::UI_Plot);
    EXPECT_EQ(engine::Arg<int>(frames[0], 1), 10);
    EXPECT_EQ(engine::Arg<int>(frames[0], 2), 10);
    EXPECT_EQ(WindowOf(frames[1]), FrameData::FrameEnum::UI_General);
    const auto& pages = engine::Arg<std::vector<GeneralSeri>>(frames[1], 1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].generalType, GeneralType::completeArea);
    EXPECT_EQ(pages[0].subtitle, "第1区完成");
    // The message joins three texts: the area text with {0} as 1, the area just left, and {1} as
    // the king's name, then the lines about the larger team and the resource island.
    EXPECT_EQ(pages[0].message, "1区的国王猪大王来了。队伍变大。资源岛开放。");
    EXPECT_EQ(KoroGame::KingModule::Instance().GetAllKing(), std::vector<int>{14001})
        << "the area's king is met";

    Notices().clear();
    Adventure().UpgradeAdventure(9);  // level 10 lies in the same area
    EXPECT_TRUE(Windows().empty());
}

TEST_F(AdventureModuleTest, LeavingAreaSixAnnouncesItsKingWithoutTheExtraLines) {
    Adventure().dic.Clear();
    Adventure().dic.Add(56, 0);
    Adventure().UpgradeAdventure(56);
    EXPECT_EQ(Adventure().GetAreaNow(), 7);
    const auto frames = Windows();
    ASSERT_EQ(frames.size(), 1u) << "no plot outside level 9";
    const auto& pages = engine::Arg<std::vector<GeneralSeri>>(frames[0], 1);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].subtitle, "第6区完成");
    EXPECT_EQ(pages[0].message.find("队伍变大"), std::string::npos);
    EXPECT_EQ(pages[0].message.find("资源岛开放"), std::string::npos);
    // The king belongs to the area just left, 14006 for area 6. The test tables have a row for
    // 14001 only, so no king's name is checked here.
    EXPECT_EQ(KoroGame::KingModule::Instance().GetAllKing(), std::vector<int>{14006});
}

TEST_F(AdventureModuleTest, TheTeamGrowsWithTheAreaUpToSixPlusTheTechnologyBonus) {
    struct Case {
        // The size is the area number plus one, held at 6, and the bonus is added after that
        // limit. Level 57 in area 7 gives 6, and with a bonus of 2 it gives 8.
        int level, bonus, size;
    } cases[] = {{1, 0, 2}, {9, 0, 3}, {20, 0, 4}, {56, 0, 6}, {57, 0, 6}, {9, 2, 5}, {57, 2, 8}};
    for (const Case& c : cases) {
        Adventure().dic.Clear();
        Adventure().dic.Add(c.level, 0);
        KoroGame::AllTechnologyModule::Instance().adventureRoleCount = c.bonus;
        EXPECT_EQ(Adventure().GetAdventureRoleCount(), c.size)
            << "level " << c.level << ", bonus " << c.bonus;
    }
}

TEST_F(AdventureModuleTest, ALevelNeverReachedCountsNothingButIsSaved) {
    // The login has already saved the progress, so that entry is removed first; otherwise the
    // later check would pass without a new save.
    Unsave("ADVENTUREDIC");
    Adventure().UpgradeAdventure(5);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "level 5 has not been reached"));
    EXPECT_FALSE(Adventure().HaveKey(5));
    EXPECT_TRUE(IsSaved("ADVENTUREDIC"));

    Adventure().ReduceAdventure();
    EXPECT_EQ(Adventure().FindAdventureLevel2(), -1) << "taking a step back has no floor";
}

TEST_F(AdventureModuleTest, ClearAllGoesBackToLevelOneAndSaves) {
    ClearUpTo(9);
    EXPECT_EQ(Adventure().GetAreaNow(), 2);
    Adventure().ClearAll();
    Restart();
    EXPECT_EQ(Adventure().GetKeys(), (Ids{1}));
    EXPECT_EQ(Adventure().GetAreaNow(), 1);
    // The levels of an area come from the table and not from progress, so 9 and 10 are listed
    // although the player is back on level 1.
    EXPECT_EQ(Adventure().GetAllAreaLevel(2), (Ids{9, 10}));
}

}  // namespace
