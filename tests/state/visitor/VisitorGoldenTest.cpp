// "VISITORCENTERDIC" against a stream written by a real .NET binary formatter
// (tests/golden/state/visitor_MakeGolden.cs): the nested enum is named
// KoroGame.VisitorCenterModule+VisitorPart, and VisitorCenterModule saves exactly those bytes
// after the same steps and loads them back in their order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/nrbf/Nrbf.h"
#include "state/SlotModule.h"
#include "state/VisitorCenterModule.h"
#include "tests/state/visitor/VisitorTest.h"

namespace {

using KoroGame::VisitorCenterModule;
using Part = VisitorCenterModule::VisitorPart;

// A file that cannot be opened yields no characters, so the result is then an empty vector and not
// an error; SetUp() turns that into a failure.
std::vector<std::uint8_t> ReadGolden() {
    std::ifstream in(
        std::filesystem::path(SNOUT_SOURCE_DIR) / "tests/golden/state/visitor_visitorcenterdic.bin",
        std::ios::binary);
    // Stream buffer iterators hand over every byte, whitespace included; an istream_iterator would
    // skip bytes that look like spaces.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class VisitorGoldenTest : public snout::test::VisitorTest {
  protected:
    void SetUp() override {
        VisitorTest::SetUp();
        golden_ = ReadGolden();
        // Without this stop an empty golden would equal the empty vector SavedBytes() gives for
        // text that does not decode, and the save test could pass on nothing. A fatal failure in
        // SetUp() keeps the test body from running.
        ASSERT_FALSE(golden_.empty()) << "visitor_visitorcenterdic.bin is missing";
    }
    std::vector<std::uint8_t> SavedBytes() {
        // Saved() adds the logged-in user to the key, and text that is not valid Base64 becomes an
        // empty vector, which cannot equal the golden.
        auto bytes = engine::Base64Decode(Saved("VISITORCENTERDIC"));
        return bytes ? *bytes : std::vector<std::uint8_t>{};
    }
    std::vector<std::uint8_t> golden_;
};

TEST_F(VisitorGoldenTest, TheModuleSavesTheBytesDotNetWrites) {
    KoroGame::SlotModule::Instance().AddSlot(1, SlotSeri(1, 1, SlotType::planting));
    VisitorCenterModule::Instance().AddMoney();
    EXPECT_EQ(SavedBytes(), golden_);
}

TEST_F(VisitorGoldenTest, TheModuleLoadsTheDotNetStreamInItsOrder) {
    // The stream goes into the store before this test first asks for the module, under the full
    // key with the "u1" that VisitorTest::SetUp logs in.
    Store().SetString("VISITORCENTERDICu1", engine::Base64Encode(golden_));
    VisitorCenterModule& centre = VisitorCenterModule::Instance();
    EXPECT_EQ(centre.dic.Keys(), (std::vector<Part>{Part::home, Part::farm, Part::fish, Part::zoo,
                                                    Part::lumbering, Part::mining}));
    EXPECT_EQ(centre.GetMoney(Part::farm), 150);
    EXPECT_EQ(centre.GetMoneyNow(), 150);
    // Encoding the loaded dictionary again compares what the checks above leave out: the other
    // values, the type names and the layout of the stream.
    auto rewritten = engine::nrbf::Encode(centre.dic);
    EXPECT_EQ(rewritten, golden_);
}

}  // namespace
