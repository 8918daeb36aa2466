// The count stocks (books, fertilizer and fodder, decorations, coffee, and the two dish stocks)
// share one pattern; these tests run it on all of them, with the ways their reductions differ.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "state/BookModule.h"
#include "state/CoffeeModule.h"
#include "state/DecorationModule.h"
#include "state/FertilizerFodderModule.h"
#include "state/FoodModule.h"
#include "state/HandBookModule.h"
#include "tests/state/stock/StockTest.h"

namespace {

using namespace KoroGame;
using engine::LogLevel;

// One count stock: its save key, an id of its table, one id outside it, and its operations.
struct Stock {
    // Shown in the trace of a failed check, since one loop runs through all stocks.
    const char* name;
    std::string_view key;
    int id;
    int unknownID;
    // These fetch the module instance at each call and keep no reference to it, so the same Stock
    // goes on working after a Restart inside a loop.
    std::function<void(int, int)> add;
    std::function<void(int, int)> reduce;
    std::function<int(int)> count;
    std::function<bool(int)> held;
    // What reducing 5 of 3 held does: the count left, and whether the stock is saved anyway.
    int leftAfterShortReduce;
    // Tells apart a short reduction that changes nothing but saves from one that leaves the store
    // alone.
    bool savesShortReduce;
    // Whether adding an id also marks it as known in the handbook.
    bool marksHandBook;
};

// The three values that end each row are the count left, the save and the handbook mark. Coffee
// alone drops to 0 on a short reduction, and decorations alone are not saved after one. The two
// dish stocks use different ids, so a handbook mark seen for one cannot come from the other.
std::vector<Stock> Stocks() {
    return {
        {"books", "BOOKSDIC", 7001, 7999, [](int i, int n) { BookModule::Instance().AddBook(i, n); },
         [](int i, int n) { BookModule::Instance().ReduceBook(i, n); },
         [](int i) { return BookModule::Instance().GetBookCount(i); },
         [](int i) { return BookModule::Instance().HaveKey(i); }, 3, true, true},
        {"fertilizer and fodder", "FERTILIZERFODDERDIC", 19002, 19999,
         [](int i, int n) { FertilizerFodderModule::Instance().Add(i, n); },
         [](int i, int n) { FertilizerFodderModule::Instance().ReduceCount(i, n); },
         [](int i) { return FertilizerFodderModule::Instance().GetCount(i); },
         [](int i) { return FertilizerFodderModule::Instance().HaveKey(i); }, 3, true, false},
        {"decorations", "DECORATIONDIC", 23002, 23999,
         [](int i, int n) { DecorationModule::Instance().AddDecoration(i, n); },
         [](int i, int n) { DecorationModule::Instance().ReduceDecoration(i, n); },
         [](int i) { return DecorationModule::Instance().GetDecorationCount(i); },
         [](int i) { return DecorationModule::Instance().HaveKey(i); }, 3, false, false},
        {"coffee", "COFFEEDIC", 25001, 25999, [](int i, int n) { CoffeeModule::Instance().AddCoffee(i, n); },
         [](int i, int n) { CoffeeModule::Instance().ReduceCoffee(i, n); },
         [](int i) { return CoffeeModule::Instance().GetCoffeeCount(i); },
         [](int i) { return CoffeeModule::Instance().HaveKey(i); }, 0, true, false},
        {"kept dishes", "FOODDIC", 3001, 3999,
         [](int i, int n) { FoodModule::Instance().AddFood(i, n, false); },
         [](int i, int n) { FoodModule::Instance().ReduceFood(i, n, false); },
         [](int i) { return FoodModule::Instance().FindFoodCount(i, false); },
         [](int i) { return FoodModule::Instance().HaveKey(i, false); }, 3, true, true},
        {"dishes on sale", "FOODDIC2", 3002, 3999,
         [](int i, int n) { FoodModule::Instance().AddFood(i, n, true); },
         [](int i, int n) { FoodModule::Instance().ReduceFood(i, n, true); },
         [](int i) { return FoodModule::Instance().FindFoodCount(i, true); },
         [](int i) { return FoodModule::Instance().HaveKey(i, true); }, 3, true, true},
    };
}

class CountStocksTest : public snout::test::StockTest {};

TEST_F(CountStocksTest, AdditionsGrowTheStockAndSurviveARestart) {
    for (const Stock& s : Stocks()) {
        SCOPED_TRACE(s.name);
        // This is the first use of the stock in the test, and it must come before any addition for
        // the check on the next line to mean that reading alone wrote it.
        EXPECT_EQ(s.count(s.id), 0);
        EXPECT_TRUE(IsSaved(s.key)) << "the first read writes the empty stock";
        s.add(s.id, 2);
        s.add(s.id, 3);
        EXPECT_EQ(s.count(s.id), 5);
        EXPECT_EQ(HandBookModule::Instance().HaveKey(s.id), s.marksHandBook);
        Restart();
        EXPECT_EQ(s.count(s.id), 5);
        EXPECT_EQ(s.count(s.id + 1), 0) << "an id not held counts 0";
    }
}

TEST_F(CountStocksTest, ReductionsFollowEachStocksRule) {
    for (const Stock& s : Stocks()) {
        SCOPED_TRACE(s.name);
        s.add(s.id, 3);
        // Removes what the addition saved, so that IsSaved below speaks for the reduction only.
        Unsave(s.key);
        s.reduce(s.id, 5);
        EXPECT_EQ(s.count(s.id), s.leftAfterShortReduce);
        // An entry is held only while its count is above 0: 3 left means held, and coffee with 0
        // left is gone.
        EXPECT_EQ(s.held(s.id), s.leftAfterShortReduce > 0);
        EXPECT_EQ(IsSaved(s.key), s.savesShortReduce);

        // Brings each stock back to 3. Coffee lost its entry and gets 3 again, the others still
        // hold 3 and add 0. Reducing by 3 then lands exactly on 0.
        s.add(s.id, s.held(s.id) ? 0 : 3);
        s.reduce(s.id, 3);
        EXPECT_FALSE(s.held(s.id)) << "a count brought to 0 leaves the stock";
        Restart();
        EXPECT_FALSE(s.held(s.id));
    }
}

TEST_F(CountStocksTest, BadAmountsAndUnknownIdsAreRefusedWithALogAndNothingIsSaved) {
    for (const Stock& s : Stocks()) {
        SCOPED_TRACE(s.name);
        s.add(s.id, 4);
        Unsave(s.key);
        // The stocks share messages, such as the one for -2 and the one for dish 3999, so lines
        // logged for an earlier stock must not count for this one.
        Logs().Clear();

        s.add(s.unknownID, 1);
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, "refused " + std::to_string(s.unknownID)));
        EXPECT_FALSE(s.held(s.unknownID));
        EXPECT_FALSE(HandBookModule::Instance().HaveKey(s.unknownID));

        s.add(s.id, -2);
        // If both calls were let through, 4 - 2 + 2 would be 4 again. The count alone cannot show
        // the refusal, so the log and the missing save are checked too.
        s.reduce(s.id, -2);
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, "refused a negative amount -2"));
        EXPECT_EQ(s.count(s.id), 4);
        EXPECT_FALSE(IsSaved(s.key)) << "a refusal writes nothing";
    }
}

TEST_F(CountStocksTest, ASumPastTheIntRangeStopsAtItsTop) {
    for (const Stock& s : Stocks()) {
        SCOPED_TRACE(s.name);
        s.add(s.id, 2147483000);
        // 2147483000 + 1000 is 2147484000, which is 353 past the top of a 32-bit int. The count
        // stops at the top and does not wrap to a negative number.
        s.add(s.id, 1000);
        EXPECT_EQ(s.count(s.id), 2147483647);
        EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "stops at 2147483647"));
    }
}

}  // namespace
