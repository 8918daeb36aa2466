#pragma once
#include <cstdint>
#include <string_view>

#include "state/StateModule.h"

// The parts of the in-game day, numbered as declared.
enum class DayEnum : std::int32_t { EarlyMorning = 0, DayTime = 1, Dusk = 2, Night = 3 };

namespace KoroGame {

// The in-game day clock: a second counter from 1 up to OneDayTime - 1 of NumValueData, then 1
// again, advanced by the one-second tick (so it stops while the game is paused or closed).
// Saved as a plain int under "DAYSECOND" on every tick.
class DayModule : public StateModule<DayModule> {
  public:
    static constexpr std::string_view save = "DAYSECOND";

    int daySecondNow = 1;

    // Reads the second, writing 1 first on a first start.
    void LoadMessage();
    void SaveMessage();

    // One second on; at OneDayTime or above it starts again at 1. Saves.
    void AddDaySecond();
    int GetDaySecond() const { return daySecondNow; }
    // The part of the day: p = second / OneDayTime * 100 in single precision, compared with
    // the running sums of EarlyMorningPercent, DayTimePercent and DuskPercent (p at a boundary
    // belongs to the earlier part); Night above them. A OneDayTime that is not positive places
    // no second in the day: Night, with an error logged once.
    DayEnum GetDayType() const;

  private:
    mutable bool reportedBadDay_ = false;
};

}  // namespace KoroGame
