// The endless stamina and attempt timers: what was earned while the game was closed is granted
// at StartCheckTimer, and while it runs a RUN tick with one second left grants 1.1 s later.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "framework/NoticeTool.h"
#include "state/ResourcesAdventureTimesModule.h"
#include "state/RoleModule.h"
#include "state/TimerManager.h"
#include "state/TimerModule.h"
#include "tests/adventure/AdventureTest.h"

namespace {

using engine::Clock;
using KoroFramework::NoticeTool;
using KoroGame::TimerModule;
using TimerEnum = TimerIdData::TimerEnum;

constexpr int kStaminaKey = 90001;  // 60 s a cycle, 8 stamina to every pig
constexpr int kAttemptKey = 90300;  // 1800 s a cycle, one attempt

// Every test starts at 10:00:00 with two pigs and a live manager, but without any timer: a test
// either puts one in with Started or lets StartCheckTimer begin it. pp_Max of 100 leaves room
// above the 8 or 16 stamina granted here, so the pigs' limit never clips an expected value.
class TimerManagerTest : public snout::test::AdventureTest {
  protected:
    void SetUp() override {
        AdventureTest::SetUp();
        // The clock is set before the manager is created and before Started works out a start time
        // from it, so the seconds left in a cycle are exact numbers.
        Clock::Set(*engine::DateTime::FromCivil(2026, 3, 14, 10, 0, 0));
        for (int id : {4001, 4002}) {
            auto pig = std::make_shared<KoroGame::RoleSeri>();
            pig->roleID = id;
            pig->pp_Max = 100;
            KoroGame::RoleModule::Instance().dic.Add(id, pig);
        }
        manager_ = &engine::GameObject::Create("TimerManager")->AddComponent<TimerManager>();
    }
    TimerManager& Manager() { return *manager_; }
    static TimerModule& Timers() { return TimerModule::Instance(); }
    static int Stamina(int id) { return KoroGame::RoleModule::Instance().GetPP(id); }
    // A timer of the manager's kind that started `ago` seconds before now.
    static void Started(int key, int seconds, double ago) {
        // The start lies in the past, which stands in for time spent with the game closed. With 60
        // s a cycle, an `ago` of 150 means two finished cycles and 30 s left of the third.
        Timers().AddTimer(key, 0, Clock::Now().AddSeconds(-ago), seconds, TimerManager::kEndlessCycles, true);
    }

