/*
 * Checks the seeded random generator on its own and through the engine's static one. A seed has to
 * give a repeatable sequence, ranges have to respect their ends even at the limits of their type,
 * and results have to spread evenly. Fixed seeds make the statistical checks repeatable, so their
 * tolerances cannot fail by chance from run to run.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Random.h"

namespace {

using engine::Rng;

// Takes the generator by reference, so every call moves it on by count draws and a second call
// continues the sequence.
std::vector<int> Draws(Rng& rng, int count, int min, int max) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(rng.Range(min, max));
    return out;
}

TEST(Random, OneSeedGivesOneSequence) {
    Rng a(12345), b(12345), c(12346);
    auto first = Draws(a, 50, 0, 1000);
    EXPECT_EQ(first, Draws(b, 50, 0, 1000));
    EXPECT_NE(first, Draws(c, 50, 0, 1000));
    // By now a is 50 draws along; seeding again must rewind it to the start.
    a.Seed(12345);
    EXPECT_EQ(Draws(a, 50, 0, 1000), first);
    EXPECT_EQ(a.SeedValue(), 12345u);
    // The upper 32 bits of a seed count too.
    Rng high(12345 + (1ull << 40));
    EXPECT_NE(Draws(high, 50, 0, 1000), first);
}

// Pinned so that a seed from the settings replays the same game on every build.
TEST(Random, TheSequenceOfASeedStaysTheSame) {
    Rng rng(42);
    EXPECT_EQ(Draws(rng, 10, 0, 100), (std::vector<int>{82, 46, 36, 75, 58, 71, 52, 99, 10, 77}));
}

TEST(Random, IntegerRangeExcludesTheTop) {
    Rng rng(7);
    // An empty or reversed range yields its first argument: (5, 5) gives 5 and (9, 3) gives 9.
    EXPECT_EQ(rng.Range(5, 5), 5);
    EXPECT_EQ(rng.Range(9, 3), 9);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(rng.Range(-4, -3), -4);
    // The width of this range is 2^32 - 1, which does not fit in an int.
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    bool sawNegative = false, sawPositive = false;
    for (int i = 0; i < 1000; ++i) {
        int v = rng.Range(kMin, kMax);
        EXPECT_LT(v, kMax);
        sawNegative |= v < 0;
        sawPositive |= v > 0;
    }
    EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, IntegerRangeIsEven) {
    Rng rng(2024);
    std::array<int, 10> counts{};
    for (int i = 0; i < 100000; ++i)
        ++counts[static_cast<std::size_t>(rng.Range(0, 10))];
    // 100000 draws over 10 values average 10000 each, with a standard deviation near 95, so 500 is
    // a wide margin.
    for (int c : counts)
        EXPECT_NEAR(c, 10000, 500);
    // A one-in-a-hundred roll, as the per-cent checks use it: 1 to 100.
    int ones = 0;
    for (int i = 0; i < 100000; ++i) {
        int r = rng.Range(1, 101);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 100);
        ones += r <= 1;
    }
    EXPECT_NEAR(ones, 1000, 150);
}

TEST(Random, FloatRangeStaysBetweenItsEnds) {
    Rng rng(99);
    EXPECT_EQ(rng.Range(3.0f, 3.0f), 3.0f);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float v = rng.Range(-2.0f, 6.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 6.0f);
        float r = rng.Range(5.0f, 2.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 5.0f);
        float u = rng.Value01();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        sum += u;
        // The distance between these ends exceeds the largest float, so computing max - min in
        // float would give infinity.
        float wide = rng.Range(-std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
        ASSERT_TRUE(std::isfinite(wide));
    }
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
}

TEST(Random, TheEngineGeneratorFollowsItsSeed) {
    engine::Random::Seed(77);
    std::vector<int> draws;
    for (int i = 0; i < 20; ++i)
        draws.push_back(engine::Random::Range(0, 1000));
    Rng same(77);
    EXPECT_EQ(draws, Draws(same, 20, 0, 1000));
    EXPECT_EQ(engine::Random::SeedValue(), 77u);

    // Two seeds taken back to back must differ, and the generator must report the later one.
    std::uint64_t first = engine::Random::SeedFromClock();
    std::uint64_t second = engine::Random::SeedFromClock();
    EXPECT_NE(first, second);
    EXPECT_EQ(engine::Random::SeedValue(), second);
}

}  // namespace
