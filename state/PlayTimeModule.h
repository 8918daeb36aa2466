#pragma once
#include <string_view>

#include "engine/DateTime.h"
#include "state/StateModule.h"

namespace KoroGame {

// Seconds played in all and today, and the date-time of the first start. Advanced by the
// one-second tick (AddTime), so they stop while the game is paused or closed. "Today" is the
// calendar date of the device's clock: day, month and year.
//
// Keys (structured values): "DATESAVE" the first start (written once), "TIMESAVE" the total,
// "TODAYTIMESAVE" today's seconds with "TODAYTIMEDATESAVE" the date-time of their last save.
// The module also names the keys under which the daily free ad gifts record their last claim.
class PlayTimeModule : public StateModule<PlayTimeModule> {
  public:
    static constexpr std::string_view DateSave = "DATESAVE";
    static constexpr std::string_view TimeSave = "TIMESAVE";
    static constexpr std::string_view TodayTimeDateSave = "TODAYTIMEDATESAVE";
    static constexpr std::string_view TodayTimeSave = "TODAYTIMESAVE";
    static constexpr std::string_view DayDiamondSave = "DAYDIAMONDSAVE";
    static constexpr std::string_view DayCoinSave = "DAYCOINSAVE";

    int timeSecond = 0;
    int todayTimeSecond = 0;
    engine::DateTime dateBegin;

    // Seeds the missing keys (now for the dates, 0 for the seconds) and loads; today's seconds
    // are kept only when their last save was today. Runs again at the start of play.
    void LoadMessage();
    // Saves the total; today's seconds start again from 0 when their last save was another
    // day; then saves them with the current date-time.
    void SaveMessage();

    // One second more in all and today, then SaveMessage.
    void AddTime();
    int GetTime() const { return timeSecond; }
    int GetTodayTime() const { return todayTimeSecond; }
    // Whole days between now and the first start, plus 1: 1 on the day of the first start.
    int GetDayHavePlayed() const;

    static std::string_view GetDayDiamondSave() { return DayDiamondSave; }
    static std::string_view GetDayCoinSave() { return DayCoinSave; }
    // Whether the free diamond gift (coin gift) was claimed today; false when never claimed.
    bool HaveGetDayReward1() const { return ClaimedToday(DayDiamondSave); }
    bool HaveGetDayReward2() const { return ClaimedToday(DayCoinSave); }

    // Does nothing: play time is never wiped with the player's state.
    void ClearAll() {}

    static bool SameDay(const engine::DateTime& a, const engine::DateTime& b) { return a.Date() == b.Date(); }

  private:
    static bool ClaimedToday(std::string_view key);

    // What "TODAYTIMEDATESAVE" holds, kept beside the store so that a tick reads no entry.
    engine::DateTime todayTimeDate_;
};

}  // namespace KoroGame
