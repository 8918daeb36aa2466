/*
 * Checks the seeded integer draw and the float range of RandomTools. The integer tests rebuild
 * each expected value from the clock ticks and the running draw count, so the clock has to be set
 * before the first draw. The range test covers equal, one-wide and inverted bounds.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/DotNetRandom.h"
#include "engine/Error.h"
#include "engine/Random.h"
#include "framework/RandomTools.h"
#include "tests/support/EngineTest.h"

namespace {

using KoroFramework::RandomTools;

class RandomToolsTest : public snout::test::EngineTest {};

TEST_F(RandomToolsTest, TheSeedMixesTheDrawCountIntoTheClockTicks) {
    // 2026-03-14 10:00:00 is 639090792000000000 ticks; .NET gives these seeds for draws 0 and 1.
    EXPECT_EQ(RandomTools::SeedFor(639090792000000000, 0), 2097058224);
    EXPECT_EQ(RandomTools::SeedFor(639090792000000000, 1), 2097058225);
    // The sum wraps in 32 bits, and the low half is or-ed in after it.
    EXPECT_EQ(RandomTools::SeedFor(std::int64_t{1} << 32, -1), 0);
    EXPECT_EQ(RandomTools::SeedFor(0x00000002'80000000, 0), static_cast<std::int32_t>(0x80000002u));
}

TEST_F(RandomToolsTest, EachDrawUsesANewGeneratorSeededFromTheClockAndTheNextCount) {
    engine::Clock::Set(*engine::DateTime::FromCivil(2026, 3, 14, 10, 0, 0));
    ASSERT_EQ(engine::Clock::Now().ticks, 639090792000000000);
    for (int draw = 0; draw < 3; ++draw) {
        // Read before the draw, because GetRandomInt moves the count on by one.
        int index = RandomTools::RandomIndex();
        int expected = engine::DotNetRandom(RandomTools::SeedFor(639090792000000000, index)).Next(0, 100);
        EXPECT_EQ(RandomTools::GetRandomInt(0, 100), expected) << "draw " << index;
        EXPECT_EQ(RandomTools::RandomIndex(), index + 1);
    }
    // As .NET draws it from the seed of draw 0.
    EXPECT_EQ(engine::DotNetRandom(2097058224).Next(0, 100), 27);
}

TEST_F(RandomToolsTest, RangesAtTheEdges) {
    EXPECT_EQ(RandomTools::GetRandomInt(4, 4), 4);
    // The upper bound is exclusive, so 4 is the one possible result.
    EXPECT_EQ(RandomTools::GetRandomInt(4, 5), 4);
    EXPECT_THROW(RandomTools::GetRandomInt(5, 4), engine::Error);
    engine::Random::Seed(11);
    for (int i = 0; i < 50; ++i) {
        float value = RandomTools::Range(-1.5f, 2.5f);
        EXPECT_GE(value, -1.5f);
        EXPECT_LE(value, 2.5f);
    }
    EXPECT_EQ(RandomTools::Range(3, 3), 3);
}

}  // namespace
