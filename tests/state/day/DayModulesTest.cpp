/*
 * Checks the modules that count time and daily progress: the in-game day clock, play time, daily
 * gifts, event counters and the first-entry flag. Time stands still unless a test moves it with At
 * or Clock::Advance, so midnight and year changes happen exactly where a test puts them.
 * Persistence is checked from two sides: the raw entry is read from the store, and the module is
 * asked again after Restart. Tests that set no date start at 10:00 on 14 March 2026, which several
 * expected values rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "state/DataModule.h"
#include "state/DayModule.h"
#include "state/OtherGameDataModule.h"
#include "state/PlayTimeModule.h"
#include "tables/NumValueData.h"
#include "tables/RootModule.h"
#include "tests/tables/TableTestSupport.h"

namespace {

using engine::Clock;
using engine::DateTime;
using KoroGame::DataModule;
using KoroGame::DayModule;
using KoroGame::PlayTimeModule;
using N = NumValueData::NumValueEnum;
using Counters = engine::OrderedDict<DataType, int>;

// Fills only the two fields that the day length and phase share lookups need; the rest of the row
// keeps its defaults.
NumValueData Num(N which, int value) {
    NumValueData row;
    row.NumValueType = which;
    row.Value = value;
    return row;
}

// Gives each test a logged-in user and a number table with a day of 1200 seconds split 20/50/15/15
// percent. Store entries are read here with the user name at the end of the key, as in
// DAYSECONDu1, while Saved takes the key without it.
class DayModulesTest : public snout::test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // The tables are in place before Login, so whatever runs from there on finds the day
        // length and the shares.
        WriteEmptyOverrides();
        WriteBlob<NumValueData>({Num(N::OneDayTime, 1200), Num(N::EarlyMorningPercent, 20),
                                 Num(N::DayTimePercent, 50), Num(N::DuskPercent, 15),
                                 Num(N::NightPercent, 15)});
        Login();
    }
    static void At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
        // The result of FromCivil is dereferenced unchecked, so callers must pass a date and time
        // that exist.
        Clock::Set(*DateTime::FromCivil(year, month, day, hour, minute, second));
    }
    template <class T>
    static T Saved(std::string_view key) {
        // Goes through AccountModule rather than the raw store, so the value is decoded to T and
        // belongs to the user logged in at that moment.
        return KoroGame::AccountModule::Instance().LoadStruct<T>(key);
    }
};

// The clock takes the values 1 to 1199 and never shows 1200: the step that would reach the day
// length gives 1 instead. Both the value before the wrap and the one after it have to be in the
// store.
TEST_F(DayModulesTest, TheDayClockRunsFromOneToTheDayLengthAndAgain) {
    auto& day = DayModule::Instance();
    EXPECT_EQ(day.GetDaySecond(), 1);
    EXPECT_EQ(Store().GetInt("DAYSECONDu1"), 1);
    // Starts at 1, so 1198 steps lead to 1199, the last second before the wrap.
    for (int i = 0; i < 1198; ++i)
        day.AddDaySecond();
    EXPECT_EQ(day.GetDaySecond(), 1199);
    Restart();
    // Instance() is called again so that the value comes from the module as it stands after the
    // restart, which shows that 1199 was saved.
    EXPECT_EQ(DayModule::Instance().GetDaySecond(), 1199);
    DayModule::Instance().AddDaySecond();
    EXPECT_EQ(DayModule::Instance().GetDaySecond(), 1);
    EXPECT_EQ(Store().GetInt("DAYSECONDu1"), 1);
}

// The shares add up from the start of the day: 20% of 1200 ends early morning at 240, another 50%
// ends daytime at 840, and another 15% ends dusk at 1020. Night is what remains. A limit still
// belongs to the part it closes, so 240 is early morning and 241 is daytime.
TEST_F(DayModulesTest, ThePartOfTheDayFollowsThePhaseShares) {
    struct Case {
        int second;
        DayEnum part;
    };
    // Each part is tested at its first and last second, where an off-by-one in a comparison would
    // show.
    const Case cases[] = {
        {1, DayEnum::EarlyMorning}, {240, DayEnum::EarlyMorning}, {241, DayEnum::DayTime},
        {840, DayEnum::DayTime},    {841, DayEnum::Dusk},         {1020, DayEnum::Dusk},
        {1021, DayEnum::Night},     {1199, DayEnum::Night},
    };
    auto& day = DayModule::Instance();
    for (const Case& c : cases) {
        // Sets the second directly instead of stepping there, so the cases don't depend on one
        // another or on AddDaySecond.
        day.daySecondNow = c.second;
        EXPECT_EQ(day.GetDayType(), c.part) << "second " << c.second;
    }
}

TEST_F(DayModulesTest, ADayWithoutALengthIsNightWithOneError) {
    // Replaces the table from SetUp with one that has a phase share but no OneDayTime row.
    tables::ResetAllTablesForTests();
    WriteEmptyOverrides();
    WriteBlob<NumValueData>({Num(N::EarlyMorningPercent, 20)});
    auto& day = DayModule::Instance();
    // Asked twice on purpose: the answer must be the same both times, while the error may be
    // logged only once.
    EXPECT_EQ(day.GetDayType(), DayEnum::Night);
    EXPECT_EQ(day.GetDayType(), DayEnum::Night);
    int reports = 0;
    // Counts the matching entries because Contains can only tell that there is at least one.
    for (const auto& e : Logs().Entries())
        if (e.text.find("not a day length") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
    // Without a day length the clock doesn't advance: a step from 1 ends at 1 again.
    day.AddDaySecond();
    EXPECT_EQ(day.GetDaySecond(), 1);
}

// The tick that first sees a new date resets today's seconds to 0 and isn't counted for the new
// day, though the lifetime total still takes it. That is why four calls give a total of 4 but only
// 1 for the 6th.
TEST_F(DayModulesTest, TodaysPlaySecondsStartAgainAtMidnight) {
    // Two seconds before midnight, so the first two ticks fall on the 5th and the third falls
    // exactly on 00:00:00.
    At(2026, 3, 5, 23, 59, 58);
    auto& play = PlayTimeModule::Instance();
    play.AddTime();
    Clock::Advance(1);
    play.AddTime();
    EXPECT_EQ(play.GetTodayTime(), 2);
    Clock::Advance(1);  // 00:00:00 of the 6th
    play.AddTime();
    EXPECT_EQ(play.GetTodayTime(), 0);
    EXPECT_EQ(play.GetTime(), 3);
    play.AddTime();
    EXPECT_EQ(play.GetTodayTime(), 1);
    EXPECT_EQ(Saved<int>("TODAYTIMESAVE"), 1);
    EXPECT_EQ(Saved<int>("TIMESAVE"), 4);
    // The date is saved along with the seconds; a later start compares it with the clock to decide
    // whether they still count as today's.
    EXPECT_EQ(Saved<DateTime>("TODAYTIMEDATESAVE"), Clock::Now());
}

TEST_F(DayModulesTest, TodaysPlaySecondsAreKeptOnlyOnTheSameDate) {
    for (int i = 0; i < 5; ++i)
        PlayTimeModule::Instance().AddTime();
    // Moves from 10:00 to 13:00 on the same date, so the five seconds must survive the restart.
    Clock::Advance(3 * 3600);
    Restart();
    EXPECT_EQ(PlayTimeModule::Instance().GetTodayTime(), 5);
    EXPECT_EQ(PlayTimeModule::Instance().GetTime(), 5);

    // The same month and day a year later is another day.
    At(2027, 3, 14, 13);
    Restart();
    EXPECT_EQ(PlayTimeModule::Instance().GetTodayTime(), 0);
    EXPECT_EQ(PlayTimeModule::Instance().GetTime(), 5);
}

// The first day counts as 1, not 0. From 10:00 on the 14th, 36 hours lead to 22:00 on the 15th,
// which is day 2. The start date is written on the first start, and later starts must leave it as
// it is, or the count would begin again.
TEST_F(DayModulesTest, DaysPlayedCountFromTheFirstStart) {
    const DateTime first = Clock::Now();
    EXPECT_EQ(PlayTimeModule::Instance().GetDayHavePlayed(), 1);
    Clock::Advance(36 * 3600);
    Restart();
    EXPECT_EQ(PlayTimeModule::Instance().GetDayHavePlayed(), 2);
    EXPECT_EQ(PlayTimeModule::Instance().dateBegin, first) << "written once";
}

// A gift counts as taken when its saved date has the same year, month and day as the clock; the
// hour plays no part, so 08:00 matches 10:00. The dates are saved straight through AccountModule,
// and the module sees them without a restart. The two gifts have separate keys, so taking one
// doesn't mark the other.
TEST_F(DayModulesTest, TheDailyGiftsCompareTheWholeDate) {
    auto& play = PlayTimeModule::Instance();
    EXPECT_FALSE(play.HaveGetDayReward1());
    auto& account = KoroGame::AccountModule::Instance();
    account.SaveStruct(PlayTimeModule::GetDayDiamondSave(), *DateTime::FromCivil(2025, 3, 14, 9));
    EXPECT_FALSE(play.HaveGetDayReward1()) << "a year ago";
    account.SaveStruct(PlayTimeModule::GetDayDiamondSave(), *DateTime::FromCivil(2026, 3, 14, 8));
    EXPECT_TRUE(play.HaveGetDayReward1());
    EXPECT_FALSE(play.HaveGetDayReward2());
    account.SaveStruct(PlayTimeModule::GetDayCoinSave(), Clock::Now());
    EXPECT_TRUE(play.HaveGetDayReward2());
}

// DATADIC holds the lifetime counters, DATADIC2 today's, and DATADIC2DATE the moment today's
// belong to. Asking for a single count is enough to have the three entries written on a first
// start.
TEST_F(DayModulesTest, CountersOnTheFirstStartAreSavedEmptyWithAnIsoDate) {
    auto& data = DataModule::Instance();
    EXPECT_EQ(data.GetDataCount(DataType::plantCount), 0);
    EXPECT_EQ(Saved<Counters>("DATADIC").Count(), 0);
    EXPECT_EQ(Saved<Counters>("DATADIC2").Count(), 0);
    EXPECT_EQ(Store().GetString("DATADIC2DATEu1"), "2026-03-14T10:00:00");
}

// AddDataCount adds to the lifetime and today's counters alike. On a new date it first empties
// today's, then adds: cooking goes from 2 to 3 today but to 5 in total, and fighting drops to 0
// today but stays 1 in total.
TEST_F(DayModulesTest, ACountOnANewDayStartsTodaysCountersAgain) {
    auto& data = DataModule::Instance();
    data.AddDataCount(DataType::cookCount, 2);
    data.AddDataCount(DataType::fightCount, 1);
    EXPECT_EQ(data.GetDataCount2(DataType::cookCount), 2);
    EXPECT_FALSE(Logs().Contains("每日任务数据刷新"));

    // One second past midnight is enough, because the date decides and not the hours gone by.
    At(2026, 3, 15, 0, 0, 1);
    data.AddDataCount(DataType::cookCount, 3);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Info, "每日任务数据刷新"));
    EXPECT_EQ(data.GetDataCount2(DataType::cookCount), 3);
    EXPECT_EQ(data.GetDataCount2(DataType::fightCount), 0);
    EXPECT_EQ(data.GetDataCount(DataType::cookCount), 5);
    EXPECT_EQ(data.GetDataCount(DataType::fightCount), 1);
    EXPECT_EQ(Store().GetString("DATADIC2DATEu1"), "2026-03-15T00:00:01");
}

// Loading leaves yesterday's counters in place; the first read of a today's count notices the new
// date, empties them and saves the empty dictionary. Code that looks at dic2 directly after a load
// can therefore see old entries.
TEST_F(DayModulesTest, ReadingTodaysCountsOnANewDayEmptiesTheSavedOnes) {
    DataModule::Instance().AddDataCount(DataType::plantCount, 4);
    At(2027, 3, 14, 10);  // same month and day, next year
    Restart();
    EXPECT_EQ(DataModule::Instance().dic2.Count(), 1) << "loaded as stored";
    EXPECT_EQ(DataModule::Instance().GetDataCount2(DataType::plantCount), 0);
    EXPECT_EQ(Saved<Counters>("DATADIC2").Count(), 0);
    EXPECT_EQ(DataModule::Instance().GetDataCount(DataType::plantCount), 4);
}

// A date that can't be parsed must not cost the player today's progress: the old text moves to a
// key ending in .unreadable, the counters stay, and the next count writes the date in ISO form
// again.
TEST_F(DayModulesTest, AnUnreadableCounterDateIsKeptAsideAndCountsAsToday) {
    DataModule::Instance().AddDataCount(DataType::learnCount, 2);
    Store().SetString("DATADIC2DATEu1", "14/03/2026 10:00");
    Restart();
    auto& data = DataModule::Instance();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "DATADIC2DATEu1"));
    EXPECT_EQ(Store().GetString("DATADIC2DATEu1.unreadable"), "14/03/2026 10:00");
    EXPECT_EQ(data.GetDataCount2(DataType::learnCount), 2);
    data.AddDataCount(DataType::learnCount, 1);
    EXPECT_EQ(Store().GetString("DATADIC2DATEu1"), "2026-03-14T10:00:00");
}

TEST_F(DayModulesTest, CountersReadBackInOrderAfterARestartAndClearAllSavesThemEmpty) {
    auto& data = DataModule::Instance();
    for (DataType t : {DataType::fightCount, DataType::plantCount, DataType::marketSellCount})
        data.AddDataCount(t, static_cast<int>(t) + 1);
    // Copies, so they keep the state from before the restart.
    const auto lifetime = data.dic;
    const auto today = data.dic2;
    Restart();
    EXPECT_EQ(DataModule::Instance().dic.Keys(),
              (std::vector<DataType>{DataType::fightCount, DataType::plantCount, DataType::marketSellCount}));
    EXPECT_TRUE(DataModule::Instance().dic == lifetime);
    EXPECT_TRUE(DataModule::Instance().dic2 == today);
    EXPECT_TRUE(DataModule::Instance().HaveKey(DataType::plantCount));

    // ClearAll has to save as well as clear, otherwise the restart below would bring the old
    // counters back.
    DataModule::Instance().ClearAll();
    Restart();
    EXPECT_EQ(DataModule::Instance().dic.Count(), 0);
    EXPECT_EQ(DataModule::Instance().dic2.Count(), 0);
}

TEST_F(DayModulesTest, OtherGameDataSeedsZeroAndKeepsTheFirstEntryFlag) {
    auto& other = KoroGame::OtherGameDataModule::Instance();
    EXPECT_TRUE(Store().HasKey("GAMEDATA1u1"));
    EXPECT_EQ(other.GetOtherGameData(OtherGameDataEnum::shipReceivedCount), 0);
    other.AddOtherGameData(OtherGameDataEnum::shipReceivedCount, 3);
    EXPECT_EQ(other.GetOtherGameData(OtherGameDataEnum::shipReceivedCount), 0);
    EXPECT_TRUE(other.IfIsFirstEnterGame());
    other.RecordFirstEnterGame();
    Restart();
    // The flag reads true until RecordFirstEnterGame stores 1, and the stored 1 must outlast the
    // restart.
    EXPECT_FALSE(KoroGame::OtherGameDataModule::Instance().IfIsFirstEnterGame());
    EXPECT_EQ(Store().GetInt("FIRSTENTERGAMEu1"), 1);
}

}  // namespace
