// The stock helper on its own: each reduce rule against a held id, a short stock and an id not
// held, on plain counts and on entries with a count field.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/OrderedDict.h"
#include "state/Stock.h"

namespace {

using namespace KoroGame;
using Counts = engine::OrderedDict<int, std::int32_t>;

struct Entry {
    std::int32_t count = 0;
};

struct RuleCase {
    const char* name;
    Stock::ReduceRule rule;
    // Reducing 5 of 3 held: the outcome, the count left and whether the rule saves.
    Stock::Outcome shortOutcome;
    std::int32_t shortLeft;
    bool shortSaves;
    // Reducing an id not held: whether the rule saves.
    bool notHeldSaves;
};

TEST(StockHelper, EachReduceRuleTreatsAShortStockAndAMissingIdItsOwnWay) {
    const RuleCase cases[] = {
        {"enough or save", Stock::ReduceRules::kEnoughOrSave, Stock::Outcome::tooFew, 3, true, true},
        {"enough or leave", Stock::ReduceRules::kEnoughOrLeave, Stock::Outcome::tooFew, 3, false, false},
        {"enough held or save", Stock::ReduceRules::kEnoughHeldOrSave, Stock::Outcome::tooFew, 3, true,
         false},
        {"past zero", Stock::ReduceRules::kPastZero, Stock::Outcome::taken, -2, true, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Counts dic;
        dic.Add(1, 3);
        const Stock::Reduced shortOne = Stock::Reduce(dic, 1, 5, c.rule);
        EXPECT_EQ(shortOne.outcome, c.shortOutcome);
        EXPECT_EQ(shortOne.left, c.shortLeft);
        EXPECT_EQ(shortOne.save, c.shortSaves);
        EXPECT_EQ(dic.Contains(1), shortOne.outcome != Stock::Outcome::taken)
            << "taken to below 0, it leaves";

        const Stock::Reduced missing = Stock::Reduce(dic, 2, 1, c.rule);
        EXPECT_EQ(missing.outcome, Stock::Outcome::notHeld);
        EXPECT_EQ(missing.save, c.notHeldSaves);
        EXPECT_FALSE(dic.Contains(2));
    }
}

TEST(StockHelper, ATakeLeavesTheRestAndAnEntryAtZeroLeavesTheStock) {
    Counts dic;
    dic.Add(1, 5);
    dic.Add(2, 4);
    EXPECT_EQ(Stock::Reduce(dic, 1, 2, Stock::ReduceRules::kEnoughOrSave).left, 3);
    EXPECT_EQ(Stock::Count(dic, 1), 3);
    const Stock::Reduced all = Stock::Reduce(dic, 2, 4, Stock::ReduceRules::kEnoughOrLeave);
    EXPECT_EQ(all.outcome, Stock::Outcome::taken);
    EXPECT_TRUE(all.save);
    EXPECT_FALSE(dic.Contains(2));
    EXPECT_EQ(Stock::Count(dic, 2), 0);
}

TEST(StockHelper, PlainCountsAreReplacedAndEntryCountsWrittenInPlace) {
    // The saved dictionary's version counts a replaced value but not a field written in place.
    Counts plain;
    plain.Add(1, 5);
    Stock::Add(plain, 1, 2, "plain ");
    Stock::Reduce(plain, 1, 1, Stock::ReduceRules::kEnoughOrSave);
    EXPECT_EQ(plain.At(1), 6);
    EXPECT_EQ(plain.Version(), 3);

    engine::OrderedDict<int, Entry> entries;
    entries.Add(1, Entry{5});
    EXPECT_TRUE(Stock::GrowHeld(entries, 1, 2, "entry "));
    Stock::Reduce(entries, 1, 1, Stock::ReduceRules::kEnoughOrSave);
    EXPECT_EQ(Stock::Count(entries, 1), 6);
    EXPECT_EQ(entries.Version(), 1);
    EXPECT_FALSE(Stock::GrowHeld(entries, 2, 1, "entry ")) << "an id not held is for the caller to enter";
}

TEST(StockHelper, SumsStopAtTheTopAndDifferencesAtTheBottomOfTheIntRange) {
    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kBottom = std::numeric_limits<std::int32_t>::min();
    Counts dic;
    dic.Add(1, kTop - 1);
    dic.Add(2, kBottom + 1);
    Stock::Add(dic, 1, 5, "capped ");
    EXPECT_EQ(dic.At(1), kTop);
    EXPECT_EQ(Stock::Reduce(dic, 2, 5, Stock::ReduceRules::kPastZero).left, kBottom);
}

TEST(StockHelper, ANegativeAmountIsRefused) {
    EXPECT_TRUE(Stock::RefusedNegative(-1, "Op", "book ", 7));
    EXPECT_FALSE(Stock::RefusedNegative(0, "Op", "book ", 7));
}

}  // namespace
