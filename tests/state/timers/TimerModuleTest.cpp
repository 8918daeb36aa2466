/*
 * Checks that timers are worked out from the clock and kept in the player's saved data. No test
 * waits: each moves Clock by hand, and GetTimes and GetNextTime derive finished cycles and seconds
 * left from a timer's start, length and count. DeleteTimes then consumes what has finished, and
 * the speed-ups bring the end nearer. Many tests call Restart before they look, so that what they
 * read can only come from the save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "framework/AccountModule.h"
#include "framework/GameSettings.h"
#include "framework/NoticeTool.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/NumValueData.h"
#include "tables/RootModule.h"
#include "tests/tables/TableTestSupport.h"

namespace {

using engine::Clock;
using engine::DateTime;
using KoroGame::TimerModule;

NumValueData Num(NumValueData::NumValueEnum which, int value) {
    NumValueData row;
    row.NumValueType = which;
    row.Value = value;
    return row;
}

class TimerModuleTest : public snout::test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        SetDiamondJumpTime(300);
        Login();
    }
    void SetDiamondJumpTime(int seconds) {
        // SpeedUpsAreSavedAtOnce calls this a second time after the table has been in use, so the
        // loaded tables are dropped before the new value is written.
        tables::ResetAllTablesForTests();
        WriteEmptyOverrides();
        WriteBlob<NumValueData>({Num(NumValueData::NumValueEnum::DiamondJumpTime, seconds)});
    }
    static TimerModule& Timers() { return TimerModule::Instance(); }
    // The dictionary's key ends in the id of the logged-in player, u1.
    std::string Saved() { return Store().GetString("TIMERSDICu1"); }
    static DateTime Now() { return Clock::Now(); }
};

// A timer of count cycles of seconds each, and the finished cycles (times) and seconds left (next)
// expected after the clock has moved by elapsed.
struct QueryCase {
    const char* name;
    int seconds;
    int count;
    bool isAuto;
    double elapsed;  // clock moved after the start; negative sets it back
    int times;
    int next;
};

TEST_F(TimerModuleTest, CyclesAndSecondsLeftFollowTheClock) {
    // In the first case 150 s hold two cycles of 60, and the third has run 30, so 30 are left. A
    // clock set back counts by its distance: -300 leaves 600 - 300 = 300. A length of 0 gives no
    // cycle and 0 - 150 = -150 seconds left.
    const QueryCase cases[] = {
        {"auto, two of three cycles done", 60, 3, true, 150, 2, 30},
        {"auto, capped at its cycles", 60, 3, true, 1000, 3, 0},
        {"auto, first cycle running", 60, 3, true, 59, 0, 1},
        {"non-auto, one cycle waits to be consumed", 60, 2, false, 150, 1, 0},
        {"non-auto, running", 600, 1, false, 500, 0, 100},
        {"clock set back an hour counts an hour", 3600, 1, false, -3600, 1, 0},
        {"clock set back half a cycle", 600, 5, true, -300, 0, 300},
        {"0 seconds never finishes", 0, 3, true, 150, 0, -150},
    };
    int key = 1;
    for (const QueryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has moved the clock, so each starts from the same moment. Its timer also
        // remains, which is why key rises: a used key would be refused.
        Clock::Set(*DateTime::FromCivil(2026, 3, 14, 12, 0, 0));
        Timers().AddTimer(key, 7, Now(), c.seconds, c.count, c.isAuto);
        Clock::Advance(c.elapsed);
        EXPECT_EQ(Timers().GetTimes(key), c.times);
        EXPECT_EQ(Timers().GetNextTime(key), c.next);
        ++key;
    }
}

TEST_F(TimerModuleTest, AKeyWithoutATimerAnswersZeroAndChangesNothing) {
    Timers().AddTimer(1, 0, Now(), 60, 1, true);
    // Compared at the end, so that a call on the absent key that altered and wrote the dictionary
    // is noticed.
    const std::string before = Saved();
    EXPECT_FALSE(Timers().HaveKey(99));
    EXPECT_EQ(Timers().GetTimerData(99), nullptr);
    EXPECT_EQ(Timers().GetTimes(99), 0);
    EXPECT_EQ(Timers().GetNextTime(99), 0);
    Timers().DeleteTimes(99);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "no timer under key 99"));
    Timers().DeleteTimer(99);
    Timers().CompleteTimer(99);
    Timers().ADTimeJump(99);
    Timers().TimeJump(99, 50);
    Timers().ClearDeleteTimesCount(99);
    EXPECT_EQ(Timers().GetTimerCount(), 1);
    EXPECT_EQ(Saved(), before);
}

TEST_F(TimerModuleTest, DeleteTimesConsumesTheFinishedCyclesOfAnAutoTimer) {
    const DateTime start = Now();
    Timers().AddTimer(301, 1001, start, 60, 3, true);
    Clock::Advance(150);
    Timers().DeleteTimes(301);
    const KoroGame::Timer* t = Timers().GetTimerData(301);
    ASSERT_NE(t, nullptr);
    // Two of three cycles are used up. The start moves by 2 x 60 = 120 s and not to the present,
    // so the 30 s already run in the third cycle still count.
    EXPECT_EQ(t->count, 1);
    EXPECT_EQ(t->deleteTimesCount, 2);
    EXPECT_EQ(t->timeStart, start.AddSeconds(120));
    EXPECT_EQ(Timers().GetTimes(301), 0);
    EXPECT_EQ(Timers().GetNextTime(301), 30);

    // The last cycle has now run 1030 s, but with one cycle left GetTimes stays at 1.
    Clock::Advance(1000);
    EXPECT_EQ(Timers().GetTimes(301), 1);
    Timers().DeleteTimes(301);
    EXPECT_FALSE(Timers().HaveKey(301)) << "its last cycle consumed";
    Restart();
    EXPECT_FALSE(Timers().HaveKey(301));
}

TEST_F(TimerModuleTest, DeleteTimesRestartsANonAutoTimerFromNow) {
    Timers().AddTimer(5, 0, Now(), 60, 2, false);
    // Long enough for two cycles, yet a non-auto timer finishes one and then stands still until it
    // is consumed.
    Clock::Advance(150);
    Timers().DeleteTimes(5);
    const KoroGame::Timer* t = Timers().GetTimerData(5);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->count, 1);
    // Unlike an auto timer, the next cycle starts at the moment of consuming. The 90 s waited
    // beyond the first cycle are lost, so a full 60 are left.
    EXPECT_EQ(t->timeStart, Now());
    EXPECT_EQ(Timers().GetNextTime(5), 60);

    // Nothing finished: nothing consumed.
    Timers().DeleteTimes(5);
    EXPECT_EQ(Timers().GetTimerData(5)->count, 1);
}

TEST_F(TimerModuleTest, TimeAwayCountsWhileTheGameIsClosed) {
    Timers().AddTimer(301, 1001, Now(), 60, 3, true);
    // The game is closed and opened by separate steps here, so that the clock can move in between.
    // The listeners go as well, so none of the destroyed modules' remain.
    KoroFramework::RootModule::DestroyInstance();
    KoroFramework::NoticeTool::UnRegisterAll();
    Clock::Advance(150);
    Login();
    EXPECT_EQ(Timers().GetTimes(301), 2);
    EXPECT_EQ(Timers().GetNextTime(301), 30);
    // Consuming after the return has to be saved too: two cycles go, and the moved start keeps 30
    // s left after the next restart.
    Timers().DeleteTimes(301);
    Restart();
    EXPECT_EQ(Timers().GetTimerData(301)->count, 1);
    EXPECT_EQ(Timers().GetNextTime(301), 30);
}

TEST_F(TimerModuleTest, SpeedUpsAreSavedAtOnce) {
    // Diamond speed-up: all three cycles of a timer started 10 s ago are done.
    Timers().AddTimer(1, 0, Now(), 3600, 3, true);
    Clock::Advance(10);
    // Only 10 of 3 x 3600 s have passed. Restarting straight afterwards means the finished cycles
    // must have been saved by this call.
    Timers().CompleteTimer(1);
    Restart();
    EXPECT_EQ(Timers().GetTimes(1), 3);

    // Rewarded-ad speed-up, by DiamondJumpTime.
    Timers().AddTimer(2, 0, Now().AddSeconds(-500), 600, 1, false);
    // The jump is the 300 s set in SetUp: 500 + 300 passes 600, so the cycle is done and 0 is
    // left.
    Timers().ADTimeJump(2);
    Restart();
    EXPECT_EQ(Timers().GetTimes(2), 1);
    EXPECT_EQ(Timers().GetNextTime(2), 0);

    SetDiamondJumpTime(60);
    Timers().AddTimer(3, 0, Now().AddSeconds(-500), 600, 1, false);
    // With a jump of 60 the timer stands at 560 of 600, so 40 s are left and nothing is finished.
    Timers().ADTimeJump(3);
    Restart();
    EXPECT_EQ(Timers().GetTimes(3), 0);
    EXPECT_EQ(Timers().GetNextTime(3), 40);

    // A jump by a given time, and the consumed-cycle count cleared.
    Timers().AddTimer(4, 0, Now(), 100, 5, true);
    Clock::Advance(100);
    // Consumes the one finished cycle, which leaves deleteTimesCount at 1 for the clearing below
    // to remove and the new cycle at 0 s. The jump of 70 then leaves 30 of 100.
    Timers().DeleteTimes(4);
    Timers().TimeJump(4, 70);
    Timers().ClearDeleteTimesCount(4);
    Restart();
    EXPECT_EQ(Timers().GetNextTime(4), 30);
    EXPECT_EQ(Timers().GetTimerData(4)->deleteTimesCount, 0);
}

TEST_F(TimerModuleTest, ADuplicateKeyKeepsTheFirstTimerAndSavesNothing) {
    Timers().AddTimer(8, 11, Now(), 60, 1, true);
    const std::string before = Saved();
    // Every value differs from the first timer's, so a partial overwrite would be seen as well.
    Timers().AddTimer(8, 22, Now(), 999, 9, false);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "插入失败，已存在相同key8"));
    EXPECT_EQ(Timers().GetTimerData(8)->itemID, 11);
    EXPECT_EQ(Timers().GetTimerData(8)->timeNeed, 60);
    EXPECT_EQ(Saved(), before);
}

TEST_F(TimerModuleTest, NegativeSecondsOrCyclesAreRefused) {
    // Only values below zero are refused; a length of 0 is accepted, as the cases above show.
    Timers().AddTimer(1, 0, Now(), -5, 1, true);
    Timers().AddTimer(2, 0, Now(), 5, -1, true);
    EXPECT_EQ(Timers().GetTimerCount(), 0);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "key 1 refused"));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "key 2 refused"));
}

TEST_F(TimerModuleTest, TheSpeedFactorNeedsDeveloperInputs) {
    using KoroFramework::NoticeTool;
    Timers().AddTimer(1, 0, Now(), 3600, 1, true);

    // The setting has not been switched on yet, so the broadcast is turned down and timer 2 keeps
    // its full 3600 s.
    NoticeTool::Broadcast(NoticeEnum::CHANGETIMERTIME, engine::Args{0.01f});
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "developer inputs are off"));
    Timers().AddTimer(2, 0, Now(), 3600, 1, true);
    EXPECT_EQ(Timers().GetTimerData(2)->timeNeed, 3600);

    GameSettings::Current().Set("developer_inputs", true);
    NoticeTool::Broadcast(NoticeEnum::CHANGETIMERTIME, engine::Args{0.01f});
    Timers().AddTimer(3, 0, Now(), 3600, 1, true);
    // The factor is applied when a timer is added: 3600 x 0.01 = 36.
    EXPECT_EQ(Timers().GetTimerData(3)->timeNeed, 36);
    EXPECT_EQ(Timers().GetTimerData(1)->timeNeed, 3600) << "a timer added before keeps its seconds";

    NoticeTool::Broadcast(NoticeEnum::CHANGETIMERTIME, engine::Args{-1.0f});
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "CHANGETIMERTIME refused"));
    // A refused factor leaves the earlier one in force; it does not fall back to 1.
    EXPECT_FLOAT_EQ(Timers().timerTime, 0.01f);

    // The factor is not saved: every start begins with 1.
    Restart();
    Timers().AddTimer(4, 0, Now(), 3600, 1, true);
    EXPECT_EQ(Timers().GetTimerData(4)->timeNeed, 3600);
}

TEST_F(TimerModuleTest, ASaveReadBackAfterARestartIsEqualInOrder) {
    Timers().AddTimer(30, 1, Now(), 60, 3, true);
    Timers().AddTimer(10, 2, Now().AddSeconds(-7), 600, 1, false);
    Timers().AddTimer(20, 3, Now(), 45, 2, true);
    Timers().DeleteTimer(10);
    Timers().AddTimer(40, 4, Now(), 120, 5, true);  // takes the place of 10
    Timers().ChangeTimerCount(20, 9);
    // A copy, so it outlives the module that Restart replaces.
    const engine::OrderedDict<int, KoroGame::Timer> before = Timers().Timers();
    ASSERT_EQ(before.Keys(), (std::vector<int>{30, 40, 20}));
    Restart();
    EXPECT_EQ(Timers().GetKeys(), (std::vector<int>{30, 40, 20}));
    EXPECT_TRUE(Timers().Timers() == before);
    // The version number has to be read from the save as well, not made anew by rebuilding the
    // entries.
    EXPECT_EQ(Timers().Timers().Version(), before.Version());
}

TEST_F(TimerModuleTest, ClearAllLeavesAnEmptySavedDictionary) {
    Timers().AddTimer(1, 0, Now(), 60, 1, true);
    // This ClearAll also saves, unlike those of the research and trade modules, so the timers do
    // not return after a restart.
    Timers().ClearAll();
    Restart();
    EXPECT_EQ(Timers().GetTimerCount(), 0);
    EXPECT_TRUE(Store().HasKey("TIMERSDICu1"));
}

TEST_F(TimerModuleTest, RunningSlotTimersAreCountedBySlotType) {
    auto& slots = KoroGame::SlotModule::Instance();
    // The slots are put straight into the dictionary, since only their ids and types matter here.
    slots.dic.Set(101, SlotSeri(101, 1, SlotType::planting));
    slots.dic.Set(102, SlotSeri(102, 1, SlotType::planting));
    slots.dic.Set(201, SlotSeri(201, 1, SlotType::kitchen));
    slots.dic.Set(301, SlotSeri(301, 1, SlotType::trading));
    for (int key : {101, 102, 201, 301, 9001})  // 9001 is no slot
        Timers().AddTimer(key, 0, Now(), 60, 1, true);
    // A timer belongs to the slot whose id is its key, so 101 and 102 are the two planting timers.
    EXPECT_EQ(Timers().GetRuningSlotTimerBySlotType_Visitor(SlotType::planting), 2);
    EXPECT_EQ(Timers().GetRuningSlotTimerBySlotType_Visitor(SlotType::kitchen), 1);
    EXPECT_EQ(Timers().GetRuningSlotTimerBySlotType_Visitor(SlotType::zoo), 0);
    // Counted are 101, 102 and 201; 301 is a trading slot and 9001 no slot at all.
    EXPECT_EQ(Timers().GetRuningSlotTimer_Visitor(), 3) << "trading is not a visitor slot";
}

}  // namespace
