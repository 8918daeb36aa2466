// "ITEMSDIC" against a stream written by a real .NET binary formatter
// (tests/golden/state/items_MakeGolden.cs): ItemsModule saves exactly those bytes after the same
// steps, our encoder writes them from the same dictionary, and our decoder reads them back into
// a stock the module then holds and saves unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/nrbf/Nrbf.h"
#include "framework/AccountModule.h"
#include "state/ItemsModule.h"
#include "tables/RootModule.h"
#include "tests/support/GameTest.h"

namespace {

using KoroGame::ItemsModule;
using ItemDic = engine::OrderedDict<std::int32_t, std::int32_t>;

// The path starts at the source directory, so the working directory of the test run doesn't
// matter. A missing file gives an empty vector rather than an error, which SetUp checks for.
std::vector<std::uint8_t> ReadGolden() {
    // Binary mode keeps the bytes as they are on platforms that translate line ends.
    std::ifstream in(std::filesystem::path(SNOUT_SOURCE_DIR) / "tests/golden/state/items_itemsdic.bin",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes a failed comparison of two long byte vectors readable. If one is a prefix of the other,
// the offset is the length of the shorter: 10 bytes against 12 give "offset 10 of 12".
std::string FirstDifference(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want) {
    std::size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i])
        ++i;
    return "first difference at offset " + std::to_string(i) + " of " + std::to_string(want.size());
}

// The steps of the C# program, on the module.
void RunSteps(ItemsModule& items) {
    items.AddItems(1, 500);
    items.AddItems(100, 3);
    items.AddItems(205, 9990);
    // 9990 + 20 would be 10010, so the cap leaves 9999.
    items.AddItems(205, 20);
    // An amount of 0 still creates an entry, and it must appear in the stream.
    items.AddItems(301, 0);
    // Takes the last 3, which removes 100 and frees the second place in the dictionary.
    items.ReduceItems(100, 3);
    items.AddItems(4, 50);
    items.ReduceItems(1, 120);
    items.AddItems(402, 7);
    // Refused, since only 50 are held; the 50 stay.
    items.ReduceItems(4, 60);
    for (int id = 501; id <= 505; ++id)
        items.AddItems(id, id - 500);
}

// 4 takes the place freed by 100; 402 comes after.
const std::vector<int> kKeys{1, 4, 205, 301, 402, 501, 502, 503, 504, 505};

class ItemsGoldenTest : public snout::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        golden_ = ReadGolden();
        // A fatal failure here makes the test framework skip the test body, so no test compares
        // against an empty stream.
        ASSERT_FALSE(golden_.empty()) << "tests/golden/state/items_itemsdic.bin is missing";
        Login();
    }
    std::vector<std::uint8_t> golden_;
};

// Comparing bytes is stricter than comparing counts: the order of the entries and the layout of
// the stream have to match too.
TEST_F(ItemsGoldenTest, TheModuleSavesTheBytesDotNetWrites) {
    RunSteps(ItemsModule::Instance());
    auto saved = engine::Base64Decode(Store().GetString("ITEMSDICu1"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, golden_) << FirstDifference(*saved, golden_);
}

// Works on the encoder and decoder alone, without the module, which helps to tell a format fault
// from a fault in the stock rules. Item 1 ends at 500 - 120 = 380.
TEST_F(ItemsGoldenTest, TheStreamDecodesAndEncodesBackToTheSameBytes) {
    auto decoded = engine::nrbf::Decode<ItemDic>(golden_);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded->Keys(), kKeys);
    EXPECT_EQ(decoded->At(205), 9999);
    EXPECT_EQ(decoded->At(301), 0);
    EXPECT_EQ(decoded->At(1), 380);
    auto rewritten = engine::nrbf::Encode(*decoded);
    EXPECT_EQ(rewritten, golden_) << FirstDifference(rewritten, golden_);
}

TEST_F(ItemsGoldenTest, TheModuleLoadsTheDotNetStreamAndKeepsItsOrder) {
    // The modules go before the entry is replaced, so the next Instance() has to build its stock
    // from the golden stream.
    KoroFramework::RootModule::DestroyInstance();
    Store().SetString("ITEMSDICu1", engine::Base64Encode(golden_));
    Login();
    ItemsModule& items = ItemsModule::Instance();
    EXPECT_EQ(items.GetItemsCount(402), 7);
    EXPECT_EQ(items.GetItemsCount(4), 50);
    EXPECT_TRUE(items.IsHaveItems(301));
    EXPECT_FALSE(items.IsHaveItems(100));
    // Nothing was changed since the load, so the bytes must come out exactly as they went in.
    items.SaveMessage();
    auto saved = engine::Base64Decode(Store().GetString("ITEMSDICu1"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, golden_) << FirstDifference(*saved, golden_);
}

}  // namespace
