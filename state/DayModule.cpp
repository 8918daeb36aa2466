/*
 * Advances a saved second counter and turns it into a part of the day, with the day length and the
 * shares read from NumValueData at each call.
 */
#include "state/DayModule.h"

#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "tables/NumValueData.h"

namespace KoroGame {

namespace {

int Value(NumValueData::NumValueEnum which) {
    auto row = NumValueData::GetData(which);
    return row ? static_cast<int>(row->Value) : 0;
}

}  // namespace

void DayModule::LoadMessage() {
    LoadIntValue(save, daySecondNow);
}

void DayModule::SaveMessage() {
    SaveIntValue(save, daySecondNow);
}

void DayModule::AddDaySecond() {
    const std::int64_t next = static_cast<std::int64_t>(daySecondNow) + 1;
    // With a OneDayTime of 600, second 599 is followed by 1, so 600 is never stored.
    daySecondNow = next >= Value(NumValueData::NumValueEnum::OneDayTime) ? 1 : static_cast<int>(next);
    SaveMessage();
}

DayEnum DayModule::GetDayType() const {
    using N = NumValueData::NumValueEnum;
    const int oneDay = Value(N::OneDayTime);
    // Keeps the division below from a zero divisor, which a missing row would also give through
    // Value.
    if (oneDay <= 0) {
        if (!reportedBadDay_) {
            reportedBadDay_ = true;
            engine::Log::Error("DayModule: OneDayTime of NumValueData is " + std::to_string(oneDay) +
                               ", not a day length; the day stays at night");
        }
        return DayEnum::Night;
    }
    const float p = static_cast<float>(daySecondNow) / static_cast<float>(oneDay) * 100.0f;
    // Shares of 25, 50 and 10 give the bounds 25, 75 and 85; second 450 of 600 is 75 and still
    // DayTime.
    const int early = Value(N::EarlyMorningPercent);
    const int day = early + Value(N::DayTimePercent);
    const int dusk = day + Value(N::DuskPercent);
    if (p <= static_cast<float>(early)) return DayEnum::EarlyMorning;
    if (p <= static_cast<float>(day)) return DayEnum::DayTime;
    if (p <= static_cast<float>(dusk)) return DayEnum::Dusk;
    return DayEnum::Night;
}

}  // namespace KoroGame
