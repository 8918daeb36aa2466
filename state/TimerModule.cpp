/*
 * Keeps countdowns as a start time, a cycle length and a count, and derives the rest from the
 * clock when asked. TimesOf is the shared rule for how many cycles are finished; GetTimes reports
 * it, GetNextTime uses it to find the running cycle, and DeleteTimes consumes that number and
 * moves the start. The speed-ups finish nothing themselves: they shorten the cycle or move the
 * start back, and the next query sees more time passed. Callers therefore read GetTimes first and
 * call DeleteTimes afterwards.
 */
#include "state/TimerModule.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/GameSettings.h"
#include "framework/NoticeTool.h"
#include "state/SlotModule.h"
#include "tables/NumValueData.h"

namespace KoroGame {

namespace {

using engine::DateTime;

// The longest shift worth making; limiting the seconds to it keeps their conversion to ticks
// within 64 bits.
constexpr std::int64_t kMaxSpanSeconds = DateTime::kMaxTicks / DateTime::kTicksPerSecond;

// Whole seconds between now and `since`, whichever comes first.
std::int64_t ElapsedSeconds(const DateTime& since) {
    return static_cast<std::int64_t>(std::fabs(engine::Clock::Now().SecondsSince(since)));
}

// `t` moved by whole seconds, kept inside the calendar's range.
DateTime Shift(const DateTime& t, std::int64_t seconds) {
    seconds = std::clamp(seconds, -kMaxSpanSeconds, kMaxSpanSeconds);
    std::int64_t ticks =
        std::clamp<std::int64_t>(t.ticks + seconds * DateTime::kTicksPerSecond, 0, DateTime::kMaxTicks);
    return {ticks, t.kind};
}

int ClampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// 32-bit integer arithmetic with wrap-around, as the cycle offset is computed.
std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    // Goes through unsigned because signed overflow is undefined in C++, while unsigned arithmetic
    // wraps.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Cycles passed since the start, uncapped (0 for a timer of 0 seconds).
std::int64_t CyclesPassed(const Timer& t) {
    if (t.timeNeed == 0) return 0;
    return ElapsedSeconds(t.timeStart) / t.timeNeed;
}

// Finished cycles that may be consumed now. With 60 s cycles and 200 s passed, 3 have gone by: an
// auto timer with count 5 gives 3, one with count 2 gives 2, and a non-auto timer gives 1, since
// it waits after a single cycle.
int TimesOf(const Timer& t) {
    std::int64_t n = CyclesPassed(t);
    if (n >= t.count && t.auto_) return t.count;
    if (n < 2 || t.auto_) return ClampToInt(n);
    return 1;
}

void LogMissing(const char* operation, int key) {
    engine::Log::Warning(std::string("TimerModule.") + operation + ": no timer under key " +
                         std::to_string(key));
}

}  // namespace

void TimerModule::Init() {
    LoadMessage();
    timerTime = 1.0f;
    KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::CHANGETIMERTIME,
                                              KoroFramework::NoticeCall(this, &TimerModule::ChangeTimerTime));
}

void TimerModule::LoadMessage() {
    LoadStructValue(save, dic);
}

void TimerModule::SaveMessage() {
    SaveStructValue(save, dic);
}

void TimerModule::ChangeTimerTime(NoticeEnum, engine::Args& args) {
    float factor = engine::Arg<float>(args, 0);
    if (!GameSettings::Current().GetBool("developer_inputs")) {
        engine::Log::Warning("CHANGETIMERTIME ignored: developer inputs are off");
        return;
    }
    // The finite test is needed for NaN, which compares false with 0 and would pass the sign test
    // alone.
    if (!std::isfinite(factor) || factor <= 0.0f) {
        engine::Log::Error("CHANGETIMERTIME refused: the factor " + std::to_string(factor) +
                           " is not a positive number");
        return;
    }
    timerTime = factor;
}

void TimerModule::AddTimer(int key, int itemid, engine::DateTime time1, int time2, int num, bool isAuto) {
    if (dic.Contains(key)) {
        engine::Log::Warning("插入失败，已存在相同key" + std::to_string(key));
        return;
    }
    if (time2 < 0 || num < 0) {
        engine::Log::Error(
            "TimerModule.AddTimer: key " + std::to_string(key) + " refused, " +
            (time2 < 0 ? "seconds " + std::to_string(time2) : "cycles " + std::to_string(num)) + " below 0");
        return;
    }
    // The product in single precision, cut toward zero, as the factor has always been applied.
    float seconds = timerTime * static_cast<float>(time2);
    // Converting a float beyond the int range is undefined, so long products stop at the largest
    // int. A factor of 0.5 turns 45 s into 22.
    int timeNeed = seconds >= static_cast<float>(std::numeric_limits<int>::max())
                       ? std::numeric_limits<int>::max()
                       : static_cast<int>(seconds);
    dic.Add(key, Timer(itemid, time1, timeNeed, num, isAuto));
    SaveMessage();
}

