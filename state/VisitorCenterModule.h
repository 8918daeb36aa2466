#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/DateTime.h"
#include "engine/OrderedDict.h"
#include "engine/nrbf/Record.h"
#include "state/SlotType.h"
#include "state/StateModule.h"

namespace KoroGame {

// The visitor centre's coins: what the visitors of six parts of the settlement leave, waiting to
// be collected in the visitor-centre window, and the coins earned today.
//
// A part earns per hour by its places in use (unlocked slots of its slot types, plus the timers
// running under them: a slot at work counts twice), the visitors the centre holds (its level
// times 10, plus 10), the two coefficients of VisitorCenterData row 270 and the technology
// multiplier for visitors. A part holds at most 999 coins; income that would pass 999 stops
// there.
//
// Income is booked per wall-clock hour while the game runs (AddMoney_Hourly on every tick of the
// visitor centre on the home map) and once for the time away when that centre becomes ready
// (AddMoney_OffLine). Both count from the date of the last income, so an hour is never paid
// twice; a clock set back counts as time passed.
//
// Saved per user:
//   "VISITORCENTERDIC"            Dictionary<VisitorPart, int>, the coins waiting per part
//   "VISITORCENTERDATE"           text, date-time of the last income (ISO 8601 local)
//   "VISITORCENTERCOINTODAY"      plain int, coins earned today
//   "VISITORCENTERCOINTODAYDATE"  text, date-time of the first income counted into today
// A date text that cannot be read is logged and kept aside under its key + ".unreadable" when
// the module loads; see AddMoney_OffLine and AddMoneyToday for how each is then repaired.
class VisitorCenterModule : public StateModule<VisitorCenterModule> {
  public:
    // The six parts, numbered as declared; saved as KoroGame.VisitorCenterModule+VisitorPart.
    enum class VisitorPart : std::int32_t {
        home = 0,       // building, kitchen, classRoom
        farm = 1,       // planting, fertilizerFactory
        fish = 2,       // fishFarming, fishing, fodderFactory
        zoo = 3,        // zoo
        lumbering = 4,  // lumbering
        mining = 5,     // mining
    };

    static constexpr std::string_view save = "VISITORCENTERDIC";
    static constexpr std::string_view saveDate = "VISITORCENTERDATE";
    static constexpr std::string_view saveCoinToday = "VISITORCENTERCOINTODAY";
    static constexpr std::string_view saveCoinTodayDate = "VISITORCENTERCOINTODAYDATE";

    // The most coins a part holds.
    static constexpr int maxCountADay = 999;
    // The VisitorCenterData row of the income coefficients.
    static constexpr int dataID = 270;

    engine::OrderedDict<VisitorPart, std::int32_t> dic;

    // On a first start seeds the six parts with 0 coins (home, farm, fish, zoo, lumbering,
    // mining) and saves; then loads the parts and the three other entries. Unreadable parts
    // are logged and kept aside, and the six parts start at 0 in memory.
    void LoadMessage();
    // Writes the parts ("VISITORCENTERDIC"); the other entries are written where they change.
    void SaveMessage();

    // Adds the part with 0 coins; a part already present only logs "已存在key". Saves in both
    // cases.
    void AddVisitorPart(VisitorPart key);

    int GetMaxCount() const { return maxCountADay; }
    // The visitors the centre holds: its slot level times 10, plus 10 (10 before it is built).
    int GetVisitorCount() const;
    // The places of the part in use; 0 for a value outside the six.
    int GetNowCountofPart(VisitorPart key) const;
    // The places of all six parts together.
    int GetTotalCountofPart() const;

    // One hour of income for every part.
    void AddMoney() { AddMoney(1); }
    // `times` hours of income for every part, in dictionary order, each capped at 999 and
    // counted into today's coins; then the date of the last income becomes now. A negative
    // number of hours is refused with an error log and changes nothing.
    void AddMoney(int times);
    // The hourly income, called on every one-second tick: books one hour of income for each
    // wall-clock hour begun since the last income, once, and answers whether it booked (the
    // caller then refreshes the window with UPDATEVISITORCENTERUI). A tick that falls on no
    // exact full second of the hour still books the hour. Before any income was saved, the
    // hours count from this call's first use in the run, so a new player earns from the first
    // full hour in play.
    bool AddMoney_Hourly();
    // Income for the time since the last income, in whole hours, at the settlement's state now;
    // the part of it that falls on today is counted into today's coins. Without a saved last
    // income nothing accrues and nothing is written. A saved date that could not be read pays
    // nothing and is replaced by now, so that the time away counts again from here.
    void AddMoney_OffLine();
    // Adds to today's coins when the first income of today is already counted; otherwise
    // today's coins restart with `count` and today's date becomes now. A saved today's date
    // that could not be read counts as none. Saves the parts as well.
    void AddMoneyToday(int count);

    // The coins waiting in the part; 0 for a part not present.
    int GetMoney(VisitorPart key) const;
    // The coins waiting in all parts together.
    int GetMoneyNow() const;
    // Today's coins as saved, 0 when none; not checked against today's date (the first income
    // of a new day restarts them).
    int GetMoneyToday() const { return coinToday_; }

    // Gives the coins of all parts (item 1, with the reward window), sets every part to 0,
    // broadcasts UPDATEVISITORCENTERUI and saves. A harvest of 0 coins runs every step too.
    void HarvestMoney();
    // Sets every part to 0 and saves.
    void ClearMoney();

    // Whole hours between the two date-times, either way round (cut toward zero).
    static int GetSubHours(const engine::DateTime& start, const engine::DateTime& end);
    // Whole minutes between the two date-times, either way round (cut toward zero).
    static int GetSubMinutes(const engine::DateTime& start, const engine::DateTime& end);

    bool HaveKey(VisitorPart key) const { return dic.Contains(key); }
    // Empties the parts in memory only, without saving. Nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

    // The date-time of the last income; none when never booked or unreadable.
    std::optional<engine::DateTime> GetLastIncomeDate() const { return lastIncome_; }

  private:
    // The slot types whose places count for the part; empty for a value outside the six.
    static std::span<const SlotType> SlotTypesOf(VisitorPart key);
    // The part's income for `hours` hours with the given coefficients (not yet capped).
    int Income(VisitorPart key, int hours, float baseCoefficient, int coinCoefficient) const;
    // What may be added to a part holding `waiting` so that it ends at 999 at most.
    static int Capped(std::int32_t waiting, int add);
    // Reads the coefficients of row 270 into the two values; false (logged by the table) when
    // the row is missing, and no income is paid.
    static bool Coefficients(float& baseCoefficient, int& coinCoefficient);
    // Saves `now` as the date of the last income.
    void SaveLastIncome(const engine::DateTime& now);
    // A text-kept date: none when missing; none and `unreadable` set (logged, kept aside) when
    // the text is no date.
    static std::optional<engine::DateTime> LoadDate(std::string_view key, bool& unreadable);

    std::optional<engine::DateTime> lastIncome_;
    bool lastIncomeUnreadable_ = false;
    std::optional<engine::DateTime> todayDate_;
    std::int32_t coinToday_ = 0;
    // Where the hourly income counts from while no last income is saved.
    std::optional<engine::DateTime> watchStart_;
};

NRBF_ENUM(VisitorCenterModule::VisitorPart, "KoroGame.VisitorCenterModule+VisitorPart");

}  // namespace KoroGame
