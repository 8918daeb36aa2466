// Visitor-centre income on the shipped tables: VisitorCenterData row 270 pays
// 1.5 x 10 = 15 coins per (hour x place x visitor), so with the centre not built (10 visitors)
// one place earns 150 coins an hour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "state/AllTechnologyModule.h"
#include "state/ItemsModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "state/VisitorCenterModule.h"
#include "tests/state/visitor/VisitorTest.h"

namespace {

using engine::Clock;
using KoroGame::SlotModule;
using KoroGame::TimerModule;
using KoroGame::VisitorCenterModule;
using Part = VisitorCenterModule::VisitorPart;

constexpr int kCentre = 22014;      // the visitor centre's building (and slot) id
constexpr int kRestaurant = 22013;  // another home building
// The order matters: it is the order in which the module seeds its parts, and each list of six
// coins in these tests is read in it.
const std::vector<Part> kSixParts{Part::home, Part::farm,      Part::fish,
                                  Part::zoo,  Part::lumbering, Part::mining};

class VisitorCenterTest : public snout::test::VisitorTest {
  protected:
    // Fetched anew on each call, so the tests can go on using it after a Restart().
    static VisitorCenterModule& Centre() { return VisitorCenterModule::Instance(); }
    static void Slot(int id, SlotType type, int level = 1) {
        SlotModule::Instance().AddSlot(id, SlotSeri(id, level, type));
    }
    // A timer running under the slot (a plot at work).
    static void Working(int slotID) {
        // The timer's key is the slot id, which is how the module finds the places at work. One
        // cycle of an hour, not repeating.
        TimerModule::Instance().AddTimer(slotID, 0, Clock::Now(), 3600, 1, false);
    }
    static void SetCoins(Part part, int coins) {
        // Writes the pot directly, so neither the hourly income nor the sum for today is touched.
        // The save makes the value survive a Restart().
        Centre().dic.Set(part, coins);
        Centre().SaveMessage();
    }
    static std::vector<int> Coins() {
        std::vector<int> out;
        for (Part part : kSixParts)
            out.push_back(Centre().GetMoney(part));
        return out;
    }
};

TEST_F(VisitorCenterTest, AFirstStartSeedsTheSixPartsInOrderAndSavesNoDates) {
    EXPECT_EQ(Centre().dic.Keys(), kSixParts);
    EXPECT_EQ(Coins(), std::vector<int>(6, 0));
    EXPECT_TRUE(Has("VISITORCENTERDIC"));
    // Without a date there has been no income yet, a state that the income for time away treats on
    // its own; a first start must therefore not write one.
    EXPECT_FALSE(Has("VISITORCENTERDATE"));
    EXPECT_FALSE(Has("VISITORCENTERCOINTODAYDATE"));
    EXPECT_EQ(Centre().GetMoneyToday(), 0);

    // Adding a part that is already there only warns and leaves the six entries as they are.
    Centre().AddVisitorPart(Part::farm);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "已存在key"));
    EXPECT_EQ(Centre().dic.Count(), 6);
}

TEST_F(VisitorCenterTest, PlacesCountSlotsAndTheTimersWorkingUnderThem) {
    EXPECT_EQ(Centre().GetVisitorCount(), 10) << "the centre not built";
    // Level 2 raises the visitors from 10 to 30, and the centre's own slot is one place of the
    // home part.
    Slot(kCentre, SlotType::building, 2);
    for (int plot : {1, 2, 3})
        Slot(plot, SlotType::planting);
    Working(1);
    Working(2);
    // A slot counts once and a timer under it once more: slot 21 gives 1, slot 33 with its timer
    // gives 2, so fish has 3. With home 1 and farm 5 the total is 9, the trading slot and its
    // timer adding nothing.
    Slot(21, SlotType::fishFarming);
    Slot(33, SlotType::fishing);
    Working(33);
    Slot(601, SlotType::trading);  // counts for no part
    Working(601);

    EXPECT_EQ(Centre().GetVisitorCount(), 30);
    EXPECT_EQ(Centre().GetNowCountofPart(Part::home), 1) << "the centre is a home building";
    EXPECT_EQ(Centre().GetNowCountofPart(Part::farm), 5) << "three plots, two of them growing";
    EXPECT_EQ(Centre().GetNowCountofPart(Part::fish), 3);
    EXPECT_EQ(Centre().GetNowCountofPart(Part::zoo), 0);
    EXPECT_EQ(Centre().GetNowCountofPart(static_cast<Part>(9)), 0);
    EXPECT_EQ(Centre().GetTotalCountofPart(), 9);
}

