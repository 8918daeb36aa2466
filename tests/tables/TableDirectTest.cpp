// The table blobs of the build read straight from the stream give what the document path gives,
// also when damaged. Every table's blob is checked in the slices of TableDirectBlobs<n>Test.cpp.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "tests/tables/TableDirectCheck.h"

namespace snout::test::table_direct {
namespace {

// Cuts and random damage to blobs of a few row shapes (texts, lists of texts, protected values
// and their lists, nested enumerations).
TEST(TableDirectTest, DamagedBlobsReadTheSame) {
    std::mt19937 rng(5081);
    auto damage = [&](auto check, std::vector<std::uint8_t> bytes) {
        for (std::size_t n = 0; n < bytes.size(); n += 1 + bytes.size() / 300)
            EXPECT_FALSE(check(std::span<const std::uint8_t>(bytes.data(), n))) << "cut at " << n;
        for (int i = 0; i < 300; ++i) {
            auto copy = bytes;
            int edits = 1 + static_cast<int>(rng() % 3);
            for (int e = 0; e < edits; ++e)
                copy[rng() % copy.size()] = static_cast<std::uint8_t>(rng() % 3 == 0 ? 0xFF : rng());
            check(copy);
        }
    };
    damage(&SameBothWays<BuildingData>, Blob(BuildingData::kClassName));
    damage(&SameBothWays<FrameData>, Blob(FrameData::kClassName));
    damage(&SameBothWays<LanguageData>, Blob(LanguageData::kClassName));
}

}  // namespace
}  // namespace snout::test::table_direct