int TimerModule::GetTimes(int key) const {
    const Timer* t = dic.Find(key);
    return t ? TimesOf(*t) : 0;
}

int TimerModule::GetNextTime(int key) const {
    const Timer* t = dic.Find(key);
    if (!t) return 0;
    int n = TimesOf(*t);
    // Nothing is running once the last cycle is finished, or once a non-auto timer holds a cycle
    // that has not been consumed.
    if (static_cast<std::int64_t>(t->count) - n <= 0 || (n >= 1 && !t->auto_)) return 0;
    // Skips the finished cycles: with 60 s cycles, 200 s passed and n 3, the running cycle began
    // 180 s after the start, so 20 s of it are gone and 40 remain.
    DateTime cycleStart = Shift(t->timeStart, WrapMul(n, t->timeNeed));
    return ClampToInt(static_cast<std::int64_t>(t->timeNeed) - ElapsedSeconds(cycleStart));
}

void TimerModule::DeleteTimes(int key) {
    Timer* t = dic.Find(key);
    if (!t) {
        LogMissing("DeleteTimes", key);
        return;
    }
    int n = TimesOf(*t);
    if (n > 0 && t->auto_) {
        // n cycles consumed at once; the timer goes on with the cycle running now.
        t->count -= n;
        t->deleteTimesCount = WrapAdd(t->deleteTimesCount, n);
        // Moves by whole cycles instead of to now, so the time already spent in the running cycle
        // is kept: 200 s into 60 s cycles, the start moves 180 s and 20 s still count.
        t->timeStart = Shift(t->timeStart, static_cast<std::int64_t>(n) * t->timeNeed);
    } else if (n > 0) {
        t->count = WrapAdd(t->count, -1);
        t->deleteTimesCount = WrapAdd(t->deleteTimesCount, 1);
        // The time a finished cycle lay waiting to be consumed does not count toward the next one.
        t->timeStart = engine::Clock::Now();
    }
    // Also removes a timer whose count was already 0 or less, even if no cycle was consumed. The
    // record pointer must not be used after this.
    if (t->count <= 0) dic.Remove(key);
    SaveMessage();
}

void TimerModule::DeleteTimer(int key) {
    if (!dic.Remove(key)) return;
    SaveMessage();
}

void TimerModule::ChangeTimerCount(int key, int count) {
    // A count of 0 or less does not remove the timer here; it stays stored until DeleteTimes or
    // DeleteTimer takes it out.
    if (Timer* t = dic.Find(key)) t->count = count;
    SaveMessage();
}

void TimerModule::CompleteTimer(int key) {
    Timer* t = dic.Find(key);
    if (!t) return;
    // The start is kept, so seconds already waited now count as cycles: an auto timer 20 s in with
    // count 5 has all 5 finished at once, a non-auto one has 1.
    t->timeNeed = 1;
    SaveMessage();
}

void TimerModule::ADTimeJump(int timerID) {
    if (!dic.Contains(timerID)) return;
    auto row = NumValueData::GetData(NumValueData::NumValueEnum::DiamondJumpTime);
    if (!row) return;  // the table has logged the missing row; the timer stays as it is
    MoveStartBack(timerID, static_cast<int>(row->Value));
}

void TimerModule::TimeJump(int timerID, int time) {
    MoveStartBack(timerID, time);
}

void TimerModule::MoveStartBack(int key, std::int64_t seconds) {
    Timer* t = dic.Find(key);
    if (!t) return;
    // An earlier start means more time passed: a 600 s cycle 100 s in, moved by 300, has 200 s
    // left. An auto timer can finish several cycles by one jump.
    t->timeStart = Shift(t->timeStart, -seconds);
    SaveMessage();
}

void TimerModule::ClearDeleteTimesCount(int key) {
    Timer* t = dic.Find(key);
    if (!t) {
        LogMissing("ClearDeleteTimesCount", key);
        return;
    }
    t->deleteTimesCount = 0;
    SaveMessage();
}

int TimerModule::GetRuningSlotTimerBySlotType_Visitor(SlotType type) const {
    const auto& slots = SlotModule::Instance().dic;
    int n = 0;
    for (const auto& [key, timer] : dic) {
        // Keys that are not slot ids are passed over. A timer that has finished but is still
        // stored counts as well.
        const SlotSeri* slot = slots.Find(key);
        if (slot && slot->slotType == type) ++n;
    }
    return n;
}

int TimerModule::GetRuningSlotTimer_Visitor() const {
    const auto& slots = SlotModule::Instance().dic;
    int n = 0;
    for (const auto& [key, timer] : dic) {
        const SlotSeri* slot = slots.Find(key);
        if (slot && SlotModule::IsVisitorSlotType(slot->slotType)) ++n;
    }
    return n;
}

void TimerModule::ClearAll() {
    dic.Clear();
    SaveMessage();
}

}  // namespace KoroGame