TEST_F(VisitorCenterTest, AnHourPaysEachPartAndTheTechnologyMultiplies) {
    Slot(kCentre, SlotType::building, 2);  // 30 visitors, and one home place
    Slot(1, SlotType::planting);
    // The bonus of 0.2 is added to 1 and so becomes the factor 1.2 on the income of every part.
    KoroGame::AllTechnologyModule::Instance().AddTechnology(6, 0.2f);

    Centre().AddMoney();
    // home: 1 x 1 x 30 = 30 -> 1.5 x 30 x 10 x 1.2 = 540; the farm the same.
    EXPECT_EQ(Coins(), (std::vector<int>{540, 540, 0, 0, 0, 0}));
    EXPECT_EQ(Centre().GetMoneyNow(), 1080);
    EXPECT_EQ(Centre().GetMoneyToday(), 1080);
    EXPECT_EQ(Saved("VISITORCENTERDATE"), "2026-03-14T10:20:00");
    EXPECT_EQ(SavedInt("VISITORCENTERCOINTODAY"), 1080);

    // Three more hours would bring 1620 to each pot, but only 459 fit between 540 and 999. Today's
    // sum therefore grows by 2 x 459, from 1080 to 1998.
    Centre().AddMoney(3);
    EXPECT_EQ(Coins(), (std::vector<int>{999, 999, 0, 0, 0, 0})) << "each part stops at 999";
    EXPECT_EQ(Centre().GetMoneyToday(), 1998) << "only what was added counts for today";
}

TEST_F(VisitorCenterTest, APotNearTheCapTakesOnlyWhatFitsAndAFullOneNothing) {
    Slot(kRestaurant, SlotType::building);  // home: 150 an hour
    Slot(1, SlotType::planting);            // farm: 150 an hour
    Slot(401, SlotType::lumbering);         // lumbering: 150 an hour
    // One pot is full and one has room for 9, beside an empty one that can take its whole 150. The
    // cap of one part must not hold back the others.
    SetCoins(Part::home, 999);
    SetCoins(Part::farm, 990);

    Centre().AddMoney();
    EXPECT_EQ(Coins(), (std::vector<int>{999, 999, 0, 0, 150, 0}));
    EXPECT_EQ(Centre().GetMoneyToday(), 0 + 9 + 150);

    // A negative number of hours is refused as a whole, so today's sum stays at 159.
    Centre().AddMoney(-2);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "refused -2 hours"));
    EXPECT_EQ(Centre().GetMoneyToday(), 159);
}

TEST_F(VisitorCenterTest, TimeAwayIsPaidInWholeHoursAndTodayRestartsAfterMidnight) {
    Slot(1, SlotType::planting);
    // An evening income puts midnight between the last date and the next start, so the pot and
    // today's sum have to part ways.
    SetClock(2026, 3, 14, 22, 30, 0);
    Centre().AddMoney();  // the last income, also counted into the 14th
    ASSERT_EQ(Centre().GetMoney(Part::farm), 150);
    ASSERT_EQ(Centre().GetMoneyToday(), 150);

    // From 22:30 to 03:10 are 4 whole hours for the pot, but only 3 of them can lie after
    // midnight. Today's sum starts over and takes 3 x 150, dropping the 150 of the day before.
    SetClock(2026, 3, 15, 3, 10, 0);
    Restart();
    Centre().AddMoney_OffLine();
    EXPECT_EQ(Centre().GetMoney(Part::farm), 150 + 4 * 150) << "4 h 40 min away pays 4 hours";
    EXPECT_EQ(Centre().GetMoneyToday(), 3 * 150) << "the 15th's share: 3 hours since midnight";
    EXPECT_EQ(Saved("VISITORCENTERDATE"), "2026-03-15T03:10:00");
    EXPECT_EQ(Saved("VISITORCENTERCOINTODAYDATE"), "2026-03-15T03:10:00");

    // The date moves to 03:40 although nothing is paid, so the rest of an hour is lost and does
    // not add up over several starts.
    Clock::Advance(30 * 60);
    Centre().AddMoney_OffLine();
    EXPECT_EQ(Centre().GetMoney(Part::farm), 750) << "half an hour pays nothing";
    EXPECT_EQ(Saved("VISITORCENTERDATE"), "2026-03-15T03:40:00") << "but the date moves";

    // The clock goes from 03:40 back to 22:40 the day before. The distance of 5 hours would pay
    // 750 on top of 750, and the cap cuts the 1500 to 999.
    Clock::Advance(-5 * 3600.0);
    Centre().AddMoney_OffLine();
    EXPECT_EQ(Centre().GetMoney(Part::farm), 999) << "a clock set back counts as time passed";
}

