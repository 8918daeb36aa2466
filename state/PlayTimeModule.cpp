/*
 * Counts play time in memory and writes it to the save on every tick. A change of day is found by
 * comparing todayTimeDate_ with the clock, on loading as well as on saving, and sets
 * todayTimeSecond back to 0.
 */
#include "state/PlayTimeModule.h"

#include <cstdint>
#include <cstdlib>

#include "engine/Clock.h"

namespace KoroGame {

void PlayTimeModule::LoadMessage() {
    const engine::DateTime now = engine::Clock::Now();
    if (!Account().HasKey(DateSave)) SaveStructValue(DateSave, now);
    if (!Account().HasKey(TimeSave)) SaveStructValue(TimeSave, timeSecond);
    if (!Account().HasKey(TodayTimeDateSave)) {
        SaveStructValue(TodayTimeDateSave, now);
        SaveStructValue(TodayTimeSave, todayTimeSecond);
    }

    // An unreadable entry is logged and kept aside by the save layer; its default stands.
    dateBegin = now;
    Account().TryLoadStruct(DateSave, dateBegin);
    Account().TryLoadStruct(TimeSave, timeSecond);
    todayTimeDate_ = now;
    Account().TryLoadStruct(TodayTimeDateSave, todayTimeDate_);
    int today = 0;
    Account().TryLoadStruct(TodayTimeSave, today);
    todayTimeSecond = SameDay(todayTimeDate_, now) ? today : 0;
}

void PlayTimeModule::SaveMessage() {
    const engine::DateTime now = engine::Clock::Now();
    SaveStructValue(TimeSave, timeSecond);
    // Must come before todayTimeDate_ moves to now, or the new day would go unnoticed. AddTime
    // raises the count before it saves, so at 500 seconds the first tick of a new day goes to 501
    // and then to 0.
    if (!SameDay(todayTimeDate_, now)) todayTimeSecond = 0;
    todayTimeDate_ = now;
    SaveStructValue(TodayTimeDateSave, now);
    SaveStructValue(TodayTimeSave, todayTimeSecond);
}

void PlayTimeModule::AddTime() {
    // Wraps rather than overflows after 68 years of play.
    timeSecond = static_cast<int>(static_cast<std::uint32_t>(timeSecond) + 1u);
    todayTimeSecond = static_cast<int>(static_cast<std::uint32_t>(todayTimeSecond) + 1u);
    SaveMessage();
}

int PlayTimeModule::GetDayHavePlayed() const {
    // Measures full 24-hour spans rather than calendar dates: 23 hours after the first start give
    // 0 + 1 = 1, and 25 hours give 2. The absolute value keeps the result at 1 or more when the
    // clock stands before the first start.
    const std::int64_t span = std::llabs(engine::Clock::Now().ticks - dateBegin.ticks);
    return static_cast<int>(span / engine::DateTime::kTicksPerDay) + 1;
}

bool PlayTimeModule::ClaimedToday(std::string_view key) {
    engine::DateTime claimed;
    if (!Account().TryLoadStruct(key, claimed)) return false;
    return SameDay(claimed, engine::Clock::Now());
}

}  // namespace KoroGame
