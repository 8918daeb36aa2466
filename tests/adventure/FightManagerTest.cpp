/*
 * Drives a FightManager with broadcast notices and checks what it spawns, records and opens. A
 * fight runs from FIGHTBEGIN, which opens the preview, through FIGHTBEGIN2, which spawns the
 * enemies, to FIGHTEND, which records the result and opens a panel three seconds later. FIGHTCLEAR
 * then asks for the transition, and FIGHTCLEAR2 empties the field and returns to the map;
 * EXITFROMPREVIEW leaves before the fight. Main, branch and island fights share this path but
 * differ in where their enemies come from, what a win records and which map follows.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "adventure/FightComponents.h"
#include "adventure/FightManager.h"
#include "adventure/FightPig.h"
#include "engine/GameObject.h"
#include "framework/NoticeTool.h"
#include "state/AdventureModule.h"
#include "state/BranchAdventureModule.h"
#include "state/DataModule.h"
#include "state/EnemyModule.h"
#include "state/ItemsModule.h"
#include "state/ResourcesAdventureModule.h"
#include "state/ResourcesAdventureTimesModule.h"
#include "tables/AdventureData.h"
#include "tables/BranchAdventureData.h"
#include "tables/EnemyData.h"
#include "tables/FightData.h"
#include "tables/ItemsData.h"
#include "tables/NumValueData.h"
#include "tables/ResourcesAdventureData.h"
#include "tables/TimerIdData.h"
#include "tests/adventure/AdventureRows.h"
#include "tests/tables/TableTestSupport.h"
#include "world/AdventureType.h"

namespace {

using engine::GameObject;
using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeTool;
using Ids = std::vector<int>;

// The fight manager on a field of three enemy and two pig spawn points, over levels of its own:
//   level 1: explore, fight, fight, boss (fight 1: enemy level 1, one enemy to start);
//   level 2: fight (fight 2: enemy level 2, two enemies: the level has one normal enemy);
//   level 3: fight (fight 3: five enemies, more than the points);
//   enemies of level 1 in table order: 8001 normal, 8002 boss, 8003 normal, 8004 boss;
//   level 2: 8101; the branch 17001 of type 1 lists 8001, 0, 8003 and rewards 300 coins;
//   the fighter templates are bare FightPig and FightEnemy objects.
class FightManagerTest : public snout::test::TableTest {
  protected:
    // Tables and templates are written before Login and before the manager exists, so whatever
    // those steps read is already this fixture's content.
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        WriteBlob<AdventureData>({Level(1, 1, {"explore", "fight", "fight", "boss"}), Level(2, 2, {"fight"}),
                                  Level(3, 3, {"fight"})});
        WriteBlob<FightData>({Fight(1, 1, 1), Fight(2, 2, 2), Fight(3, 1, 5)});
        WriteBlob<EnemyData>({Enemy(8001, 1, false), Enemy(8002, 1, true), Enemy(8003, 1, false),
                              Enemy(8004, 1, true), Enemy(8101, 2, false)});
        BranchAdventureData branch;
        branch.BranchAdventureID = 17001;
        branch.BranchTypeID = 1;
        // The zero in the middle tells two readings apart: the preview skips it and still shows
        // 8003, while the spawn list and the rewards stop there. The 9 of item 5 are therefore
        // never given.
        branch.EnemyID = {8001, 0, 8003};
        branch.RewardID = {1, 0, 5};
        branch.RewardCount = {300, 0, 9};
        WriteBlob<BranchAdventureData>({branch});
        // Both rows belong to island 1, as its levels 1 and 2.
        WriteBlob<ResourcesAdventureData>({Island(1), Island(2)});
        // Two items share level 1 and one has level 2, so a roll at level 1 may give 201 or 202
        // but not 203.
        WriteBlob<ItemsData>({Wood(201, 1), Wood(202, 1), Wood(203, 2)});
        WriteBlob<NumValueData>({snout::test::rows::Num(NumValueData::NumValueEnum::MaxRATimes, 5)});
        WriteBlob<TimerIdData>({snout::test::rows::Timer(TimerIdData::TimerEnum::RATimes, 90300, 1800)});
        WriteTemplate("Prefabs/role/Pig_Fight", "FightPig");
        WriteTemplate("Prefabs/role/Enemy_Fight", "FightEnemy");
        Login();
        // The templates name their component as text, so the types have to be registered before a
        // fighter is made from one.
        RegisterFightComponents();
        for (NoticeEnum id :
             {NoticeEnum::FRAME_ADD, NoticeEnum::INITADVENTURESCENE, NoticeEnum::SETBASETABSTATE})
            Record(id);
        GameObject* o = GameObject::Create("Fight").Get();
        // The object owns the manager, and this plain pointer is good for as long as that object
        // lives.
        manager_ = &o->AddComponent<FightManager>();
        // The number of points, three, is also the largest number of enemies a fight can place.
        // Each point gets its own height so that no two coincide.
        for (int i = 0; i < 3; ++i) {
            GameObject* p = GameObject::Create("E" + std::to_string(i), o).Get();
            p->transform().SetPosition({1, static_cast<float>(i), 0});
            manager_->enemyStart.emplace_back(p);
        }
        for (int i = 0; i < 2; ++i)
            manager_->pigStart.emplace_back(GameObject::Create("P" + std::to_string(i), o).Get());
        // Gives the new manager a frame to start up before the first notice is sent.
        StepFrames(1);
    }

    // Writes a template with a single object that carries just the named component. The path
    // contains folders, so these are created first.
    void WriteTemplate(const std::string& path, const std::string& component) {
        const auto file = Root() / "templates" / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << R"({"objects": [{"name": "F", "components": [{"type": ")" << component
                            << R"("}]}]})";
    }
    // The position in `steps` is the step number a fight is begun with: in level 1, step 0 is the
    // exploring one and step 3 the boss.
    static AdventureData Level(int id, int fight, std::vector<std::string> steps) {
        AdventureData r;
        r.AdventureID = id;
        r.AreaID = 1;
        r.FightID = fight;
        for (auto& step : steps)
            r.AdventureType.push_back(step);
        return r;
    }
    // Island 1's levels 1 and 2: enemies 8001, 0, 8003; 100 wood, then two rolls at 100 %: two
    // wood items of level 1 at most, and five of a level-0 line that is never rolled.
    static ResourcesAdventureData Island(int id) {
        ResourcesAdventureData r;
        r.AdventureID = id;
        r.ResourcesAdventureID = 1;
        r.EnemyID = {8001, 0, 8003};
        r.BaseRewardID = 2;
        r.BaseRewardCount = 100;
        r.OtherRewardType = "wood";
        r.OtherRewardLevel = {1, 0};
        r.OtherRewardCount = {2, 5};
        r.Rate = {100, 100};
        return r;
    }
    // The type has to equal the island's OtherRewardType, or the roll finds no item to give.
    static ItemsData Wood(int id, int level) {
        ItemsData r;
        r.ItemID = id;
        r.Type = "wood";
        r.Level = level;
        return r;
    }
    // `count` is the number of enemies before the level's earlier fight steps add theirs.
    static FightData Fight(int id, int level, int count) {
        FightData r;
        r.FightID = id;
        r.EnemyLevel = level;
        r.BaseEnemyCount = count;
        return r;
    }
    // The fighting values are set alike on top of the shared row, so the enemies differ here by
    // id, level and boss flag.
    static EnemyData Enemy(int id, int level, bool boss) {
        EnemyData r = snout::test::rows::Enemy(id, level, boss);
        r.HP2 = 50;
        r.AP = 5;
        r.AttackInterval = 1;
        return r;
    }

    // What the two ids mean depends on the type: level and step for a main fight, branch type and
    // adventure id for a branch, island and level for resources.
    void Begin(int id1, int id2, bool boss, AdventureType type = AdventureType::main) {
        NoticeTool::Broadcast(NoticeEnum::FIGHTBEGIN, engine::Args{engine::Box(id1), engine::Box(id2),
                                                                   engine::Box(boss), engine::Box(type)});
    }
    static void Send(NoticeEnum id) { NoticeTool::Broadcast(id); }
    static void End(bool pigsWon) {
        NoticeTool::Broadcast(NoticeEnum::FIGHTEND, engine::Args{engine::Box(pigsWon)});
    }
    // Takes the latest preview, since a test may begin several fights and the earlier requests
    // stay recorded. Without a preview the list is empty, so the comparison fails cleanly instead
    // of reading past the end.
    Ids Preview() {
        auto opened = Windows(FrameEnum::UI_MonsterPreview);
        return opened.empty() ? Ids{} : engine::Arg<Ids>(opened.back(), 1);
    }
    // The ids in spawn order. Enemies are read through FightPig too, so their component must be
    // found under that type, and the call needs fighters that are still alive.
    Ids Spawned() {
        Ids ids;
        for (auto& e : manager_->enemyObjects)
            ids.push_back(e->GetComponent<FightPig>()->roleID);
        return ids;
    }
    // Tells a level without an entry (-1) from one that is open with no step done (0).
    static int StepsDone(int level) {
        auto& dic = KoroGame::AdventureModule::Instance().dic;
        const int* steps = dic.Find(level);
        return steps ? *steps : -1;
    }

    FightManager* manager_ = nullptr;
};

// The number of enemies is the fight's base count plus the fight steps before this one. Level 1
// has a base of 1: step 1 follows only the exploring step and gives 1, step 2 gives 1 + 1 = 2, and
// the boss at step 3 gives 1 + 2 = 3.
TEST_F(FightManagerTest, EveryEarlierFightStepOfTheLevelAddsAnEnemy) {
    struct Case {
        int level, step;
        bool boss;
        Ids preview, spawned;
    };
    // The preview lists the candidates of the enemy level, bosses first in a boss fight, and not
    // the actual line-up: step 1 previews two enemies and spawns one. A slot takes the normal
    // enemy at its own index, and a random one when the index runs past the list. In the boss
    // fight slot 0 goes to 8002, so slot 1 takes 8003 and slot 2 is random; in level 2, slot 1 can
    // only draw 8101 again.
    const Case cases[] = {
        {1, 1, false, {8001, 8003}, {8001}},
        {1, 2, false, {8001, 8003}, {8001, 8003}},
        {1, 3, true, {8002, 8004, 8001, 8003}, {8002, 8003, 0}},  // the first boss, then normal ones
        {2, 0, false, {8101}, {8101, 8101}},                      // one normal enemy fills two slots
    };
    for (const Case& c : cases) {
        Begin(c.level, c.step, c.boss);
        EXPECT_EQ(Preview(), c.preview) << c.level << "/" << c.step;
        Send(NoticeEnum::FIGHTBEGIN2);
        Ids spawned = Spawned();
        // The random slot is checked by membership and then set to 0, so that the exact comparison
        // below still covers the other slots.
        if (c.boss) {
            ASSERT_EQ(spawned.size(), 3u);
            EXPECT_TRUE(spawned[2] == 8001 || spawned[2] == 8003) << "slot 2 is a random normal enemy";
            spawned[2] = 0;
        }
        EXPECT_EQ(spawned, c.spawned) << c.level << "/" << c.step;
        // This round has no result, so the fighters are removed by hand and the preview exit is
        // sent. The frame lets the removal finish before the next fight begins.
        for (auto& o : manager_->enemyObjects)
            GameObject::Destroy(o.Get());
        Send(NoticeEnum::EXITFROMPREVIEW);
        StepFrames(1);
    }
    // An enemy counts as met when it spawns and not when it is previewed: 8004 was shown in the
    // boss preview but never took a slot. Repeats add nothing.
    EXPECT_EQ(KoroGame::EnemyModule::Instance().enemyHasBeenFound, (std::vector<int>{8001, 8003, 8002, 8101}))
        << "the enemies of main fights are met, in the order met";
}

// Fight 3 asks for five enemies on three points, so three are placed and the excess is logged as
// an error.
TEST_F(FightManagerTest, MoreEnemiesThanSpawnPointsGetOnePerPoint) {
    Begin(3, 0, false);
    Send(NoticeEnum::FIGHTBEGIN2);
    EXPECT_EQ(manager_->enemyObjects.size(), 3u);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "FightData配置基础敌人数超出范围"));
}

TEST_F(FightManagerTest, AWinRecordsTheProgressOnceAndOpensTheWinPanelThreeSecondsLater) {
    Begin(1, 1, false);
    Send(NoticeEnum::FIGHTBEGIN2);
    // The first result stands. The repeated win must not count twice, and the late loss must not
    // open the fail panel, which is checked below.
    End(true);
    End(true);
    End(false);
    EXPECT_EQ(StepsDone(1), 1) << "a second FIGHTEND is ignored";
    // 2.9 and then 0.2 seconds enclose the three-second delay without depending on the exact frame
    // it ends in.
    StepSeconds(2.9);
    EXPECT_TRUE(Windows(FrameEnum::UI_FightWin).empty());
    StepSeconds(0.2);
    EXPECT_EQ(Windows(FrameEnum::UI_FightWin).size(), 1u);
    EXPECT_TRUE(Windows(FrameEnum::UI_FightFail).empty());
    EXPECT_EQ(KoroGame::DataModule::Instance().GetDataCount(DataType::fightCount), 1);
}

TEST_F(FightManagerTest, ALossRecordsNothingAndOpensTheFailPanel) {
    Begin(1, 1, false);
    Send(NoticeEnum::FIGHTBEGIN2);
    End(false);
    StepSeconds(3.1);
    EXPECT_EQ(Windows(FrameEnum::UI_FightFail).size(), 1u);
    // The value is 0 and not -1: the level has an entry, with no step done.
    EXPECT_EQ(StepsDone(1), 0);
    EXPECT_EQ(KoroGame::DataModule::Instance().GetDataCount(DataType::fightCount), 0);
    // The wait is repeated so that a late win would have time to take effect if it were heard.
    End(true);
    StepSeconds(3.1);
    EXPECT_EQ(StepsDone(1), 0) << "no FIGHTEND is heard after the first";
}

TEST_F(FightManagerTest, BackingOutOfThePreviewReturnsToTheMapAndChangesNothingSaved) {
    Begin(1, 1, false);
    // Cleared after FIGHTBEGIN, so that a save made while the fight was prepared does not count
    // against backing out.
    Unsave("ADVENTUREDIC");
    Unsave("ENEMYDIC");
    Send(NoticeEnum::EXITFROMPREVIEW);
    ASSERT_EQ(Notices(NoticeEnum::INITADVENTURESCENE).size(), 1u);
    EXPECT_EQ(engine::Arg<AdventureType>(Notices(NoticeEnum::INITADVENTURESCENE)[0].args, 0),
              AdventureType::main);
    ASSERT_EQ(Notices(NoticeEnum::SETBASETABSTATE).size(), 1u);
    EXPECT_TRUE(engine::Arg<bool>(Notices(NoticeEnum::SETBASETABSTATE)[0].args, 0));
    EXPECT_FALSE(IsSaved("ADVENTUREDIC"));
    EXPECT_FALSE(IsSaved("ENEMYDIC"));
    // No new FIGHTBEGIN is sent: the manager still holds level 1, step 1 after the exit, so the
    // win is recorded for that step.
    Send(NoticeEnum::FIGHTBEGIN2);
    End(true);
    EXPECT_EQ(StepsDone(1), 1) << "a fight started again is taken";
}

TEST_F(FightManagerTest, ABranchFightSpawnsUpToTheFirstZeroRewardsItsLineAndReturnsToTheBranchMap) {
    auto& branches = KoroGame::BranchAdventureModule::Instance();
    // The win below marks a record that the branch module must already hold, so type 1 is opened
    // first, with 17001 as its current adventure.
    ASSERT_TRUE(branches.AddAdventure(1));
    Begin(1, 17001, false, AdventureType::branch);
    EXPECT_EQ(Preview(), (Ids{8001, 8003}));
    Send(NoticeEnum::FIGHTBEGIN2);
    EXPECT_EQ(Spawned(), Ids{8001});
    EXPECT_TRUE(KoroGame::EnemyModule::Instance().enemyHasBeenFound.empty()) << "branch enemies are not met";
    End(true);
    EXPECT_TRUE(branches.IsCompleted(1, 17001));
    // Read after the result but before the panel, because the completion is recorded at once while
    // the 300 coins come with the panel three seconds later.
    const int coins = KoroGame::ItemsModule::Instance().GetItemsCount(1);
    StepSeconds(3.1);
    EXPECT_EQ(KoroGame::ItemsModule::Instance().GetItemsCount(1), coins + 300);
    auto rewards = Windows(FrameEnum::UI_RewardBag);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(engine::Arg<std::vector<RewardSeri>>(rewards[0], 1).size(), 1u)
        << "the list ends at the first 0";

    Send(NoticeEnum::FIGHTCLEAR);
    EXPECT_EQ(Windows(FrameEnum::UI_Transition).size(), 1u);
    // The references are copied because the manager may drop its own list. A reference to a
    // destroyed object tests as false, which is what the loop below relies on.
    std::vector<engine::Ref<GameObject>> fighters = manager_->enemyObjects;
    Send(NoticeEnum::FIGHTCLEAR2);
    StepFrames(1);
    for (auto& f : fighters)
        EXPECT_FALSE(f) << "the field is cleared";
    // A branch fight returns by opening the area map directly, with the kind, a flag and the
    // branch type, in place of the INITADVENTURESCENE that other fights send.
    auto maps = Windows(FrameEnum::UI_AdventureAreaMap);
    ASSERT_EQ(maps.size(), 1u);
    EXPECT_EQ(engine::Arg<AdventureType>(maps[0], 1), AdventureType::branch);
    EXPECT_TRUE(engine::Arg<bool>(maps[0], 2));
    EXPECT_EQ(engine::Arg<int>(maps[0], 3), 1);
    EXPECT_TRUE(Notices(NoticeEnum::INITADVENTURESCENE).empty());
    Send(NoticeEnum::FIGHTCLEAR2);
    EXPECT_EQ(Windows(FrameEnum::UI_AdventureAreaMap).size(), 1u) << "FIGHTCLEAR2 is heard once per clear";
}

TEST_F(FightManagerTest, AnIslandWinUsesOneAttemptAfterItsRewardsAndALossUsesNone) {
    auto& islands = KoroGame::ResourcesAdventureModule::Instance();
    auto& attempts = KoroGame::ResourcesAdventureTimesModule::Instance();
    // The attempts are compared with this reading and not with a fixed number, so the test does
    // not depend on how many a new player has.
    const int before = attempts.GetAdventureTimes();
    Begin(1, 1, false, AdventureType::resources);
    EXPECT_EQ(Preview(), (Ids{8001, 8003})) << "a zero entry is skipped in the preview";
    Send(NoticeEnum::FIGHTBEGIN2);
    EXPECT_EQ(Spawned(), Ids{8001}) << "and ends the fight's list";
    End(false);
    StepSeconds(3.1);
    EXPECT_EQ(attempts.GetAdventureTimes(), before);
    EXPECT_FALSE(islands.LevelIsCompleted(1, 1));
    EXPECT_TRUE(Windows(FrameEnum::UI_RewardBag).empty());

    // Finishes the lost fight completely before the next one begins; the scene is then set up
    // again for the island kind.
    Send(NoticeEnum::FIGHTCLEAR);
    Send(NoticeEnum::FIGHTCLEAR2);
    ASSERT_EQ(Notices(NoticeEnum::INITADVENTURESCENE).size(), 1u);
    EXPECT_EQ(engine::Arg<AdventureType>(Notices(NoticeEnum::INITADVENTURESCENE)[0].args, 0),
              AdventureType::resources);

    Begin(1, 1, false, AdventureType::resources);
    Send(NoticeEnum::FIGHTBEGIN2);
    End(true);
    EXPECT_TRUE(islands.LevelIsCompleted(1, 1)) << "the level is won at the result";
    // The level is marked at FIGHTEND, but the attempt is taken together with the rewards, so for
    // three seconds one has changed and the other has not.
    EXPECT_EQ(attempts.GetAdventureTimes(), before);
    StepSeconds(3.1);
    EXPECT_EQ(attempts.GetAdventureTimes(), before - 1);
    auto rewards = Windows(FrameEnum::UI_RewardBag);
    ASSERT_EQ(rewards.size(), 1u);
    const auto lines = engine::Arg<std::vector<RewardSeri>>(rewards[0], 1);
    // One base line plus two rolls at 100 percent makes three, and each roll gives one item on its
    // own line.
    ASSERT_EQ(lines.size(), 3u) << "the base line and two rolled lines; the level-0 line is never rolled";
    EXPECT_EQ(lines[0].itemID, 2);
    EXPECT_EQ(lines[0].count, 100);
    // The draw between the two level-1 items is random, so either id is accepted on each rolled
    // line.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i].itemID == 201 || lines[i].itemID == 202) << lines[i].itemID;
        EXPECT_EQ(lines[i].count, 1);
    }
    EXPECT_TRUE(KoroGame::EnemyModule::Instance().enemyHasBeenFound.empty()) << "island enemies are not met";
}

}  // namespace