TEST_F(VisitorCenterTest, OfflineIncomeOnTheSameDayCountsWhollyForToday) {
    Slot(1, SlotType::planting);
    Centre().AddMoney();
    // 2 h 59 min are still 2 whole hours. No midnight lies between, so today's sum keeps the first
    // 150 and takes both hours.
    Clock::Advance(2 * 3600 + 59 * 60);
    Restart();
    Centre().AddMoney_OffLine();
    EXPECT_EQ(Centre().GetMoney(Part::farm), 150 + 2 * 150);
    EXPECT_EQ(Centre().GetMoneyToday(), 450);
}

TEST_F(VisitorCenterTest, ANewPlayerEarnsNothingForTimeAwayUntilTheFirstHourInPlay) {
    Slot(1, SlotType::planting);
    // Without a last income date there is no span to pay for, so the call neither pays nor sets a
    // date.
    Centre().AddMoney_OffLine();
    EXPECT_EQ(Centre().GetMoneyNow(), 0);
    EXPECT_FALSE(Has("VISITORCENTERDATE")) << "nothing is written";

    // Ticks from 10:20: the hour is booked once the clock has entered 11:00, whether or not a
    // tick fell on 11:00:00.
    EXPECT_FALSE(Centre().AddMoney_Hourly());
    SetClock(2026, 3, 14, 10, 59, 59);
    EXPECT_FALSE(Centre().AddMoney_Hourly());
    // The hour of the clock decides, not a full hour since the last income: three seconds after
    // 11:00 are enough, though only about 40 minutes have passed since the start.
    SetClock(2026, 3, 14, 11, 0, 3);
    EXPECT_TRUE(Centre().AddMoney_Hourly());
    EXPECT_EQ(Centre().GetMoney(Part::farm), 150);
    EXPECT_EQ(Saved("VISITORCENTERDATE"), "2026-03-14T11:00:03");
    // The date written at 11:00:03 marks the hour from 11:00 as booked, so its last second pays
    // nothing more.
    SetClock(2026, 3, 14, 11, 59, 59);
    EXPECT_FALSE(Centre().AddMoney_Hourly()) << "an hour is booked once";
    EXPECT_EQ(Centre().GetMoney(Part::farm), 150);

    // Ticks missed over two full hours (the game stood still): each hour is booked once.
    SetClock(2026, 3, 14, 13, 5, 0);
    // Between 11 and 13 the clock entered two new hours, so one call books both: 150 + 300 = 450.
    EXPECT_TRUE(Centre().AddMoney_Hourly());
    EXPECT_EQ(Centre().GetMoney(Part::farm), 450);
    EXPECT_FALSE(Centre().AddMoney_Hourly());
}

TEST_F(VisitorCenterTest, HourlyIncomeAndTimeAwayNeverPayAnHourTwice) {
    Slot(1, SlotType::planting);
    // Both kinds of income go by the same last date. This one sets it to 10:20, the time away
    // moves it to 12:30, and the hourly income then waits until the clock enters 13:00.
    Centre().AddMoney();  // 10:20
    SetClock(2026, 3, 14, 12, 30, 0);
    Restart();
    Centre().AddMoney_OffLine();  // 2 h 10 min: 2 hours
    EXPECT_EQ(Centre().GetMoney(Part::farm), 450);
    EXPECT_FALSE(Centre().AddMoney_Hourly()) << "12:00 was paid with the time away";
    SetClock(2026, 3, 14, 13, 0, 1);
    EXPECT_TRUE(Centre().AddMoney_Hourly());
    EXPECT_EQ(Centre().GetMoney(Part::farm), 600);
}

TEST_F(VisitorCenterTest, AnUnreadableIncomeDateIsKeptAsideAndCountsAgainFromNow) {
    Slot(1, SlotType::planting);
    // The raw store keys carry the suffix u1. The texts are put in before the restart, so the
    // module meets them when it loads.
    Store().SetString("VISITORCENTERDATEu1", "14/03/2026 08:00:00");
    Store().SetString("VISITORCENTERCOINTODAYDATEu1", "gestern");
    Store().SetInt("VISITORCENTERCOINTODAYu1", 77);
    Restart();

    Centre().AddMoney_OffLine();
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "VISITORCENTERDATEu1\" cannot be read"));
    // The text that could not be read is moved to a key of its own, so the repair does not destroy
    // it.
    EXPECT_EQ(Store().GetString("VISITORCENTERDATEu1.unreadable"), "14/03/2026 08:00:00");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "no income for the time away"));
    EXPECT_EQ(Centre().GetMoneyNow(), 0) << "the unknown time away pays nothing";
    EXPECT_EQ(Saved("VISITORCENTERDATE"), "2026-03-14T10:20:00") << "repaired to now";

    // The repaired date of 10:20 was saved, so the start at 12:20 finds a span of 2 whole hours to
    // pay.
    Clock::Advance(2 * 3600);
    Restart();
    Centre().AddMoney_OffLine();
    EXPECT_EQ(Centre().GetMoney(Part::farm), 300) << "from the repaired date on, time away pays";
    // The saved sum of 77 is dropped because its date is unknown; otherwise the result would be
    // 377.
    EXPECT_EQ(Centre().GetMoneyToday(), 300) << "an unreadable today date counts as another day";
    EXPECT_EQ(Saved("VISITORCENTERCOINTODAYDATE"), "2026-03-14T12:20:00");
    EXPECT_EQ(Store().GetString("VISITORCENTERCOINTODAYDATEu1.unreadable"), "gestern");
}

