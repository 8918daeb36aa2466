// "ALLTECHNOLOGYDIC" against a stream written by a real .NET binary formatter
// (tests/golden/state/tech_MakeGolden.cs): AllTechnologyModule saves exactly those bytes after
// the same steps, our decoder reads them and our encoder writes them back unchanged, and a
// module started over that stream has the multipliers it records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/nrbf/Nrbf.h"
#include "state/AllTechnologyModule.h"
#include "tests/state/tech/TechTest.h"

namespace {

using KoroGame::AllTechnologyModule;
using EffectDic = engine::OrderedDict<int, TechnologySeri>;

std::vector<std::uint8_t> ReadGolden() {
    std::ifstream in(std::filesystem::path(SNOUT_SOURCE_DIR) / "tests/golden/state/tech_alltechnologydic.bin",
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string FirstDifference(const std::vector<std::uint8_t>& got, const std::vector<std::uint8_t>& want) {
    std::size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i])
        ++i;
    return "first difference at offset " + std::to_string(i) + " of " + std::to_string(want.size());
}

// The steps of the C# program, on the module.
void RunSteps(AllTechnologyModule& m) {
    m.AddTechnology(101, 0.1f);
    m.AddTechnology(2, 0.1f);
    m.AddTechnology(105, 1.0f);
    m.AddTechnology(101, 0.2f);
    m.AddTechnology(12, 0.05f);
    m.AddTechnology(105, 1.0f);
    m.AddTechnology(106, 0.5f);
}

const std::vector<int> kKeys{101, 2, 105, 12, 106};

class TechGoldenTest : public snout::test::TechTest {
  protected:
    void SetUp() override {
        TechTest::SetUp();
        golden_ = ReadGolden();
        ASSERT_FALSE(golden_.empty()) << "tests/golden/state/tech_alltechnologydic.bin is missing";
    }
    std::vector<std::uint8_t> golden_;
};

TEST_F(TechGoldenTest, TheModuleSavesTheBytesDotNetWrites) {
    RunSteps(AllTechnologyModule::Instance());
    auto saved = engine::Base64Decode(Saved("ALLTECHNOLOGYDIC"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, golden_) << FirstDifference(*saved, golden_);
}

TEST_F(TechGoldenTest, TheStreamDecodesAndEncodesBackToTheSameBytes) {
    auto decoded = engine::nrbf::Decode<EffectDic>(golden_);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded->Keys(), kKeys);
    EXPECT_EQ(decoded->At(101), TechnologySeri(2, 0.1f + 0.2f));
    EXPECT_EQ(decoded->At(105), TechnologySeri(2, 2.0f));
    EXPECT_EQ(decoded->At(12), TechnologySeri(1, 0.05f));
    auto rewritten = engine::nrbf::Encode(*decoded);
    EXPECT_EQ(rewritten, golden_) << FirstDifference(rewritten, golden_);
}

TEST_F(TechGoldenTest, AModuleStartedOverTheStreamHasItsMultipliers) {
    Restart();
    Store().SetString("ALLTECHNOLOGYDICu1", engine::Base64Encode(golden_));
    AllTechnologyModule& m = AllTechnologyModule::Instance();
    EXPECT_EQ(m.GetKeys(), kKeys);
    EXPECT_FLOAT_EQ(m.attack, 1.3f);
    EXPECT_FLOAT_EQ(m.time_Farm, 0.9f);
    EXPECT_FLOAT_EQ(m.wood_Lumbering, 0.05f);
    EXPECT_EQ(m.attackCount, 2);
    EXPECT_EQ(m.adventureRoleCount, 0);
    EXPECT_EQ(m.GetTechnologyLevel(101), 2);

    // Saved again unchanged, it is the same stream.
    m.SaveMessage();
    auto saved = engine::Base64Decode(Saved("ALLTECHNOLOGYDIC"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, golden_) << FirstDifference(*saved, golden_);
}

}  // namespace
