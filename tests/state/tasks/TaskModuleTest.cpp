/*
 * Plays the task lists from new save to claim and checks them in memory, in the store and in the
 * events sent. dic holds the main chains and dic2 the daily tasks; a claim removes the task and,
 * in a main chain, adds the next one of the same scene. Most progress is read on demand from the
 * module that owns the number, while collect tasks keep their own saved count, raised by notices
 * or AddCollect. The task module is built at its first use, so what a test does before or after
 * that moment matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameSettings.h"
#include "state/AdventureModule.h"
#include "state/DataModule.h"
#include "state/FertilizerMonsterModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TaskModule.h"
#include "state/TechnologyModule.h"
#include "tests/state/tasks/TasksTest.h"

namespace {

using engine::Clock;
using KoroGame::DataModule;
using KoroGame::RoleSeri;
using KoroGame::SlotModule;
using KoroGame::TaskModule;
using snout::test::Task;
using Ids = std::vector<int>;

class TaskModuleTest : public snout::test::TasksTest {
  protected:
    static TaskModule& Tasks() { return TaskModule::Instance(); }
    // Raises the counter in DataModule, which keeps it whether or not the task module exists yet,
    // so a planting counted before the first Tasks() call still completes 10001.
    static void Count(DataType type, int n = 1) { DataModule::Instance().AddDataCount(type, n); }
    // Goes through the notice and not the task module, so the amount is lost when no task module
    // is listening yet.
    static void Collect(int item, int amount) {
        KoroFramework::NoticeTool::Broadcast(NoticeEnum::ADDITEMCOLLECT, engine::Args{item, amount});
    }
    // Both saved lists, as the store holds them.
    std::string Saved() { return Store().GetString("TASKDICu1") + "|" + Store().GetString("TASKDIC2u1"); }
    // Reads the list back through the account, which adds the user id to the key itself: "TASKDIC"
    // here is "TASKDICu1" in the store. Key order is kept, so tests can compare the order in which
    // tasks were started.
    static Ids SavedMain() {
        return KoroGame::AccountModule::Instance()
            .LoadStruct<engine::OrderedDict<int, int>>("TASKDIC")
            .Keys();
    }
    static Ids SavedDaily() {
        return KoroGame::AccountModule::Instance()
            .LoadStruct<engine::OrderedDict<int, int>>("TASKDIC2")
            .Keys();
    }
    // Plays the tutorial through: one planting completes both tutorial tasks.
    static void FinishTutorial() {
        // 10001 needs one planting and 10002 has a target of 0, so this single count serves both.
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        Count(DataType::plantCount);
        ASSERT_TRUE(Tasks().CompleteAndUpgradeTask(10001));
        ASSERT_TRUE(Tasks().CompleteAndUpgradeTask(10002));
    }
};

TEST_F(TaskModuleTest, ANewSaveHoldsTheFirstTutorialTaskAndEveryDailyTask) {
    int hints = 0;
    // Registered before the first Tasks() call, because building the module over a new save is
    // what adds 10001 and sends the notice.
    auto hint = KoroFramework::NoticeCall::Bind(&hints, [&hints](NoticeEnum, engine::Args&) { ++hints; });
    KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::CHECKTU, hint);

    EXPECT_EQ(Tasks().dic.Keys(), Ids{10001});
    EXPECT_EQ(Tasks().dic2.Keys(), (Ids{10701, 10702}));
    EXPECT_EQ(SavedMain(), Ids{10001});
    EXPECT_EQ(SavedDaily(), (Ids{10701, 10702}));
    EXPECT_EQ(Store().GetString("TASKDIC2DATEu1"), "2024-05-10T12:00:00");
    EXPECT_EQ(hints, 1) << "the tutorial task's AddTask refreshes the hint";
    EXPECT_NE(Tasks().CheackTuTask().find("任务10001"), std::string::npos);

    // A second load reads what was saved and starts nothing again.
    const std::string saved = Saved();
    // The restart drops the modules but keeps the store. An unchanged save shows that the load did
    // not start the chains or the daily list over.
    Restart();
    EXPECT_EQ(Tasks().dic.Keys(), Ids{10001});
    EXPECT_EQ(Saved(), saved);

    // The test account starts without the tutorial.
    GameSettings::Current().Set("developer_inputs", true);
    // The root module is dropped before the second login, so that Tasks() is built again for the
    // new account and not left with the lists of u1.
    KoroFramework::RootModule::DestroyInstance();
    Login("QUARTZFOX");
    EXPECT_TRUE(Tasks().dic.Empty());
    EXPECT_EQ(Tasks().dic2.Keys(), (Ids{10701, 10702}));
    EXPECT_EQ(Tasks().CheackTuTask(), "");
}

TEST_F(TaskModuleTest, ClaimsContinueTheChainAndTheLastTutorialTaskStartsFourChains) {
    // Completes 10001 without claiming it; completion alone does not move the chain.
    Count(DataType::plantCount);
    ASSERT_TRUE(Tasks().CompleteAndUpgradeTask(10001));
    EXPECT_EQ(Tasks().dic.Keys(), Ids{10002}) << "the next task of the chain replaces the claimed one";
    ASSERT_TRUE(Tasks().CompleteAndUpgradeTask(10002));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "完成新手任务"));
    EXPECT_EQ(Tasks().dic.Keys(), (Ids{10101, 10201, 10401, 10301}))
        << "home, farm, adventure, fishFarming; never lumberingAndMining or story";
    EXPECT_EQ(SavedMain(), (Ids{10101, 10201, 10401, 10301}));
    EXPECT_EQ(Tasks().CheackTuTask(), "") << "no tutorial task is left";

    // 10202 follows 10201 in the farm chain; 10203 is a home task, so the chain ends at 10202.
    Collect(31, 5);
    ASSERT_TRUE(Tasks().CompleteAndUpgradeTask(10201));
    EXPECT_TRUE(Tasks().HaveKey(10202));
    // 10202 reads its progress from the slot module, so two planting slots are enough to make it
    // claimable, with no notice sent by the test.
    SlotModule::Instance().AddSlot(301, SlotSeri(301, 1, SlotType::planting));
    SlotModule::Instance().AddSlot(302, SlotSeri(302, 1, SlotType::planting));
    ASSERT_TRUE(Tasks().CompleteAndUpgradeTask(10202));
    EXPECT_FALSE(Tasks().HaveKey(10203));
    EXPECT_EQ(Tasks().dic.Keys(), (Ids{10101, 10401, 10301}));

    // Other events may be recorded as well; only the claims of 10001, 10002, 10201 and 10202 are
    // counted, in that order.
    std::erase_if(events_, [](const snout::test::AnalyticsEvent& e) { return e.name != "CompleteTask"; });
    ASSERT_EQ(events_.size(), 4u) << "one per claim";
    using Props = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(events_[0].properties, (Props{{"TaskID", "10001"}, {"PlayTime", "0"}}));
}

TEST_F(TaskModuleTest, AClaimThatIsNotClaimableIsRefusedAndNothingIsSaved) {
    struct Case {
        const char* what;
        int taskID;
        std::function<void()> setUp;
        const char* reason;
    };
    // The cases run in order over one save, and what a set-up does stays done. The planting in the
    // third case also completes 10001, which remains in the main list because nobody claims it.
    const Case cases[] = {
        {"not complete", 10001, [] {}, "not complete (progress 0 of 1)"},
        {"not held", 10002, [] {}, "not held in the main list"},
        {"daily not complete", 10701, [] { Count(DataType::plantCount); }, "not complete (progress 1 of 2)"},
        {"daily already claimed", 10702,
         [] {
             Count(DataType::fightCount);
             ASSERT_TRUE(Tasks().CompleteAndUpgradeTask(10702));
         },
         "not held in the daily list"},
        {"no row", 19999, [] {}, "no TaskData row"},
    };
    // Builds the module first so that the new save is already written. Otherwise the first case
    // would compare an empty store with the lists its own claim attempt creates.
    Tasks();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.setUp();
        // Logs and events are cleared after the set-up, since the set-up of the 10702 case makes a
        // real claim that sends an event of its own.
        Logs().Clear();
        events_.clear();
        const std::string before = Saved();
        EXPECT_FALSE(Tasks().CompleteAndUpgradeTask(c.taskID));
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "task " + std::to_string(c.taskID)));
        EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, c.reason)) << c.reason;
        EXPECT_EQ(Saved(), before);
        EXPECT_TRUE(events_.empty()) << "a refused claim reports nothing";
    }
    EXPECT_EQ(Tasks().dic.Keys(), Ids{10001});
    EXPECT_EQ(Tasks().dic2.Keys(), Ids{10701});
}

TEST_F(TaskModuleTest, CollectTasksCountTheirItemAndKeepTheCountOverARestart) {
    Collect(31, 50);  // before the module exists: not counted
    // Needed before collecting: 10101 and 10201 enter the main list only once the last tutorial
    // task is claimed.
    FinishTutorial();
    std::vector<bool> button, daily;
    // Recording starts after the tutorial, so both lists hold only what the collects below
    // broadcast.
    Record(NoticeEnum::SETTASKBUTTONSTATE, button);
    Record(NoticeEnum::DAILYTASKCOMPLETED, daily);

    Collect(31, 3);
    Collect(32, 7);  // another item
    EXPECT_EQ(Tasks().GetProgressNow(10101), 3) << "both collect tasks of item 31 gain one notice's amount";
    EXPECT_EQ(Tasks().GetProgressNow(10201), 3);
    // One broadcast per Collect call, not per task, and item 32 sends one too although no task
    // wants it.
    EXPECT_EQ(button, (std::vector<bool>{false, false}));
    Collect(31, 2);
    EXPECT_EQ(button.back(), true) << "10201 is complete at 5";
    EXPECT_EQ(daily.back(), false);
    // The main list itself runs 10101, 10201, 10401, 10301. 10201 moves to the front as the
    // complete one, and the others keep their order.
    EXPECT_EQ(Tasks().GetAllTask(), (Ids{10201, 10101, 10401, 10301})) << "complete tasks first";

    // Saved at once: fresh modules over the same store read the counts back.
    Restart();
    EXPECT_EQ(Tasks().GetProgressNow(10101), 5);
    EXPECT_EQ(Tasks().GetProgressNow(10201), 5);
    // 5 read back plus 5 makes the 10 that 10101 needs, so counting goes on from the saved value.
    Collect(31, 5);
    EXPECT_TRUE(Tasks().TaskIsCompleted(10101));

    // Weapons and food are reported by their stocks; a target of 0 takes any item of the kind.
    Tasks().AddTask(10103);
    Tasks().AddTask(10104);
    Tasks().AddCollect(TaskType::collectWeapon, 1101, 1);
    // 10104 wants food 3005, so the 4 of food 3001 leave it alone and only the next call raises it
    // to 1.
    Tasks().AddCollect(TaskType::collectFood, 3001, 4);
    Tasks().AddCollect(TaskType::collectFood, 3005, 1);
    // The same id as the weapon above, reported as a plain item: 10103 must stay at 1 and not
    // become 10.
    Tasks().AddCollect(TaskType::collectItem, 1101, 9);
    Restart();
    EXPECT_EQ(Tasks().GetProgressNow(10103), 1);
    EXPECT_EQ(Tasks().GetProgressNow(10104), 1);
    EXPECT_EQ(Tasks().GetProgressNow(10101), 10) << "a weapon is no plain item";
}

TEST_F(TaskModuleTest, TheDailyListIsRebuiltOnAnotherCalendarDay) {
    FinishTutorial();
    // The tutorial has already counted one planting today, so this second one completes 10701.
    Count(DataType::plantCount);  // 2 today, 2 in all
    Count(DataType::fightCount);
    ASSERT_TRUE(Tasks().CompleteAndUpgradeTask(10701));
    ASSERT_TRUE(Tasks().CompleteAndUpgradeTask(10702));
    EXPECT_TRUE(Tasks().GetAllTask2().empty());

    Clock::Set(*engine::DateTime::FromCivil(2024, 5, 10, 23, 59, 59));
    EXPECT_TRUE(Tasks().GetAllTask2().empty()) << "still the same day";
    EXPECT_FALSE(Logs().Contains("每日任务刷新"));

    // One second turns 23:59:59 into the next date. What counts is the calendar day, not 24 hours
    // since the last refresh, and the GetAllTask2 call is what notices the change.
    Clock::Advance(1);  // midnight
    EXPECT_EQ(Tasks().GetAllTask2(), (Ids{10701, 10702}));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "每日任务刷新"));
    EXPECT_EQ(SavedDaily(), (Ids{10701, 10702}));
    EXPECT_EQ(Store().GetString("TASKDIC2DATEu1"), "2024-05-11T00:00:00");
    EXPECT_EQ(Tasks().GetProgressNow(10701), 0) << "a daily task reads today's counter";
    // 10203 is not in the main list. Progress is worked out from the table row, so it can be asked
    // for a task nobody holds.
    EXPECT_EQ(Tasks().GetProgressNow(10203), 2) << "a main task reads the lifetime counter";

    // A clock set back a day is another day too; the load rebuilds the list.
    Count(DataType::fightCount);
    // Claimed so that the saved daily list is one short; finding 10702 again after the restart
    // then proves a rebuild.
    ASSERT_TRUE(Tasks().CompleteAndUpgradeTask(10702));
    Clock::Set(*engine::DateTime::FromCivil(2024, 5, 10, 8, 0, 0));
    Restart();
    EXPECT_EQ(Tasks().dic2.Keys(), (Ids{10701, 10702}));
    EXPECT_EQ(Store().GetString("TASKDIC2DATEu1"), "2024-05-10T08:00:00");
}

TEST_F(TaskModuleTest, AnUnreadableDailyDateIsKeptAsideAndTheDailyListRebuilt) {
    // The claim takes 10702 out of the saved list, so its return shows that the list was rebuilt
    // and not just loaded.
    Count(DataType::fightCount);
    ASSERT_TRUE(Tasks().CompleteAndUpgradeTask(10702));
    // The text has to be in the store before the restart, because the date is read when the module
    // loads. The old text moves to a key of its own and the current time takes its place.
    Store().SetString("TASKDIC2DATEu1", "10/05/2024 12:00");
    Restart();
    EXPECT_EQ(Tasks().dic2.Keys(), (Ids{10701, 10702}));
    EXPECT_EQ(Store().GetString("TASKDIC2DATEu1.unreadable"), "10/05/2024 12:00");
    EXPECT_EQ(Store().GetString("TASKDIC2DATEu1"), "2024-05-10T12:00:00");
}

TEST_F(TaskModuleTest, ProgressIsReadFromTheModulesThatOwnTheNumbers) {
    // For unlockAndUpgradeSlot a target of 0 counts the plots of the task's scene, while any other
    // target is a slot id whose level is read. 10001 to 10004 cover both.
    WriteBlob<TaskData>({
        Task(10001, "farm", "unlockAndUpgradeSlot", 0, 9),
        Task(10002, "lumberingAndMining", "unlockAndUpgradeSlot", 0, 9),
        Task(10003, "home", "unlockAndUpgradeSlot", 0, 9),
        Task(10004, "home", "unlockAndUpgradeSlot", 301, 9),
        Task(10005, "adventure", "fightProgress", 0, 9),
        Task(10006, "home", "pigCount", 0, 9),
        Task(10007, "farm", "fertilizerMonsterCount", 0, 9),
        Task(10008, "home", "technologyCount", 0, 9),
        Task(10009, "home", "putDecorationCount", 0, 9),
        Task(10010, "daily", "putDecorationCount", 0, 9),
        Task(10011, "home", "collectWeapon", 0, 9),
        Task(10012, "home", "plantCount", 0, 0),
    });
    tables::ResetAllTablesForTests();

    auto& slots = SlotModule::Instance();
    slots.AddSlot(301, SlotSeri(301, 1, SlotType::planting));
    slots.AddSlot(302, SlotSeri(302, 1, SlotType::planting));
    // Takes slot 301 from level 1 to 2. It is still one plot, so the farm count stays 2.
    slots.UpgradeSlotLevel(301);
    slots.AddSlot(41, SlotSeri(41, 1, SlotType::lumbering));
    slots.AddSlot(61, SlotSeri(61, 1, SlotType::mining));
    // Level 7 is the one being played, so progress is 7 - 1 = 6.
    KoroGame::AdventureModule::Instance().dic.Set(7, 0);
    auto& pigs = KoroGame::RoleModule::Instance();
    for (int id : {4001, 4002, 4003})
        pigs.dic.Add(id, std::make_shared<RoleSeri>(id));
    KoroGame::FertilizerMonsterModule::Instance().dic.Add(20001, KoroGame::FertilizerMonsterSeri(6001));
    auto& tech = KoroGame::TechnologyModule::Instance();
    // 2 marks a technology as done and 1 does not, so two of the three count.
    tech.dic.Add(1, 2);
    tech.dic.Add(2, 1);
    tech.dic.Add(3, 2);
    Count(DataType::putDecorationCount, 4);
    // Without the day change today's count and the lifetime count would both be 4, and the 10010
    // case could not tell which one is read.
    Clock::Advance(86400);  // today's counters belong to yesterday now

    struct Case {
        int task;
        int progress;
    };
    const Case cases[] = {
        {10001, 2},                                      // planting slots
        {10002, 2},                                      // lumbering plus mining slots
        {10003, 0},                                      // home counts no plots
        {10004, 2},                                      // the level of slot 301
        {10005, 6},                                      // level 7 held: 6 levels cleared
        {10006, 3}, {10007, 1}, {10008, 2}, {10009, 4},  // lifetime counter
        {10010, 4},                                      // putDecorationCount is always the lifetime counter
        {10011, 0},                                      // nothing raises a weapon collect task
        {19999, 0},                                      // no row
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tasks().GetProgressNow(c.task), c.progress) << c.task;
    EXPECT_TRUE(Tasks().TaskIsCompleted(10012)) << "a target of 0 is complete at once";
    // A missing row gives progress 0 but is not complete, unlike 10012, whose row really has a
    // target of 0.
    EXPECT_FALSE(Tasks().TaskIsCompleted(19999));
}

TEST_F(TaskModuleTest, AMissingTaskTableIsLoggedAndOffersNoTask) {
    std::filesystem::remove(Root() / "data" / "TaskData");
    // Drops any copy of the table already in memory, so that the next read goes to the removed
    // file.
    tables::ResetAllTablesForTests();
    EXPECT_NO_THROW(Count(DataType::plantCount));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "data/TaskData"));
    EXPECT_TRUE(Tasks().dic.Empty());
    EXPECT_TRUE(Tasks().dic2.Empty());
    EXPECT_FALSE(Tasks().CompleteAndUpgradeTask(10001));
}

TEST_F(TaskModuleTest, TextsThatNameNoMemberLogAndGiveTheFirstMember) {
    EXPECT_EQ(TaskModule::StringToTaskScene("tutorial"), TaskScene::tutorial);
    EXPECT_EQ(TaskModule::StringToTaskType("putDecorationCount"), TaskType::putDecorationCount);
    EXPECT_FALSE(Logs().Contains(engine::LogLevel::Error, "不应出现的情况"));
    EXPECT_EQ(TaskModule::StringToTaskScene("Tutorial"), TaskScene::home);
    EXPECT_EQ(TaskModule::StringToTaskType(""), TaskType::unlockAndUpgradeSlot);
    // One error for each of the two unmatched texts. "Tutorial" fails on its capital letter alone
    // and falls back to home, not to the tutorial scene.
    EXPECT_EQ(Logs().Count(engine::LogLevel::Error), 2);
}

}  // namespace
