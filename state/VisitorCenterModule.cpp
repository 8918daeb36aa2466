/*
 * Keeps coins waiting per part of the settlement and books income on them by the hour. LoadMessage
 * restores the coins and dates first; after that AddMoney_OffLine settles the time away and
 * AddMoney_Hourly the hours in play. Both work from lastIncome_ and move it to now, which keeps an
 * hour from being booked by both. Each booking passes through Income and Capped, then feeds a
 * separate count for today that HarvestMoney leaves alone.
 */
#include "state/VisitorCenterModule.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "framework/DataTools.h"
#include "framework/NoticeTool.h"
#include "framework/SaveStore.h"
#include "state/AllTechnologyModule.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/BuildingData.h"
#include "tables/VisitorCenterData.h"

namespace KoroGame {

namespace {

using VisitorPart = VisitorCenterModule::VisitorPart;

// The order here is the order in which a new dictionary is filled. A new part needs an entry here
// and a case in SlotTypesOf, or it is neither seeded nor counted in the total.
constexpr std::array<VisitorPart, 6> kParts{VisitorPart::home, VisitorPart::farm,      VisitorPart::fish,
                                            VisitorPart::zoo,  VisitorPart::lumbering, VisitorPart::mining};

// These arrays have static storage, so the spans SlotTypesOf returns over them stay valid.
constexpr SlotType kHome[] = {SlotType::building, SlotType::kitchen, SlotType::classRoom};
constexpr SlotType kFarm[] = {SlotType::planting, SlotType::fertilizerFactory};
constexpr SlotType kFish[] = {SlotType::fishFarming, SlotType::fishing, SlotType::fodderFactory};
constexpr SlotType kZoo[] = {SlotType::zoo};
constexpr SlotType kLumbering[] = {SlotType::lumbering};
constexpr SlotType kMining[] = {SlotType::mining};

constexpr std::int64_t kTicksPerMinute = 60 * engine::DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;

// Sums are made in 64 bits and brought back here, so a value out of range ends at the nearest int
// limit instead of wrapping.
int ClampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::int64_t AbsTicks(const engine::DateTime& a, const engine::DateTime& b) {
    // Ticks stay within 0 and kMaxTicks, so the difference cannot overflow.
    const std::int64_t d = a.ticks - b.ticks;
    return d < 0 ? -d : d;
}

// The hour of the clock a date-time falls in, counted from the start of the calendar.
std::int64_t HourIndex(const engine::DateTime& t) {
    return t.ticks / kTicksPerHour;
}

}  // namespace

void VisitorCenterModule::LoadMessage() {
    if (!Account().HasKey(save)) {
        // Each call also saves, so the key exists by the time the load below reads it back.
        for (VisitorPart part : kParts)
            AddVisitorPart(part);
        SaveMessage();
    }
    if (!Account().TryLoadStruct(save, dic)) {
        // Unreadable (logged and kept aside): the six parts start empty, as on a first start.
        dic.Clear();
        for (VisitorPart part : kParts)
            dic.Add(part, 0);
    }
    // An unreadable date leaves lastIncome_ empty, just like a missing one; the flag is what lets
    // AddMoney_OffLine tell the two apart.
    lastIncome_ = LoadDate(saveDate, lastIncomeUnreadable_);
    bool todayDateUnreadable = false;  // counts as none: today's coins restart with the next income
    todayDate_ = LoadDate(saveCoinTodayDate, todayDateUnreadable);
    coinToday_ = Account().LoadInt(saveCoinToday);
}

void VisitorCenterModule::SaveMessage() {
    SaveStructValue(save, dic);
}

std::optional<engine::DateTime> VisitorCenterModule::LoadDate(std::string_view key, bool& unreadable) {
    return LoadDateValue(key, &unreadable);
}

void VisitorCenterModule::AddVisitorPart(VisitorPart key) {
    if (dic.Contains(key))
        engine::Log::Warning("已存在key");
    else
        dic.Add(key, 0);
    SaveMessage();
}

std::span<const SlotType> VisitorCenterModule::SlotTypesOf(VisitorPart key) {
    switch (key) {
        case VisitorPart::home:
            return kHome;
        case VisitorPart::farm:
            return kFarm;
        case VisitorPart::fish:
            return kFish;
        case VisitorPart::zoo:
            return kZoo;
        case VisitorPart::lumbering:
            return kLumbering;
        case VisitorPart::mining:
            return kMining;
    }
    return {};
}

// A centre at level 3 gives 3 * 10 + 10 = 40 visitors.
int VisitorCenterModule::GetVisitorCount() const {
    const int centreID = MyTool::GetbuildingID(BuildingData::BuildingEnum::visitorCenter);
    const std::int64_t level = SlotModule::Instance().GetSlotLevel(centreID);
    return ClampToInt(level * 10 + 10);
}

// Slots and running timers are added per slot type: 5 zoo slots with 2 timers running give 7
// places.
int VisitorCenterModule::GetNowCountofPart(VisitorPart key) const {
    const SlotModule& slots = SlotModule::Instance();
    const TimerModule& timers = TimerModule::Instance();
    std::int64_t n = 0;
    for (SlotType type : SlotTypesOf(key))
        n += slots.GetSlotCountBySlotType_Visitor(type) + timers.GetRuningSlotTimerBySlotType_Visitor(type);
    return ClampToInt(n);
}

int VisitorCenterModule::GetTotalCountofPart() const {
    std::int64_t n = 0;
    for (VisitorPart part : kParts)
        n += GetNowCountofPart(part);
    return ClampToInt(n);
}

bool VisitorCenterModule::Coefficients(float& baseCoefficient, int& coinCoefficient) {
    auto row = VisitorCenterData::GetData(dataID);
    if (!row) return false;
    baseCoefficient = row->BaseCoefficient2.Value();
    coinCoefficient = row->CoinCoefficient.Value();
    return true;
}

// Hours, places and visitors are multiplied as integers first: 2 hours, 30 places and 20 visitors
// give 1200. With coefficients 0.01 and 1 and a technology multiplier of 1 that comes to about 12
// coins, and the fraction is cut off.
int VisitorCenterModule::Income(VisitorPart key, int hours, float baseCoefficient,
                                int coinCoefficient) const {
    const std::int64_t n = static_cast<std::int64_t>(hours) * GetNowCountofPart(key) * GetVisitorCount();
    // Single precision, multiplied in this order, as the income has always been computed.
    float coins = baseCoefficient * static_cast<float>(n);
    coins = coins * static_cast<float>(coinCoefficient);
    coins = coins * AllTechnologyModule::Instance().value_Visitor;
    if (!(coins > 0.0f)) return 0;  // also NaN
    // 2147483648 is 2^31, one past the largest int; converting a float that large to int would be
    // undefined behaviour.
    if (coins >= 2147483648.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(coins);
}

// With 990 waiting, an income of 20 is cut to 9. A part already above the limit gets a negative
// result, 1005 giving -6, which brings it back to 999.
int VisitorCenterModule::Capped(std::int32_t waiting, int add) {
    if (static_cast<std::int64_t>(waiting) + add >= maxCountADay)
        return ClampToInt(maxCountADay - std::int64_t{waiting});
    return add;
}

// The saved text and the copy in memory change together, and clearing the flag keeps the repair in
// AddMoney_OffLine from running again.
void VisitorCenterModule::SaveLastIncome(const engine::DateTime& now) {
    SaveStringValue(saveDate, now.ToIso());
    lastIncome_ = now;
    lastIncomeUnreadable_ = false;
}

void VisitorCenterModule::AddMoney(int times) {
    if (times < 0) {
        engine::Log::Error("VisitorCenterModule.AddMoney: refused " + std::to_string(times) +
                           " hours of income");
        return;
    }
    float baseCoefficient = 0.0f;
    int coinCoefficient = 0;
    // Without the coefficient row the parts gain nothing, yet the date below still moves on, so
    // these hours are not paid later.
    const bool paid = Coefficients(baseCoefficient, coinCoefficient);
    for (VisitorPart part : dic.Keys()) {
        const std::int32_t before = dic.At(part);
        const int add = paid ? Capped(before, Income(part, times, baseCoefficient, coinCoefficient)) : 0;
        dic.Set(part, ClampToInt(std::int64_t{before} + add));
        // Capped can answer below 0 for an overfull part; that correction must not lower today's
        // coins.
        AddMoneyToday(std::max(add, 0));
    }
    SaveLastIncome(engine::Clock::Now());
    SaveMessage();
}

bool VisitorCenterModule::AddMoney_Hourly() {
    const engine::DateTime now = engine::Clock::Now();
    // Set once per run and used only until the first booking fills lastIncome_.
    if (!lastIncome_ && !watchStart_) watchStart_ = now;
    const engine::DateTime since = lastIncome_ ? *lastIncome_ : *watchStart_;
    // Clock hours are compared, not time elapsed: from 10:59 to 11:01 counts 1, from 11:01 to
    // 11:59 counts 0. The absolute value makes a clock set back count as well.
    const std::int64_t hours = std::abs(HourIndex(now) - HourIndex(since));
    if (hours == 0) return false;
    AddMoney(ClampToInt(hours));
    return true;
}

void VisitorCenterModule::AddMoney_OffLine() {
    const engine::DateTime now = engine::Clock::Now();
    if (lastIncomeUnreadable_) {
        // The time away is unknown: nothing is paid for it, and it counts again from now.
        engine::Log::Warning(
            "VisitorCenterModule: the date of the last income could not be read; no income "
            "for the time away, it counts again from " +
            now.ToIso());
        SaveLastIncome(now);
        SaveMessage();
        return;
    }
    if (!lastIncome_) return;
    // Here elapsed time is cut to whole hours, so 10:59 to 11:01 pays nothing, unlike in
    // AddMoney_Hourly.
    const int hours = GetSubHours(*lastIncome_, now);
    // The part of the time away that falls on today: all of it unless today's coins belong to
    // another day, then the hours since midnight.
    const bool otherDay = todayDate_ && todayDate_->Date() != now.Date();
    // Must be settled before the loop, because the first AddMoneyToday call moves todayDate_ to
    // now and the days would then match. Away from 20:30 until 07:45 the next day, hours is 11 and
    // todayHours is 7.
    const int todayHours = otherDay ? GetSubHours(now.Date(), now) : hours;

    float baseCoefficient = 0.0f;
    int coinCoefficient = 0;
    const bool paid = Coefficients(baseCoefficient, coinCoefficient);
    for (VisitorPart part : dic.Keys()) {
        const std::int32_t before = dic.At(part);
        const int add = paid ? Capped(before, Income(part, hours, baseCoefficient, coinCoefficient)) : 0;
        // Capped against the same starting amount as the full income, so today's share also stops
        // at the room the part had left.
        const int addToday =
            paid ? Capped(before, Income(part, todayHours, baseCoefficient, coinCoefficient)) : 0;
        dic.Set(part, ClampToInt(std::int64_t{before} + add));
        AddMoneyToday(std::max(addToday, 0));
    }
    SaveLastIncome(now);
    SaveMessage();
}

void VisitorCenterModule::AddMoneyToday(int count) {
    const engine::DateTime now = engine::Clock::Now();
    if (todayDate_ && todayDate_->Date() == now.Date()) {
        coinToday_ = ClampToInt(std::int64_t{coinToday_} + count);
        SaveIntValue(saveCoinToday, coinToday_);
    } else {
        // The first income of a day replaces the old count, and the date is written only here. A
        // count of 0 starts the new day too.
        coinToday_ = count;
        SaveIntValue(saveCoinToday, coinToday_);
        SaveStringValue(saveCoinTodayDate, now.ToIso());
        todayDate_ = now;
    }
    SaveMessage();
}

int VisitorCenterModule::GetMoney(VisitorPart key) const {
    const std::int32_t* coins = dic.Find(key);
    return coins ? *coins : 0;
}

int VisitorCenterModule::GetMoneyNow() const {
    std::int64_t total = 0;
    for (const auto& [part, coins] : dic)
        total += coins;
    return ClampToInt(total);
}

void VisitorCenterModule::HarvestMoney() {
    // The total has to be read before ClearMoney sets the parts to 0. The broadcast comes after
    // the clearing, so a window that redraws on it reads the emptied parts.
    const int total = GetMoneyNow();
    MyTool::AddOneItem(ItemsModule::coinID, total);
    ClearMoney();
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEVISITORCENTERUI);
    SaveMessage();
}

void VisitorCenterModule::ClearMoney() {
    for (VisitorPart part : dic.Keys())
        dic.Set(part, 0);
    SaveMessage();
}

// The order of the arguments does not matter; 1 hour 59 minutes gives 1.
int VisitorCenterModule::GetSubHours(const engine::DateTime& start, const engine::DateTime& end) {
    return ClampToInt(AbsTicks(start, end) / kTicksPerHour);
}

int VisitorCenterModule::GetSubMinutes(const engine::DateTime& start, const engine::DateTime& end) {
    return ClampToInt(AbsTicks(start, end) / kTicksPerMinute);
}

}  // namespace KoroGame
