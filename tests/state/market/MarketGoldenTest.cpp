// "MARKETDIC" and "KINGDIC" against streams written by a real .NET binary formatter
// (tests/golden/state/market_MakeGolden.cs): our encoder writes the same bytes from the same
// dictionaries, our decoder reads them back, and the modules hold and save them unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/nrbf/Nrbf.h"
#include "state/KingModule.h"
#include "state/MarketModule.h"
#include "tests/state/pay/PayTest.h"

namespace {

using KoroGame::KingModule;
using KoroGame::MarketModule;
using MarketDic = engine::OrderedDict<int, MarketSeri>;
using KingDic = engine::OrderedDict<int, KingSeri>;
using Bytes = std::vector<std::uint8_t>;

// Opened as binary so that no byte is translated as a line ending. A file that cannot be opened
// gives an empty vector, which the tests assert against before comparing.
Bytes ReadGolden(const char* name) {
    std::ifstream in(std::filesystem::path(SNOUT_SOURCE_DIR) / "tests/golden/state" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The steps of the C# program.
MarketDic Market() {
    MarketDic dic;
    dic.Add(1, MarketSeri({{11, 10, 8, true}, {13, 6, 10, true}},
                          {{31, 8, 12, false}, {32, 7, 16, false}, {37, 6, 24, false}}));
    dic.Add(2, MarketSeri({{51, 6, 5, false}}, {{61, 5, 23, true}}));
    dic.At(1).cargoForSale[0].count -= 4;
    dic.Remove(2);
    dic.Add(3, MarketSeri({{101, 4, 8, false}, {111, 4, 10, false}}, {}));
    return dic;
}

class MarketGoldenTest : public snout::test::PayTest {};

TEST_F(MarketGoldenTest, TheMarketStreamIsTheOneDotNetWrites) {
    const Bytes golden = ReadGolden("market_marketdic.bin");
    ASSERT_FALSE(golden.empty()) << "tests/golden/state/market_marketdic.bin is missing";
    EXPECT_EQ(engine::nrbf::Encode(Market()), golden);
    auto decoded = engine::nrbf::Decode<MarketDic>(golden);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_TRUE(*decoded == Market());
    EXPECT_EQ((*decoded).Keys(), (std::vector<int>{1, 3})) << "merchant 3 in the place of 2";

    // Stored before the first use of MarketModule, which takes its dictionary from this text when
    // it starts. The "u1" on the key is the player logged in.
    Store().SetString("MARKETDICu1", engine::Base64Encode(golden));
    MarketModule& market = MarketModule::Instance();
    EXPECT_TRUE(market.dic == *decoded);
    market.ReduceMarketCargo(3, 999, 1, false);  // no such line: saved unchanged
    auto saved = engine::Base64Decode(Saved("MARKETDIC"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, golden);
}

TEST_F(MarketGoldenTest, TheKingsAreSavedAsDotNetWritesThem) {
    const Bytes golden = ReadGolden("market_kingdic.bin");
    ASSERT_FALSE(golden.empty()) << "tests/golden/state/market_kingdic.bin is missing";
    KingModule& kings = KingModule::Instance();
    // 14002 goes in first because the dictionary keeps insertion order and the bytes follow it.
    kings.AddKing(14002);
    kings.AddKing(14001);
    // Two rounds bring 14001 to goodwill 2 with letters 0 and 1, while 14002 stays as it was when
    // met.
    for (int stage = 0; stage < 2; ++stage) {
        kings.GetGift(14001, stage);
        kings.PromoteGoodwill(14001);
    }
    auto saved = engine::Base64Decode(Saved("KINGDIC"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, golden);

    auto decoded = engine::nrbf::Decode<KingDic>(golden);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded->At(14001), KingSeri(2, {0, 1}));
    // Decoding and encoding again must lose nothing, down to the byte.
    EXPECT_EQ(engine::nrbf::Encode(*decoded), golden);
}

}  // namespace
