/*
 * Checks reward rolls, collection, torch choice and tile movement of the exploration against the
 * real tables and state modules. The fixture logs in, and small helpers then put pigs in the
 * adventure team, build the slots that decide the trade route and start the countdown. Rolls are
 * read by position: an optional route first, then coins, wood and stone, then finds. The team and
 * the countdown share one slot id, so a test sets up the team and timer before it collects.
 * Modules are singletons, so a loop that needs a fresh team must clear the old one itself.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "adventure/AdventureExplore.h"
#include "adventure/ExploreMap.h"
#include "engine/Box.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "state/AdventureModule.h"
#include "state/AllTechnologyModule.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/SlotSeri.h"
#include "state/TimerModule.h"
#include "tables/ItemsData.h"
#include "tables/RoleData.h"
#include "tables/TableCatalog.h"
#include "tests/support/GameTest.h"

namespace {

using namespace KoroGame;

// One id serves two purposes: it is the timer's key and the working place of the team's pigs.
constexpr int kSlot = AdventureModule::adventureSlotID;
// Level 1 of the shipped content: area 1, steps explore and fight, 60 s, 50 coins, 20 wood and
// 15 stone, at most one find of level 1 or 2. Level 3: three steps, at most two finds.
constexpr int kLevel = 1;
// This is a level id, not a number of finds; the most finds it may give is 2.
constexpr int kTwoFinds = 3;

// The exploration's rule on the shipped tables, logged in as "u1".
class AdventureExploreTest : public snout::test::GameTest {
  protected:
    // The tables are reset here and again in TearDown, so table state left by one test does not
    // carry into the next. FRAME_ADD is recorded from the start because opened windows are checked
    // through it.
    void SetUp() override {
        GameTest::SetUp();
        tables::ResetAllTablesForTests();
        Login();
        Record(NoticeEnum::FRAME_ADD);
    }
    void TearDown() override {
        tables::ResetAllTablesForTests();
        GameTest::TearDown();
    }
    // Puts the first `n` pigs of the table in the adventure team.
    static void Team(int n) {
        // Adds to whatever team exists, so a second call needs ClearAll first. The table must hold
        // at least n rows, since the index is not checked.
        auto& roles = RoleModule::Instance();
        for (int i = 0; i < n; ++i) {
            const int pig = RoleData::GetKeys()[static_cast<std::size_t>(i)];
            roles.AddRole(pig);
            roles.SetWorkingPlace(pig, kSlot, RoleState::fighting);
        }
    }
    static void Building(BuildingData::BuildingEnum kind, int level) {
        const int id = MyTool::GetbuildingID(kind);
        // Removing the slot first lets a test call this twice for one building, as the statuary
        // goes from level 2 to 3 below.
        SlotModule::Instance().RemoveSlot(id);
        SlotModule::Instance().AddSlot(id, SlotSeri(id, level, SlotType::building));
    }
    // The countdown as the step button starts it, `ago` seconds before now.
    static void Start(int seconds, int ago = 0) {
        TimerModule::Instance().AddTimer(kSlot, 0, engine::Clock::Now().AddSeconds(-ago), seconds, 1, false);
    }
    static int Count(int id) { return ItemsModule::Instance().GetItemsCount(id); }
    // Coins, wood and stone of a roll without a trade route: its first three lines. A find that
    // follows them may be coins, wood or stone too, so the lines are taken by place, not by item.
    static std::vector<int> Resources(const std::vector<RewardSeri>& rewards) {
        std::vector<int> out;
        // A list shorter than three lines gives a shorter result instead of reading past its end.
        // The ids are checked with EXPECT because a fatal ASSERT cannot be used in a function that
        // returns a value.
        for (std::size_t i = 0; i < rewards.size() && i < 3; ++i) {
            EXPECT_EQ(rewards[i].itemID, static_cast<int>(i) + 1) << "line " << i;
            out.push_back(rewards[i].count);
        }
        return out;
    }
};

TEST_F(AdventureExploreTest, CoinsWoodAndStoneGrowByTenPercentPerMemberAndTechnologyAndAreCutTowardZero) {
    struct Case {
        int members;
        float technology;
        std::vector<int> expected;
    };
    // The first member gives the base amount and the others add 10% apiece. Two members at 1.25
    // give 50 * 1.1 * 1.25 = 68.75 coins, cut to 68, and 20 * 1.1 * 1.25 = 27.5 wood, cut to 27.
    for (const Case& c : {Case{1, 1.0f, {50, 20, 15}}, Case{2, 1.0f, {55, 22, 16}},
                          Case{3, 1.0f, {60, 24, 18}}, Case{2, 1.25f, {68, 27, 20}}}) {
        SCOPED_TRACE(std::to_string(c.members) + " members, technology " + std::to_string(c.technology));
        // Without this the pigs of the previous case would stay in the team and raise its bonus.
        RoleModule::Instance().ClearAll();
        Team(c.members);
        AllTechnologyModule::Instance().exploreReward = c.technology;
        const std::vector<RewardSeri> rewards = AdventureExplore::RollRewards(kLevel);
        ASSERT_GE(rewards.size(), 3u);
        EXPECT_EQ(rewards[0].itemID, 1) << "no trade route before home level 3";
        EXPECT_EQ(Resources(rewards), c.expected);
    }
}

TEST_F(AdventureExploreTest, FindsAreZeroToCountItemsEachOfOneOfALevelUpToTheTop) {
    Team(1);
    // A fixed seed makes the counts below repeatable; the second level continues the same random
    // sequence.
    engine::Random::Seed(7);
    for (const auto& [level, most] : {std::pair{kLevel, 1}, std::pair{kTwoFinds, 2}}) {
        std::map<int, int> finds;  // number of finds -> rolls
        for (int roll = 0; roll < 300; ++roll) {
            const std::vector<RewardSeri> rewards = AdventureExplore::RollRewards(level);
            ASSERT_GE(rewards.size(), 3u);
            // With no trade route in the list, everything after the three resource lines is a
            // find. The size check above keeps this from going negative.
            ++finds[static_cast<int>(rewards.size()) - 3];
            for (std::size_t i = 3; i < rewards.size(); ++i) {
                EXPECT_EQ(rewards[i].count, 1);
                auto row = ItemsData::GetData(rewards[i].itemID);
                ASSERT_TRUE(row);
                EXPECT_GE(static_cast<int>(row->Level), 1);
                EXPECT_LE(static_cast<int>(row->Level), 2);
            }
        }
        ASSERT_EQ(static_cast<int>(finds.size()), most + 1) << "level " << level;
        // Each outcome must exceed half of its even share: 300 / 2 / 2 = 75 rolls for level 1, and
        // 300 / 3 / 2 = 50 for level 3.
        for (const auto& [n, rolls] : finds)
            EXPECT_GT(rolls, 300 / (most + 1) / 2)
                << n << " finds on level " << level << ": about equally often";
    }
}

TEST_F(AdventureExploreTest, ATemporaryTradeRouteComesFromHomeLevelThreeOnTheFirstStepsOfALevel) {
    Team(1);
    Building(BuildingData::BuildingEnum::tradeScene, 1);  // route 16005 is the one of level 1
    // A route stands ahead of the coins, so a first id above 3 is the route; 0 means the roll had
    // none.
    auto routeOf = [](int level) {
        const std::vector<RewardSeri> rewards = AdventureExplore::RollRewards(level);
        return rewards.empty() || rewards[0].itemID <= 3 ? 0 : rewards[0].itemID;
    };
    Building(BuildingData::BuildingEnum::statuary, 2);
    AdventureModule::Instance().UpgradeAdventure(kLevel);
    EXPECT_EQ(routeOf(kLevel), 0) << "home level 2";
    Building(BuildingData::BuildingEnum::statuary, 3);
    EXPECT_EQ(routeOf(kLevel), 16005) << "one step of the level cleared";
    auto& adventure = AdventureModule::Instance();
    adventure.UpgradeAdventure(kLevel);  // level 1 done: level 2, no step cleared
    EXPECT_EQ(routeOf(2), 16005);
    // Two more steps bring level 2 to two cleared steps out of the three or more it has, which is
    // past the range that gives a route.
    adventure.UpgradeAdventure(2);
    adventure.UpgradeAdventure(2);
    ASSERT_EQ(adventure.FindAdventureLevel2(), 2);
    EXPECT_EQ(routeOf(2), 0) << "a middle step of a long level";
}

// The exploration is its countdown: it runs on while the game is closed, collects once its time
// is up, and only once.
TEST_F(AdventureExploreTest, AnExplorationEndedWhileTheGameWasClosedIsCollectedOnceAndOnlyWhenItsTimeIsUp) {
    // Two members fix the amounts expected later: 55 coins, 22 wood and 16 stone.
    Team(2);
    Start(60);
    EXPECT_FALSE(AdventureExplore::Collect(kLevel)) << "time left";
    EXPECT_EQ(Count(1), 0);
    EXPECT_TRUE(TimerModule::Instance().HaveKey(kSlot));

    // 61 seconds pass the 60 second countdown before the restart, so the timer has to survive the
    // restart and already read 0 afterwards.
    engine::Clock::Advance(61);
    Restart();
    Record(NoticeEnum::CLOSEADVENTUREROLEBAG);
    Record(NoticeEnum::CLOSEADVENTURELEVELMAP2);
    Record(NoticeEnum::INITADVENTURESCENE);
    Record(NoticeEnum::CLOSEADVENTUREEXPLORE);
    // Drops what was heard up to here, so the order checked below comes from Collect alone.
    Notices().clear();
    ASSERT_EQ(TimerModule::Instance().GetNextTime(kSlot), 0);
    ASSERT_TRUE(AdventureExplore::Collect(kLevel));
    EXPECT_EQ(Count(1), 55);
    EXPECT_EQ(Count(2), 22);
    EXPECT_EQ(Count(3), 16);
    EXPECT_EQ(AdventureModule::Instance().FindAdventureLevel2(), 1) << "the explore step is cleared";
    EXPECT_FALSE(TimerModule::Instance().HaveKey(kSlot));
    EXPECT_EQ(RoleModule::Instance().GetWokringRole(kSlot).size(), 2u) << "the team stays";
    auto shown = Windows(FrameData::FrameEnum::UI_RewardBag);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_GE(engine::Arg<std::vector<RewardSeri>>(shown[0], 1).size(), 3u);
    // The reward window's own FRAME_ADD is left out; the other notices must come in exactly this
    // order.
    std::vector<NoticeEnum> order;
    for (const Heard& h : Notices())
        if (h.id != NoticeEnum::FRAME_ADD) order.push_back(h.id);
    EXPECT_EQ(order,
              (std::vector<NoticeEnum>{NoticeEnum::CLOSEADVENTUREROLEBAG, NoticeEnum::CLOSEADVENTURELEVELMAP2,
                                       NoticeEnum::INITADVENTURESCENE, NoticeEnum::CLOSEADVENTUREEXPLORE}));
    EXPECT_EQ(engine::Arg<int>(Notices(NoticeEnum::INITADVENTURESCENE)[0].args, 0), 0)
        << "the main adventure";

    // The first collect removed the timer, so the second finds none and must return false without
    // granting, clearing a step or sending a notice.
    Notices().clear();
    EXPECT_FALSE(AdventureExplore::Collect(kLevel)) << "a second collect";
    EXPECT_EQ(Count(1), 55);
    EXPECT_EQ(AdventureModule::Instance().FindAdventureLevel2(), 1);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(AdventureExploreTest, TheThirdPigCarriesTheTorchInATeamOfThreeOrMoreElseTheFirst) {
    struct Case {
        int members;
        int torch;
    };
    // Six members still give index 2, so the torch stays with the third pig and does not move to
    // the last one.
    for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, 2}, Case{6, 2}})
        for (int i = 0; i < c.members; ++i)
            EXPECT_EQ(AdventureExplore::FigureTrigger(i, c.members, "walk"), i == c.torch ? "torch" : "walk")
                << c.members << " members, figure " << i;
}

// A row of three tiles 540 apart (testMapCount 2): a tile moves one unit a frame and, past -540,
// re-enters at 1080; a stopped tile stays.
TEST_F(AdventureExploreTest, AGroundTileMarchesLeftAndReentersAtTheRightEndOfItsRow) {
    engine::Ref<engine::GameObject> tile = engine::GameObject::Create("Tile");
    // The width has a fraction on purpose: re-entry is expected at 2 * 540 = 1080, while 540.8
    // uncut would give 1081.6.
    engine::RectTransform::Of(*tile).SetSizeDelta({540.8f, 100});
    auto& map = tile->AddComponent<ExploreMap>();
    map.testMapCount = 2;
    tile->transform().SetLocalPosition({-537, 5, 0});
    // Two frames take x from -537 to -539. The next reaches -540 and puts the tile at 1080 within
    // that same frame, leaving y alone.
    StepFrames(2);
    EXPECT_FLOAT_EQ(tile->transform().LocalPosition().x, -539);
    StepFrames(1);
    EXPECT_FLOAT_EQ(tile->transform().LocalPosition().x, 1080);
    EXPECT_FLOAT_EQ(tile->transform().LocalPosition().y, 5);
    map.Stop();
    StepFrames(3);
    EXPECT_FLOAT_EQ(tile->transform().LocalPosition().x, 1080);
    // Movement resumes from where the tile stopped, so the three idle frames are not made up.
    map.Play();
    StepFrames(1);
    EXPECT_FLOAT_EQ(tile->transform().LocalPosition().x, 1079);
}

}  // namespace