  private:
    TimerManager* manager_ = nullptr;
};

TEST_F(TimerManagerTest, NothingIsGrantedBeforeStartCheckTimer) {
    // 59 of 60 s are gone, the very state in which a RUN tick schedules a grant once the manager
    // is started. The 3 s step goes well past 1.1 s, so a grant scheduled too early would show up
    // in the stamina.
    Started(kStaminaKey, 60, 59);
    ASSERT_EQ(TimerManager::GetTimerNextTime(TimerEnum::AddPP), 1);
    NoticeTool::Broadcast(NoticeEnum::RUN);
    StepSeconds(3);
    EXPECT_EQ(Stamina(4001), 0);
    EXPECT_FALSE(Manager().IsInvoking());
    EXPECT_EQ(Timers().GetTimes(kStaminaKey), 1) << "the finished cycle waits for a grant";
}

TEST_F(TimerManagerTest, CyclesEarnedWhileClosedAreGrantedAtStartCheckTimer) {
    Started(kStaminaKey, 60, 150);
    Manager().StartCheckTimer();
    EXPECT_EQ(Stamina(4001), 16) << "two cycles of 8";
    EXPECT_EQ(Stamina(4002), 16);
    // Taking the two finished cycles must not use up the endless count, or the timer would run out
    // one day.
    EXPECT_EQ(Timers().GetTimerData(kStaminaKey)->count, TimerManager::kEndlessCycles);
    EXPECT_EQ(TimerManager::GetTimerNextTime(TimerEnum::AddPP), 30) << "the third cycle runs on";
    EXPECT_TRUE(Manager().isStartCheckTimer);

    Restart();  // the grant is in the store
    EXPECT_EQ(KoroGame::RoleModule::Instance().GetPP(4001), 16);
    // Zero finished cycles after the restart shows that the taken cycles were stored together with
    // the stamina; otherwise the next start would grant them again.
    EXPECT_EQ(TimerModule::Instance().GetTimes(kStaminaKey), 0);
}

TEST_F(TimerManagerTest, AFirstStartBeginsTheStaminaTimerAndGrantsNothing) {
    Manager().StartCheckTimer();
    EXPECT_TRUE(TimerManager::HaveTimer(TimerEnum::AddPP));
    EXPECT_EQ(TimerManager::GetTimerNextTime(TimerEnum::AddPP), 60);
    EXPECT_FALSE(TimerManager::HaveTimer(TimerEnum::RATimes)) << "attempts refill only below their cap";
    EXPECT_EQ(Stamina(4001), 0);
}

TEST_F(TimerManagerTest, ATickWithOneSecondLeftGrantsOnePointOneSecondsLater) {
    Manager().StartCheckTimer();
    Clock::Advance(59);
    ASSERT_EQ(TimerManager::GetTimerNextTime(TimerEnum::AddPP), 1);
    // The tick comes at 59 s, so the grant is due at 60.1 s, just after the cycle has ended. The
    // step to 60.0 s gives nothing and the step to 60.2 s gives 8.
    NoticeTool::Broadcast(NoticeEnum::RUN);
    StepSeconds(1.0);
    EXPECT_EQ(Stamina(4001), 0) << "not before 1.1 s";
    StepSeconds(0.2);
    EXPECT_EQ(Stamina(4001), 8);
    EXPECT_EQ(TimerManager::GetTimerNextTime(TimerEnum::AddPP), 60) << "the next cycle began at 60 s";

    NoticeTool::Broadcast(NoticeEnum::RUN);  // a whole cycle left: no grant is scheduled
    EXPECT_FALSE(Manager().IsInvoking());
}

TEST_F(TimerManagerTest, AttemptsEarnedWhileClosedAreGrantedUpToTheCap) {
    auto& attempts = KoroGame::ResourcesAdventureTimesModule::Instance();
    attempts.adventureTimes = 2;
    attempts.SaveMessage();
    // 3605 s are two whole cycles and 5 s: 2 + 2 = 4 attempts, still under the cap of 5, so the
    // timer stays with 1800 - 5 = 1795 s left.
    Started(kAttemptKey, 1800, 2 * 1800 + 5);
    Manager().StartCheckTimer();
    EXPECT_EQ(attempts.GetAdventureTimes(), 4);
    EXPECT_TRUE(TimerManager::HaveTimer(TimerEnum::RATimes));
    EXPECT_EQ(TimerManager::GetTimerNextTime(TimerEnum::RATimes), 1795);

    // Three more cycles would make 4 + 3 = 7. The count stops at 5 and the timer is removed, so no
    // further cycles pile up while the attempts are full.
    Clock::Advance(1800 * 3);
    TimerManager::AddRATimes();
    EXPECT_EQ(attempts.GetAdventureTimes(), 5);
    EXPECT_FALSE(TimerManager::HaveTimer(TimerEnum::RATimes)) << "the cap stops the refill";
}

TEST_F(TimerManagerTest, OtherTimersAreNotTheManagers) {
    // Adding an id the manager doesn't handle is silently ignored, and asking about one answers
    // false or 0 instead of failing.
    TimerManager::AddTimer(TimerEnum::DiamondGift);
    EXPECT_EQ(Timers().GetTimerCount(), 0);
    EXPECT_FALSE(TimerManager::HaveTimer(TimerEnum::DiamondGift));
    EXPECT_EQ(TimerManager::GetTimerNextTime(TimerEnum::ResourcesGift), 0);
}

}  // namespace
