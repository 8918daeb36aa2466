/*
 * Turns the finished cycles of two TimerModule timers into pig stamina and resource-island
 * attempts. A grant takes the cycles with TakeFinishedCycles, restores the count with AddTimer,
 * then passes the total to RoleModule or ResourcesAdventureTimesModule. StartCheckTimer makes the
 * first grants and sets the flag without which OnRun does nothing; from then on OnRun watches the
 * seconds left and queues the later grants through Invoke.
 */
#include "state/TimerManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/ResourcesAdventureTimesModule.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"
#include "tables/NumValueData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

bool TimerManager::KeyOf(TimerEnum timerEnum, int& key, int& seconds) {
    if (timerEnum != TimerEnum::AddPP && timerEnum != TimerEnum::RATimes) return false;
    auto row = TimerIdData::GetData(timerEnum);
    if (!row) return false;
    key = row->Id.Value();
    seconds = row->Time.Value();
    return true;
}

bool TimerManager::HaveTimer(TimerEnum timerEnum) {
    int key = 0;
    int seconds = 0;
    return KeyOf(timerEnum, key, seconds) && KoroGame::TimerModule::Instance().HaveKey(key);
}

void TimerManager::AddTimer(TimerEnum timerEnum) {
    int key = 0;
    int seconds = 0;
    if (!KeyOf(timerEnum, key, seconds)) return;
    auto& timers = KoroGame::TimerModule::Instance();
    // TimerModule refuses a key it already holds, so a stored timer only gets its count back; its
    // start, and with it the time already waited, stays.
    if (timers.HaveKey(key)) {
        timers.ChangeTimerCount(key, kEndlessCycles);
    } else {
        timers.AddTimer(key, 0, engine::Clock::Now(), seconds, kEndlessCycles, true);
    }
}

void TimerManager::DeleteTimer(TimerEnum timerEnum) {
    int key = 0;
    int seconds = 0;
    if (KeyOf(timerEnum, key, seconds)) KoroGame::TimerModule::Instance().DeleteTimer(key);
}

int TimerManager::GetTimerNextTime(TimerEnum timerEnum) {
    int key = 0;
    int seconds = 0;
    return KeyOf(timerEnum, key, seconds) ? KoroGame::TimerModule::Instance().GetNextTime(key) : 0;
}

int TimerManager::TakeFinishedCycles(TimerEnum timerEnum) {
    int key = 0;
    int seconds = 0;
    if (!KeyOf(timerEnum, key, seconds)) return 0;
    auto& timers = KoroGame::TimerModule::Instance();
    if (!timers.HaveKey(key)) return 0;
    // Read before consuming, because DeleteTimes moves the start past these cycles. With 300 s
    // cycles and 750 s passed, n is 2 and the remaining 150 s count toward the next cycle.
    const int n = timers.GetTimes(key);
    timers.DeleteTimes(key);
    return n;
}

void TimerManager::AddPP() {
    const int n = TakeFinishedCycles(TimerEnum::AddPP);
    AddTimer(TimerEnum::AddPP);
    auto row = NumValueData::GetData(NumValueData::NumValueEnum::AddPPValue);
    const std::int64_t value = row ? row->Value.Value() : 0;
    // Multiplied in 64 bits and then limited: 99999999 cycles at 30 each make 2999999970, more
    // than an int holds.
    const std::int64_t pp =
        std::clamp<std::int64_t>(static_cast<std::int64_t>(n) * value, std::numeric_limits<int>::min(),
                                 std::numeric_limits<int>::max());
    KoroGame::RoleModule::Instance().AllPigAddPP(static_cast<int>(pp));
}

void TimerManager::AddRATimes() {
    const int n = TakeFinishedCycles(TimerEnum::RATimes);
    // Comes before the attempts are added, so that the timer can still be stopped when they reach
    // the cap.
    AddTimer(TimerEnum::RATimes);
    KoroGame::ResourcesAdventureTimesModule::Instance().AddAdventureTimes(n);
}

void TimerManager::StartCheckTimer() {
    if (HaveTimer(TimerEnum::AddPP)) {
        AddPP();
    } else {
        AddTimer(TimerEnum::AddPP);
    }
    if (HaveTimer(TimerEnum::RATimes)) AddRATimes();
    isStartCheckTimer = true;
}

void TimerManager::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &TimerManager::OnRun));
}

void TimerManager::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &TimerManager::OnRun));
}

void TimerManager::OnRun(NoticeEnum, engine::Args&) {
    if (!isStartCheckTimer) return;
    // Elapsed time is cut to whole seconds, so a reading of 1 means at most one second remains,
    // which the delay outlasts. If two ticks read the same 1, the later grant finds no cycles left
    // to take.
    if (HaveTimer(TimerEnum::AddPP) && GetTimerNextTime(TimerEnum::AddPP) == 1)
        Invoke([] { AddPP(); }, kGrantDelay);
    if (HaveTimer(TimerEnum::RATimes) && GetTimerNextTime(TimerEnum::RATimes) == 1)
        Invoke([] { AddRATimes(); }, kGrantDelay);
}

void TimerManager::RegisterComponent() {
    engine::ComponentRegistry::Register<TimerManager>("TimerManager");
}
