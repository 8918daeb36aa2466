// "ACHIEVEMENTDATADIC" against a stream written by a real .NET binary formatter
// (tests/golden/state/achievements_MakeGolden.cs): AchievementDataModule saves exactly
// those bytes after the same reports, and the module loads the stream and saves it unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Base64.h"
#include "engine/nrbf/Nrbf.h"
#include "state/AchievementDataModule.h"
#include "tests/state/tasks/TasksTest.h"

namespace {

using KoroGame::AchievementDataModule;
using A = AchievementType;

// Opened in binary mode and read through stream buffer iterators, so no byte is translated or
// skipped as white space. A file that cannot be opened gives an empty vector, not an exception.
std::vector<std::uint8_t> ReadGolden() {
    std::ifstream in(
        std::filesystem::path(SNOUT_SOURCE_DIR) / "tests/golden/state/achievements_achievementdatadic.bin",
        std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AchievementsGoldenTest : public snout::test::TasksTest {
  protected:
    // The fatal check keeps the test body from running without the golden bytes. Saved() also
    // gives an empty vector when decoding fails, so two empty results would compare as equal.
    void SetUp() override {
        TasksTest::SetUp();
        golden_ = ReadGolden();
        ASSERT_FALSE(golden_.empty()) << "achievements_achievementdatadic.bin is missing";
    }
    std::vector<std::uint8_t> Saved() {
        auto bytes = engine::Base64Decode(Store().GetString("ACHIEVEMENTDATADICu1"));
        return bytes ? *bytes : std::vector<std::uint8_t>{};
    }
    std::vector<std::uint8_t> golden_;
};

// The stream holds the counters in the order of their first report, so these calls must keep
// theirs. The values end as levelCrop 3 (the later 2 is lower), coinCostCount 100 + 50 = 150 and
// tradeCount 1.
TEST_F(AchievementsGoldenTest, TheCountersSaveTheBytesDotNetWrites) {
    auto& counters = AchievementDataModule::Instance();
    counters.UpdateData(A::levelCrop, 3);
    counters.UpdateData(A::coinCostCount, 100);
    counters.UpdateData(A::levelCrop, 2);
    counters.UpdateData(A::tradeCount, 1);
    counters.UpdateData(A::coinCostCount, 50);
    EXPECT_EQ(Saved(), golden_);
}

TEST_F(AchievementsGoldenTest, TheDotNetStreamLoadsAndSavesBackUnchanged) {
    Store().SetString("ACHIEVEMENTDATADICu1", engine::Base64Encode(golden_));
    Restart();
    auto& counters = AchievementDataModule::Instance();
    EXPECT_EQ(counters.GetKeys(), (std::vector<A>{A::levelCrop, A::coinCostCount, A::tradeCount}));
    EXPECT_EQ(counters.GetDataCount(A::levelCrop), 3);
    EXPECT_EQ(counters.GetDataCount(A::coinCostCount), 150);
    // Forces a new save from the loaded counters; without it the comparison could pass on the very
    // text this test put in the store.
    counters.SaveMessage();
    EXPECT_EQ(Saved(), golden_);
}

}  // namespace