TEST_F(VisitorCenterTest, UnreadablePartsStartAtZeroAndTheTextIsKept) {
    // Stored before this test first asks for the module, so the first Centre() call has to load
    // it. The module falls back to six parts at zero and keeps the text.
    Store().SetString("VISITORCENTERDICu1", "not a stream");
    EXPECT_EQ(Centre().dic.Keys(), kSixParts);
    EXPECT_EQ(Centre().GetMoneyNow(), 0);
    EXPECT_EQ(Store().GetString("VISITORCENTERDICu1.unreadable"), "not a stream");
}

TEST_F(VisitorCenterTest, HarvestGivesEveryPartsCoinsAndEmptiesThem) {
    ASSERT_EQ(kSixParts.size(), 6u);
    // The pots add up to 35, empty ones among them, and the 100 coins already in stock show that
    // the harvest adds to them and does not replace them.
    const int seeded[] = {10, 20, 0, 0, 5, 0};
    for (std::size_t i = 0; i < kSixParts.size(); ++i)
        SetCoins(kSixParts[i], seeded[i]);
    KoroGame::ItemsModule::Instance().AddItems(1, 100);
    // Set-up may have sent notices of its own; from here on only those of the harvest are counted.
    Notices().clear();

    Centre().HarvestMoney();
    EXPECT_EQ(KoroGame::ItemsModule::Instance().GetItemsCount(1), 135);
    EXPECT_EQ(Coins(), std::vector<int>(6, 0));
    EXPECT_EQ(CountHeard(NoticeEnum::UPDATEVISITORCENTERUI), 1);
    EXPECT_EQ(RewardsShown(), (std::vector<std::pair<int, int>>{{1, 35}}));

    Restart();
    EXPECT_EQ(Coins(), std::vector<int>(6, 0)) << "the emptied parts are saved";
    Centre().HarvestMoney();
    // The count is 1 and not 2, so the notices start over with the restart, and this one comes
    // from the harvest of empty pots.
    EXPECT_EQ(CountHeard(NoticeEnum::UPDATEVISITORCENTERUI), 1) << "a harvest of nothing still runs";
    EXPECT_EQ(RewardsShown(), (std::vector<std::pair<int, int>>{{1, 0}}));
}

TEST_F(VisitorCenterTest, TheSavedStateReadsBackEqualAfterARestart) {
    Slot(1, SlotType::planting);
    Slot(401, SlotType::lumbering);
    Centre().AddMoney(2);
    SetCoins(Part::zoo, 12);
    // These are copies, taken before the restart, so the comparison is against the old values and
    // not against the module itself.
    const auto parts = Centre().dic;
    const auto last = Centre().GetLastIncomeDate();
    const int today = Centre().GetMoneyToday();

    Restart();
    EXPECT_EQ(Centre().dic, parts);
    EXPECT_EQ(Centre().dic.Keys(), kSixParts);
    EXPECT_EQ(Centre().GetLastIncomeDate(), last);
    EXPECT_EQ(Centre().GetMoneyToday(), today);
    EXPECT_EQ(Centre().GetMoney(Part::zoo), 12);
}

TEST_F(VisitorCenterTest, HoursAndMinutesBetweenTwoDatesEitherWayRound) {
    // The span is 4 h 40 min 59 s. Hours and minutes are each the whole span rounded down, so the
    // minutes are 4 x 60 + 40 = 280 and not the 40 left over after the hours.
    const auto a = *engine::DateTime::FromCivil(2026, 3, 14, 22, 30, 0);
    const auto b = *engine::DateTime::FromCivil(2026, 3, 15, 3, 10, 59);
    EXPECT_EQ(VisitorCenterModule::GetSubHours(a, b), 4);
    EXPECT_EQ(VisitorCenterModule::GetSubHours(b, a), 4);
    EXPECT_EQ(VisitorCenterModule::GetSubMinutes(a, b), 280);
    // One second short of an hour still counts as none.
    EXPECT_EQ(VisitorCenterModule::GetSubHours(a, a.AddSeconds(3599)), 0);
}

}  // namespace
