/*
 * Pins the random generator to the sequences of .NET Framework for a set of seeds, for whole
 * numbers, ranges and fractions, and then its behaviour on long runs and at the edges of its
 * ranges. Comparisons are exact, since one differing draw would shift everything after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/DotNetRandom.h"
#include "engine/Error.h"

namespace {

using engine::DotNetRandom;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// What `new System.Random(seed)` gives on .NET Framework for the same calls.
struct SeedCase {
    // The absolute value of int.MinValue does not fit in 32 bits; its expected values are those of
    // int.MaxValue.
    std::int32_t seed;
    std::vector<std::int32_t> next;         // Next() five times
    // Each is a draw scaled to the width of the range. For seed 0, 1559595546 / 2147483647 is
    // 0.726, times 10 is 7.26, cut to 7, and -5 + 7 is 2.
    std::vector<std::int32_t> small_range;  // Next(-5, 5) five times, from a fresh generator
    // This range is wider than an int, so each value takes two draws: the first gives the size,
    // and the second makes it negative when even. Seed 0 draws 1559595546 and then the even
    // 1755192844, giving -1559595548; the third value comes from the fifth draw.
    std::vector<std::int32_t> full_range;   // Next(int.MinValue, int.MaxValue) three times
    double first_double;
};

// Seeds 0 and 42 are the common ones; int.MaxValue and int.MinValue drive the seed table's
// arithmetic through its 32-bit wrap-around, and negative seeds count as their absolute value.
const std::vector<SeedCase> kSeeds = {
    {0,
     {1559595546, 1755192844, 1649316166, 1198642031, 442452829},
     {2, 3, 2, 0, -3},
     {-1559595548, 1649316165, 442452828},
     0.72624326996795985},
    {1,
     {534011718, 237820880, 1002897798, 1657007234, 1412011072},
     {-3, -4, -1, 2, 1},
     {-534011720, -1002897800, 1412011071},
     0.24866858415709278},
    {42,
     {1434747710, 302596119, 269548474, 1122627734, 361709742},
     {1, -4, -4, 0, -4},
     {1434747709, -269548476, -361709744},
     0.66810646591154232},
    {-42,
     {1434747710, 302596119, 269548474, 1122627734, 361709742},
     {1, -4, -4, 0, -4},
     {1434747709, -269548476, -361709744},
     0.66810646591154232},
    {123456789,
     {1091672793, 381850644, 1335622286, 865414785, 1968738143},
     {0, -4, 1, -1, 4},
     {-1091672795, 1335622285, 1968738142},
     0.50834975834393392},
    {kMax,
     {1559595546, 1755192844, 1649316172, 1198642031, 442452829},
     {2, 3, 2, 0, -3},
     {-1559595548, 1649316171, 442452828},
     0.72624326996795985},
    {kMin,
     {1559595546, 1755192844, 1649316172, 1198642031, 442452829},
     {2, 3, 2, 0, -3},
     {-1559595548, 1649316171, 442452828},
     0.72624326996795985},
    {1985680249,
     {1480097161, 976656473, 1605369034, 236992014, 780480884},
     {1, -1, 2, -4, -2},
     {1480097160, -1605369036, -780480886},
     0.68922394965273515},
};

TEST(DotNetRandomTest, EachSeedGivesTheSequenceOfDotNet) {
    for (const SeedCase& c : kSeeds) {
        SCOPED_TRACE(c.seed);
        // Every kind of call gets its own generator, because each draw moves the state on.
        DotNetRandom plain(c.seed);
        for (std::int32_t expected : c.next)
            EXPECT_EQ(plain.Next(), expected);
        DotNetRandom small(c.seed);
        for (std::int32_t expected : c.small_range)
            EXPECT_EQ(small.Next(-5, 5), expected);
        DotNetRandom full(c.seed);
        for (std::int32_t expected : c.full_range)
            EXPECT_EQ(full.Next(kMin, kMax), expected);
        DotNetRandom fraction(c.seed);
        EXPECT_EQ(fraction.NextDouble(), c.first_double) << "bit for bit";
    }
}

TEST(DotNetRandomTest, TheTableWrapsAroundAfterFiftyFiveDraws) {
    DotNetRandom random(7);
    // 1000 draws go round the 55 entries 18 times, so the next value depends on entries rewritten
    // many times over.
    for (int i = 0; i < 1000; ++i)
        random.Next();
    EXPECT_EQ(random.Next(), 387084667);
}

TEST(DotNetRandomTest, EmptyRangesAndBadBounds) {
    DotNetRandom random(3);
    // An empty range returns its lower bound and is no error; bounds in the wrong order and a
    // negative maximum are.
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_THROW(random.Next(6, 5), engine::Error);
    EXPECT_THROW(random.Next(-1), engine::Error);
}

}  // namespace
