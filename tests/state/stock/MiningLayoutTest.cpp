// "MININGLAYOUTDIC": the mining lands' rocks, read back equal (entry order included) by a new
// start of the game, and against a stream written by a real .NET binary formatter
// (tests/golden/state/stock_MakeGolden.cs).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/nrbf/Nrbf.h"
#include "state/MiningLayoutModule.h"
#include "tests/state/stock/StockTest.h"

namespace {

using KoroGame::MiningLayoutModule;
using snout::test::Ids;
using Rocks = std::vector<MiningLayout>;
using LayoutDic = engine::OrderedDict<std::int32_t, Rocks>;

// The path starts at the source directory, so the working directory of the test run does not
// matter. A file that cannot be opened gives an empty vector, which the caller checks for.
std::vector<std::uint8_t> ReadGolden() {
    std::ifstream in(std::filesystem::path(SNOUT_SOURCE_DIR) / "tests/golden/state/stock_mininglayoutdic.bin",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a flat list as pairs of numbers, one pair to a rock: {0, 1, 1, 2} makes the rocks (0, 1)
// and (1, 2).
Rocks Layout(std::initializer_list<int> pairs) {
    Rocks rocks;
    // The list must have an even length. With an odd one the last step would read past its end and
    // never meet the end iterator.
    for (auto it = pairs.begin(); it != pairs.end(); it += 2)
        rocks.emplace_back(*it, *(it + 1));
    return rocks;
}

class MiningLayoutTest : public snout::test::StockTest {
  protected:
    static MiningLayoutModule& Mining() { return MiningLayoutModule::Instance(); }
    // The steps of the C# program: three lands laid out, land 2 restored and land 4 laid out
    // into its place, land 1 laid out anew.
    static void LayOut() {
        Mining().ChangeMiningLand(1, Layout({0, 2, 1, 0, 2, 1, 0, 3, 1, 1, 2, 0}));
        Mining().ChangeMiningLand(2, Layout({0, 1, 1, 1, 2, 2, 0, 0, 1, 2, 2, 3}));
        Mining().ChangeMiningLand(3, Layout({0, 0, 1, 0, 2, 0}));
        // The removal has to come before land 4 is added: it frees the middle place, which gives
        // the order 1, 4, 3.
        Mining().DeleteMiningLand(2);
        Mining().ChangeMiningLand(4, Layout({2, 1, 1, 3, 0, 0, 2, 2, 1, 0, 0, 1}));
        // Land 1 exists already, so its rocks are replaced and it stays first. The saved
        // dictionary also carries a version that counts changes, so the number of steps matters
        // for equal bytes, not only the final layout.
        Mining().ChangeMiningLand(1, Layout({1, 1, 0, 2, 2, 3, 1, 0, 0, 0, 2, 2}));
    }
};

TEST_F(MiningLayoutTest, ALayoutIsReadBackEqualInItsOrderAfterARestart) {
    LayOut();
    const LayoutDic before = Mining().dic;
    EXPECT_EQ(Mining().GetKeys(), (Ids{1, 4, 3})) << "land 4 takes the place of the removed land 2";
    Restart();
    EXPECT_TRUE(Mining().dic == before);
    EXPECT_EQ(Mining().GetKeys(), (Ids{1, 4, 3}));
    EXPECT_EQ(Mining().GetMiningLand(3), Layout({0, 0, 1, 0, 2, 0}));
    EXPECT_FALSE(Mining().HaveKey(2));
    EXPECT_EQ(Mining().GetMiningLand(2), std::nullopt);
}

TEST_F(MiningLayoutTest, RemovingALayoutIsNotSavedByItself) {
    Mining().ChangeMiningLand(5, Layout({0, 1, 1, 2}));
    // The removal happens in memory only. The store still has the layout from the line before, and
    // the restart loads it again.
    Mining().DeleteMiningLand(5);
    EXPECT_FALSE(Mining().HaveKey(5));
    Restart();
    EXPECT_TRUE(Mining().HaveKey(5)) << "the land lays out its new rocks at once, which saves";
}

TEST_F(MiningLayoutTest, ALayoutWithANegativeIndexIsRefused) {
    Mining().ChangeMiningLand(5, Layout({0, 1}));
    const std::string before = Saved("MININGLAYOUTDIC");
    // The second rock, at index 1, has the -1. The layout is refused as a whole, so its good first
    // rock is not taken over either.
    Mining().ChangeMiningLand(5, Layout({0, 1, -1, 2}));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "refused the layout of land 5, rock 1"));
    EXPECT_EQ(Mining().GetMiningLand(5), Layout({0, 1}));
    EXPECT_EQ(Saved("MININGLAYOUTDIC"), before);
}

TEST_F(MiningLayoutTest, TheModuleSavesTheBytesOfTheDotNetStreamAndLoadsThem) {
    const std::vector<std::uint8_t> golden = ReadGolden();
    ASSERT_FALSE(golden.empty()) << "tests/golden/state/stock_mininglayoutdic.bin is missing";
    auto decoded = engine::nrbf::Decode<LayoutDic>(golden);
    ASSERT_TRUE(decoded) << decoded.Error();
    // Decoding and encoding again must give the same bytes before the module is involved, so a
    // mismatch here points to the format code and one further down to the module.
    EXPECT_EQ(engine::nrbf::Encode(*decoded), golden);

    LayOut();
    EXPECT_TRUE(*decoded == Mining().dic);
    // The store holds text, so the Base64 layer is taken off before the bytes are compared.
    auto saved = engine::Base64Decode(Saved("MININGLAYOUTDIC"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, golden);

    // The .NET stream in the store is what a new start of the game loads.
    Store().SetString("MININGLAYOUTDICu1", engine::Base64Encode(golden));
    // Drops the layouts in memory, so the reads below come from the stream just written to the
    // store.
    Restart();
    EXPECT_EQ(Mining().GetKeys(), (Ids{1, 4, 3}));
    EXPECT_EQ(Mining().GetMiningLand(4), Layout({2, 1, 1, 3, 0, 0, 2, 2, 1, 0, 0, 1}));
}

}  // namespace
