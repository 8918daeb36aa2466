/*
 * Checks how merchants are stocked, refreshed, traded with and saved, on the small content that
 * MarketTest writes. The first use of the module stocks the merchants of level 1; UpdateMarket
 * then rebuilds the stock for a given level and restarts the wait of 3600 seconds. Buying and
 * selling go through the item counts and shrink the merchant's line, and a refused trade leaves
 * both sides as they were. Stock and refresh moment are stored under separate keys, so a test can
 * damage one and keep the other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/nrbf/Nrbf.h"
#include "state/DataModule.h"
#include "state/MarketModule.h"
#include "tests/state/market/MarketTest.h"

namespace {

using KoroGame::MarketModule;
using snout::test::MarketTest;
using Ids = std::vector<int>;

class MarketModuleTest : public MarketTest {
  protected:
    static MarketModule& Market() { return MarketModule::Instance(); }
    // Fails the test for a merchant without stock but hands back an empty record, so the caller
    // can go on without a null check. The record is static because a reference to it is returned.
    // Copy the result to compare it across a change.
    static const MarketSeri& Stock(int merchant) {
        const MarketSeri* stock = Market().GetMarketData(merchant);
        EXPECT_NE(stock, nullptr) << "merchant " << merchant;
        static const MarketSeri none;
        return stock ? *stock : none;
    }
    // Sorted, because lines are drawn at random and their order says nothing. Repeats are kept, so
    // a good drawn twice would fail the comparison.
    static Ids IdsOf(const std::vector<CargoSeri>& lines) {
        Ids ids;
        for (const CargoSeri& line : lines)
            ids.push_back(line.cargoID);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Null when the side has no such line. The pointer goes into the vector passed in, so look the
    // line up again after a trade that may remove it.
    static const CargoSeri* Line(const std::vector<CargoSeri>& lines, int id) {
        for (const CargoSeri& line : lines)
            if (line.cargoID == id) return &line;
        return nullptr;
    }
};

TEST_F(MarketModuleTest, ANewPlayerFindsTheLevelOneMerchantsStocked) {
    EXPECT_EQ(Market().GetKeys(), (Ids{1, 2}));
    EXPECT_FALSE(Market().HaveKey(3)) << "unlocked from level 2";
    EXPECT_EQ(Market().GetNextTime(), 3600);
    EXPECT_EQ(Saved("MARKETDATE"), engine::Clock::Now().ToIso());
    EXPECT_EQ(IdsOf(Stock(1).cargoForSale), Ids{11}) << "the only seed of level 1";
    EXPECT_EQ(IdsOf(Stock(1).cargoWanted), Ids{31});
}

// At level 3 the farm merchant's pools are the seeds 11, 12, 13 and the crops 31, 32 with the
// fruit 37: fewer than it asks for on both sides.
TEST_F(MarketModuleTest, LinesFollowTheRowsCountsAndPrices) {
    // First use stocks level 1, where the farm already runs short: 5 sale lines asked, one seed
    // there. The log is cleared afterwards so that just the shortages of level 3 are counted.
    Market();
    Logs().Clear();
    Market().UpdateMarket(3);
    const MarketSeri& farm = Stock(1);
    EXPECT_EQ(IdsOf(farm.cargoForSale), (Ids{11, 12, 13}));
    EXPECT_EQ(IdsOf(farm.cargoWanted), (Ids{31, 32, 37}));
    EXPECT_EQ(CountLogs("超出范围"), 3)
        << "one for each side that ran out: both of the farm's, the fish wanted";

    struct Expect {
        int id;
        bool forSale;
        int count;
        int price;
        bool special;
    };
    // A count falls with the good's own level, not the market's: the base less the reduction times
    // (level - 1). On the wanted side that is 8, 8 - 1 = 7 and 8 - 2 = 6, and the prices are 80 %
    // of 15, 20 and 30.
    const Expect expected[] = {
        {11, true, 10, 8, true},    // 15 at 50 % off is 7.5, rounded away from zero
        {12, true, 2, 8, true},     // level 3: 10 - 4 x 2
        {13, true, 6, 10, true},    // level 2
        {31, false, 8, 12, false},  // 80 % of 15
        {32, false, 7, 16, false}, {37, false, 6, 24, false},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.id);
        const CargoSeri* line = Line(e.forSale ? farm.cargoForSale : farm.cargoWanted, e.id);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->count, e.count);
        EXPECT_EQ(line->price, e.price);
        EXPECT_EQ(line->isHighLowPrice, e.special);
    }

    const MarketSeri& fish = Stock(2);
    ASSERT_EQ(fish.cargoForSale.size(), 1u);
    EXPECT_EQ(fish.cargoForSale[0], CargoSeri(51, 6, 5, false));
    const CargoSeri* high = Line(fish.cargoWanted, 66);
    ASSERT_NE(high, nullptr);
    // The high bid is worked out from the list price, 20 x 1.5 = 30, and not from the usual 80 %
    // bid of 16, which would give 24.
    EXPECT_EQ(*high, CargoSeri(66, 5, 30, true)) << "a high bid of 50 % more on 20";
    EXPECT_EQ(IdsOf(Stock(3).cargoForSale).size(), 2u) << "wood and ore up to level 3";
}

TEST_F(MarketModuleTest, TheWantedPoolsGrowWithTheMarketLevel) {
    Market().UpdateMarket(2);
    EXPECT_EQ(IdsOf(Stock(1).cargoWanted), (Ids{31, 32})) << "no fruit before level 3";
    EXPECT_EQ(IdsOf(Stock(2).cargoWanted), (Ids{61, 66})) << "saltwater fish from level 2";
    Market().UpdateMarket(1);
    EXPECT_EQ(IdsOf(Stock(2).cargoWanted), Ids{61});
    EXPECT_FALSE(Market().HaveKey(3)) << "a refresh at a lower level drops the merchant";
}

TEST_F(MarketModuleTest, ACountCanReachZeroAndIsStillOffered) {
    auto rows = Merchants();
    // Seed 12 is of level 3, so its count becomes 10 - 5 x 2 = 0. The rows have to be replaced
    // before the module is first used.
    rows[0].LevelCountReduce_Sell = 5;
    UseMerchants(rows);
    Market().UpdateMarket(3);
    const CargoSeri* line = Line(Stock(1).cargoForSale, 12);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->count, 0);
}

TEST_F(MarketModuleTest, TheRefreshWaitCountsFromTheLastRefreshEitherWay) {
    Market();
    // 2599.3 seconds are left, and the wait reads 2600, so it does not reach zero early.
    engine::Clock::Advance(1000.7);
    EXPECT_EQ(Market().GetNextTime(), 2600) << "whole seconds";
    // 3600.7 seconds have now passed; the wait stops at 0 and does not go negative.
    engine::Clock::Advance(2600);
    EXPECT_EQ(Market().GetNextTime(), 0);
    const MarketSeri before = Stock(1);
    EXPECT_EQ(Stock(1), before) << "the stock waits for the market to refresh it";

    Market().UpdateMarket(2);
    EXPECT_EQ(Market().GetNextTime(), 3600);
    EXPECT_TRUE(Market().HaveKey(3));
    // The distance from the last refresh counts, whatever its sign: 3000 seconds back leave 3600 -
    // 3000 = 600.
    engine::Clock::Advance(-3000);
    EXPECT_EQ(Market().GetNextTime(), 600) << "a clock set back counts as time passed";
}

TEST_F(MarketModuleTest, AMerchantIsStockedOnceAndOnlyForLevelsItsRowHas) {
    Market();
    const std::string before = Saved("MARKETDIC");
    Market().AddMarket(1, 1);
    EXPECT_TRUE(Logs().Contains("已存在商人ID1"));
    // The per-level lists end at 3, so level 4 is refused with an error before anything is stocked
    // or saved.
    Market().AddMarket(3, 4);
    EXPECT_FALSE(Market().HaveKey(3));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "has no values for market level 4"));
    EXPECT_EQ(Saved("MARKETDIC"), before);
}

TEST_F(MarketModuleTest, ShrinkingALineRemovesItBelowOne) {
    Market().UpdateMarket(3);
    // Seed 12 starts at 2: the first cut leaves 1, the second would leave 0 and takes the line
    // away. A refresh, by contrast, may itself offer a line with count 0.
    Market().ReduceMarketCargo(1, 12, 1, true);
    EXPECT_EQ(Line(Stock(1).cargoForSale, 12)->count, 1);
    Market().ReduceMarketCargo(1, 12, 1, true);
    EXPECT_EQ(Line(Stock(1).cargoForSale, 12), nullptr);
    Market().ReduceMarketCargo(1, 37, 6, false);
    EXPECT_EQ(Line(Stock(1).cargoWanted, 37), nullptr);

    const std::string before = Saved("MARKETDIC");
    Market().ReduceMarketCargo(9, 12, 1, true);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "merchant 9 has no stock"));
    // A negative amount must not grow the line: the count stays 10 and the store is untouched.
    Market().ReduceMarketCargo(1, 11, -3, true);
    EXPECT_EQ(Line(Stock(1).cargoForSale, 11)->count, 10);
    EXPECT_EQ(Saved("MARKETDIC"), before);
}

// Merchant 1 at level 3 sells seed 11 (10 at 8 coins) and wants crop 31 (8 at 12 coins).
TEST_F(MarketModuleTest, ABuyIsRefusedWholeBeyondTheLineOrTheCoins) {
    Market().UpdateMarket(3);
    // One coin short of the whole line, 10 x 8 = 80.
    Items().AddItems(1, 79);
    const std::string items = Saved("ITEMSDIC");
    const std::string market = Saved("MARKETDIC");

    EXPECT_FALSE(Market().BuyCargo(1, 11, 11));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "beyond the line's 10"));
    EXPECT_FALSE(Market().BuyCargo(1, 11, 10)) << "80 coins asked, 79 held";
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "fewer than 80 coins"));
    EXPECT_EQ(Messages(), std::vector<std::string>{Tr("金币不足")});
    EXPECT_FALSE(Market().BuyCargo(1, 31, 1)) << "crop 31 is wanted, not sold";
    EXPECT_FALSE(Market().BuyCargo(1, 11, 0));

    EXPECT_EQ(Saved("ITEMSDIC"), items) << "nothing half saved";
    EXPECT_EQ(Saved("MARKETDIC"), market);
    EXPECT_EQ(RewardWindows(), 0);

    // 9 x 8 = 72 coins, which leaves 7 of the 79 and 1 on the line.
    EXPECT_TRUE(Market().BuyCargo(1, 11, 9));
    EXPECT_EQ(Items().GetItemsCount(1), 7);
    EXPECT_EQ(Items().GetItemsCount(11), 9);
    EXPECT_EQ(Line(Stock(1).cargoForSale, 11)->count, 1);
    EXPECT_EQ(RewardWindows(), 1);
}

TEST_F(MarketModuleTest, ASaleGivesCoinsAndIsCounted) {
    Market().UpdateMarket(3);
    Items().AddItems(31, 5);
    // The line would take 8, so it is the player's 5 that set the limit here.
    EXPECT_FALSE(Market().SellCargo(1, 31, 6)) << "5 held";
    EXPECT_EQ(Messages(), std::vector<std::string>{Tr("物品不足")});
    EXPECT_EQ(Items().GetItemsCount(31), 5);

    // 5 x 12 = 60 coins, and the line falls from 8 to 3. The counter grows by the units sold, 5,
    // not by one for the sale.
    EXPECT_TRUE(Market().SellCargo(1, 31, 5));
    EXPECT_FALSE(Items().IsHaveItems(31));
    EXPECT_EQ(Items().GetItemsCount(1), 60);
    EXPECT_EQ(Line(Stock(1).cargoWanted, 31)->count, 3);
    EXPECT_EQ(KoroGame::DataModule::Instance().GetDataCount(DataType::marketSellCount), 5);
}

TEST_F(MarketModuleTest, TheStockAndTheRefreshMomentReadBackAfterARestart) {
    Market().UpdateMarket(3);
    Market().ReduceMarketCargo(1, 11, 4, true);
    const auto dic = Market().dic;
    // Moves the clock off the refresh moment, so that 3500 after the restart shows the stored
    // moment was read and not set anew.
    engine::Clock::Advance(100);
    Restart();
    EXPECT_TRUE(Market().dic == dic);
    EXPECT_EQ(Market().GetNextTime(), 3500);
    auto stored = engine::nrbf::DecodeBase64<engine::OrderedDict<int, MarketSeri>>(Saved("MARKETDIC"));
    ASSERT_TRUE(stored) << stored.Error();
    EXPECT_TRUE(*stored == dic);
}

TEST_F(MarketModuleTest, AnUnreadableRefreshMomentIsKeptAsideAndCountsAsDue) {
    Market();
    Store().SetString("MARKETDATEu1", "yesterday");
    Restart();
    EXPECT_EQ(Market().GetNextTime(), 0);
    EXPECT_EQ(Store().GetString("MARKETDATEu1.unreadable"), "yesterday");
    EXPECT_EQ(Market().GetKeys(), (Ids{1, 2})) << "the stock stays until the market refreshes it";
}

}  // namespace
