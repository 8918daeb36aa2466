/*
 * Checks the stock of travelling tradesmen, drawn from table rows when one arrives and shrunk by
 * trades. AddTradesman rolls the rows of that tradesman in table order, sorts them by type into
 * goods for sale and goods wanted, and replaces what he had from an earlier visit. Tests put their
 * rows in place before first using the module, since the tables are read from then on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "state/TravellingMarketModule.h"
#include "tests/state/market/MarketTest.h"

namespace {

using KoroGame::SpecialMarketModule;
using snout::test::MarketTest;
using Ids = std::vector<int>;

class SpecialMarketModuleTest : public MarketTest {
  protected:
    static SpecialMarketModule& Tradesmen() { return SpecialMarketModule::Instance(); }
    static Ids IdsOf(const std::vector<CargoSeri>& lines) {
        Ids ids;
        for (const CargoSeri& line : lines)
            ids.push_back(line.cargoID);
        return ids;
    }
};

// Tradesman 601 has 25 sale rows (goods 1001 to 1025, in key order 1 to 25) that always come,
// 3 wanted rows of which one never comes, and a row of another type; tradesman 602 one row.
TEST_F(SpecialMarketModuleTest, ATradesmanBringsAtMostTwentyLinesASideInTableOrder) {
    std::vector<SpecialCargoData> rows;
    // A probability of 100 makes each row come, so the cut at 20 is what drops the last five. With
    // a high-low rate of 0 the price stays 30 and the 150 goes unused.
    for (int n = 1; n <= 25; ++n)
        rows.push_back(TradesmanLine(n, 601, 1000 + n, 0, 2, 30, 100, 0, 150));
    // The one row here with a high-low rate of 100, so its price is changed and the line is
    // marked.
    rows.push_back(TradesmanLine(26, 601, 31, 1, 10, 7, 100, 100, 150));
    rows.push_back(TradesmanLine(27, 601, 32, 1, 5, 20, 0, 0, 150));
    rows.push_back(TradesmanLine(28, 601, 37, 1, 5, 40, 100, 0, 150));
    rows.push_back(TradesmanLine(29, 601, 61, 2, 5, 40, 100, 0, 150));
    // Belongs to 602, who has not arrived: his row gives him no stock, and it must not turn up
    // with 601.
    rows.push_back(TradesmanLine(30, 602, 66, 0, 5, 40, 100, 0, 150));
    UseTradesmanLines(rows);

    EXPECT_TRUE(Tradesmen().dic.Empty()) << "a new player has met no tradesman";
    Tradesmen().AddTradesman(601);
    const MarketSeri* stock = Tradesmen().GetTradesmanData(601);
    ASSERT_NE(stock, nullptr);
    Ids first20;
    for (int n = 1; n <= 20; ++n)
        first20.push_back(1000 + n);
    EXPECT_EQ(IdsOf(stock->cargoForSale), first20);
    EXPECT_EQ(stock->cargoForSale[0], CargoSeri(1001, 2, 30, false));
    EXPECT_EQ(IdsOf(stock->cargoWanted), (Ids{31, 37})) << "row 27 never comes, row 29 is of no side";
    EXPECT_EQ(stock->cargoWanted[0], CargoSeri(31, 10, 11, true))
        << "150 % of 7 is 10.5, rounded away from zero";
    EXPECT_EQ(Tradesmen().GetTradesmanData(602), nullptr);
}

TEST_F(SpecialMarketModuleTest, EachArrivalDrawsANewStockThatTradesShrink) {
    UseTradesmanLines(
        {TradesmanLine(1, 601, 11, 0, 3, 10, 100, 0, 150), TradesmanLine(2, 601, 31, 1, 4, 12, 100, 0, 150)});
    Tradesmen().AddTradesman(601);
    Items().AddItems(1, 100);
    // The player could pay the 40 coins, so the refusal comes from the line's count of 3.
    EXPECT_FALSE(Tradesmen().BuyCargo(601, 11, 4)) << "beyond his 3";
    EXPECT_EQ(Items().GetItemsCount(1), 100);
    // 3 x 10 = 30 coins leave 70, and the line, now at 0, is removed.
    EXPECT_TRUE(Tradesmen().BuyCargo(601, 11, 3));
    EXPECT_EQ(Items().GetItemsCount(1), 70);
    EXPECT_EQ(Items().GetItemsCount(11), 3);
    EXPECT_TRUE(Tradesmen().GetTradesmanData(601)->cargoForSale.empty()) << "the whole line bought";
    EXPECT_FALSE(Tradesmen().BuyCargo(602, 11, 1));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "the merchant has no stock"));

    // A second arrival is not refused as a duplicate: the seed bought out above is on offer again.
    Tradesmen().AddTradesman(601);
    EXPECT_EQ(IdsOf(Tradesmen().GetTradesmanData(601)->cargoForSale), Ids{11}) << "a new visit, new goods";

    // Cuts the wanted line from 4 to 1, so the restart has to bring back the traded stock and not
    // a new draw.
    Tradesmen().ReduceTradesmanCargo(601, 31, 3, false);
    const auto dic = Tradesmen().dic;
    Restart();
    EXPECT_TRUE(Tradesmen().dic == dic);
    EXPECT_EQ(Tradesmen().GetTradesmanData(601)->cargoWanted[0].count, 1);
}

}  // namespace
