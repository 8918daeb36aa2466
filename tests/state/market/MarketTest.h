#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Box.h"
#include "engine/Random.h"
#include "framework/AccountModule.h"
#include "framework/NoticeTool.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "tables/FrameData.h"
#include "tables/ItemsData.h"
#include "tables/MarketData.h"
#include "tables/RootModule.h"
#include "tables/TableCatalog.h"
#include "tables/TravellingCargoData.h"
#include "tests/tables/TableTestSupport.h"

namespace snout::test {

// The market and the travelling tradesmen on the shipped tables, except for the goods and the
// merchants, which are a small content of their own (written by SetUp, or again by a test
// before it first reads a module), logged in as "u1", with the engine's generator seeded.
//
// Goods (id: kind, level, price):
//   currencies 1 to 4;
//   seeds 11 (1, 15), 12 (3, 15), 13 (2, 20); crops 31 (1, 15), 32 (2, 20); fruit 37 (3, 30);
//   fry 51 (1, 5); freshwater fish 61 (1, 15); saltwater fish 66 (2, 20);
//   wood 101 (1, 8); ore 111 (1, 10).
// Merchants:
//   1 Farm from level 1: 5 sale lines of 10, 4 off a level, always a bargain at 50 % off;
//     9 wanted lines of 8, 1 off a level, never a high bid, bidding 80 % of the price;
//   2 Fish from level 1: 1 sale line of 6, never a bargain; 9 wanted lines of 5, always a high
//     bid of 50 % more;
//   3 WoodOre from level 2: 2 sale lines of 4, 2 wanted lines of 3, plain prices.
// Per-level lists have three levels.
class MarketTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        std::filesystem::copy(
            BuildAssets() / "data", Root() / "data",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        WriteBlob<ItemsData>(Goods());
        WriteBlob<MarketData>(Merchants());
        engine::Random::Seed(7);
        Login();
        Listen();
    }

    // A new start of the game: modules and listeners go, the store stays.
    static void Restart() {
        GameTest::Restart();
        Listen();
    }
    // Other merchants or tradesman lines, before any module reads them.
    void UseMerchants(const std::vector<MarketData>& rows) {
        tables::ResetAllTablesForTests();
        WriteBlob<MarketData>(rows);
    }
    void UseTradesmanLines(const std::vector<SpecialCargoData>& rows) {
        tables::ResetAllTablesForTests();
        WriteBlob<SpecialCargoData>(rows);
    }

    static KoroGame::ItemsModule& Items() { return KoroGame::ItemsModule::Instance(); }
    static std::string Tr(const std::string& text) {
        return KoroGame::LanguageModule::Instance().GetLanguage(text);
    }
    int CountLogs(std::string_view text) {
        int n = 0;
        for (const auto& entry : Logs().Entries())
            if (entry.text.find(text) != std::string::npos) ++n;
        return n;
    }

    // The message-dialog texts and reward windows asked for so far.
    static std::vector<std::string>& Messages() {
        static std::vector<std::string> list;
        return list;
    }
    static int& RewardWindows() {
        static int n = 0;
        return n;
    }

    using Kind = MarketData::MarketEnum;
    static MarketData Merchant(int id, Kind kind, int unlock, int sell, int sellCount, int sellReduce,
                               int lowRate, int lowAdd, int wanted, int wantedCount, int wantedReduce,
                               int defaultPrice, int highRate, int highAdd) {
        MarketData r;
        r.MarketID = id;
        r.MarketType = kind;
        r.UnlockLevel = unlock;
        r.CargoTypeCount_Sell = {sell, sell, sell};
        r.CargoCount_Sell = {sellCount, sellCount, sellCount};
        r.LevelCountReduce_Sell = sellReduce;
        r.LowPriceCargoRate = lowRate;
        r.LowPriceCargoAddition = lowAdd;
        r.CargoTypeCount_Wanted = {wanted, wanted, wanted};
        r.CargoCount_Wanted = {wantedCount, wantedCount, wantedCount};
        r.LevelCountReduce_Wanted = wantedReduce;
        r.DefaultWantedPrice = defaultPrice;
        r.HighPriceCargoRate = highRate;
        r.HighPriceCargoAddition = highAdd;
        return r;
    }
    static std::vector<MarketData> Merchants() {
        return {Merchant(1, Kind::Farm, 1, 5, 10, 4, 100, 50, 9, 8, 1, 80, 0, 50),
                Merchant(2, Kind::Fish, 1, 1, 6, 0, 0, 50, 9, 5, 0, 80, 100, 50),
                Merchant(3, Kind::WoodOre, 2, 2, 4, 0, 0, 0, 2, 3, 0, 100, 0, 0)};
    }
    static SpecialCargoData TradesmanLine(int id, int tradesman, int cargo, int type, int count, int price,
                                          int probability, int highLowRate, int highLowAddition) {
        SpecialCargoData r;
        r.ID = id;
        r.TradesManID = tradesman;
        r.CargoID = cargo;
        r.CargoType = type;
        r.CargoCount = count;
        r.CargoSellPrice = price;
        r.Probability = probability;
        r.HighLowRate = highLowRate;
        r.HighLowAddition = highLowAddition;
        return r;
    }

  private:
    static ItemsData Good(int id, const char* type, int level, int price) {
        ItemsData r;
        r.ItemID = id;
        r.Type = type;
        r.Level = level;
        r.Price = price;
        return r;
    }
    static std::vector<ItemsData> Goods() {
        return {
            Good(1, "resources", 1, 1),       Good(2, "resources", 1, 2), Good(3, "resources", 1, 2),
            Good(4, "resources", 1, 10),      Good(11, "seed", 1, 15),    Good(12, "seed", 3, 15),
            Good(13, "seed", 2, 20),          Good(31, "crop", 1, 15),    Good(32, "crop", 2, 20),
            Good(37, "fruit", 3, 30),         Good(51, "fry", 1, 5),      Good(61, "freshwaterFish", 1, 15),
            Good(66, "saltwaterFish", 2, 20), Good(101, "wood", 1, 8),    Good(111, "ore", 1, 10)};
    }

    static void Listen() {
        Messages().clear();
        RewardWindows() = 0;
        KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::FRAME_ADD, &OnFrameAdd);
    }
    static void OnFrameAdd(NoticeEnum, engine::Args& args) {
        const auto id = engine::Arg<FrameData::FrameEnum>(args, 0);
        if (id == FrameData::FrameEnum::UI_WindowCommon)
            Messages().push_back(engine::Arg<std::string>(args, 1));
        if (id == FrameData::FrameEnum::UI_RewardBag) ++RewardWindows();
    }
};

}  // namespace snout::test
