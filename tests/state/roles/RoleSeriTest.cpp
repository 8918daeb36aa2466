/*
 * Checks how a pig's starting record comes about: four random offsets that cancel out are laid
 * over the base numbers of the pig's table row. The first two tests run the offset draw alone,
 * once with scripted draws and once with the seeded generator. The record tests then build whole
 * records through the constructors and need the fixture, which logs in on the shipped tables.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Random.h"
#include "state/RoleSeri.h"
#include "tests/state/roles/RolesTest.h"

namespace {

using KoroGame::RoleSeri;
using Offsets = std::vector<std::int32_t>;

// The spread over fixed draws: a draw that would take the running sum 6 or more away from 0
// counts negated, the fourth offset balances the three.
TEST(RoleSpreadTest, ADrawThatWouldLeaveTheBandCountsNegated) {
    // Each case pairs three scripted draws with the four offsets expected. For 5, 3, -4 the sum
    // goes 5, then 2 because 3 is negated, then -2, so the fourth offset is 2.
    struct Case {
        Offsets draws;
        Offsets offsets;
    };
    const Case cases[] = {
        {{5, 3, -4}, {5, -3, -4, 2}},                                // 5 + 3 would reach 8
        {{-5, -1, 5}, {-5, 1, 5, -1}},                               // -6 is as far as 6
        {{5, 5, 5}, {5, -5, 5, -5}},                                 // flips back and forth
        {{0, 0, 0}, {0, 0, 0, 0}},      {{2, 3, 0}, {2, 3, 0, -5}},  // 5 stays inside
        {{-4, -1, -1}, {-4, -1, 1, 4}},
    };
    for (const Case& c : cases) {
        std::size_t next = 0;
        // The lambda hands out the three draws in order. The fourth offset has to be computed from
        // the sum, since a fourth draw would read past the end of the list.
        Offsets got = RoleSeri::GetPropFloatList([&] { return c.draws[next++]; });
        EXPECT_EQ(got, c.offsets) << "draws " << c.draws[0] << " " << c.draws[1] << " " << c.draws[2];
        EXPECT_EQ(RoleSeri::ListAdd(got), 0);
    }
}

TEST(RoleSpreadTest, EveryOffsetLiesInBoundsAndTheyAddUpToZero) {
    engine::Random::Seed(20260314);
    bool sawFive = false;
    bool sawMinusFive = false;
    // With this many rounds both ends of the range turn up, and the fixed seed keeps the run
    // repeatable.
    for (int i = 0; i < 20000; ++i) {
        const Offsets offsets = RoleSeri::GetPropFloatList();
        ASSERT_EQ(offsets.size(), 4u);
        for (std::int32_t o : offsets) {
            ASSERT_GE(o, -5);
            ASSERT_LE(o, 5);
            sawFive = sawFive || o == 5;
            sawMinusFive = sawMinusFive || o == -5;
        }
        ASSERT_EQ(RoleSeri::ListAdd(offsets), 0);
    }
    EXPECT_TRUE(sawFive && sawMinusFive) << "both ends of the draw occur";
}

class RoleRecordTest : public snout::test::RolesTest {};

// Pig 4003: power 18, intelligence 13, diligence 15, luck 13, PP 70, caps 72 68 56 73.
TEST_F(RoleRecordTest, ANewPigHasTheRowsNumbersAndTheSpread) {
    engine::Random::Seed(5);
    const RoleSeri pig(4003);
    EXPECT_EQ(pig.roleID, 4003);
    // The offsets cancel out, so the four attributes add up to the row's 59 whatever was drawn.
    EXPECT_EQ(pig.power + pig.intelligence + pig.diligent + pig.luck, 18 + 13 + 15 + 13);
    const std::vector<int> values{pig.power, pig.intelligence, pig.diligent, pig.luck};
    const std::vector<int> bases{18, 13, 15, 13};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_GE(values[i], bases[i] - 5);
        EXPECT_LE(values[i], bases[i] + 5);
    }
    EXPECT_EQ(pig.pp, 70);
    EXPECT_EQ(pig.pp_Max, 70);
    EXPECT_EQ((std::vector{pig.power_Max, pig.intelligence_Max, pig.diligent_Max, pig.luck_Max}),
              (std::vector{72, 68, 56, 73}));
    EXPECT_EQ((std::vector{pig.power_Extra, pig.intelligence_Extra, pig.diligent_Extra, pig.luck_Extra,
                           pig.goodwill, pig.weaponID, pig.shieldID, pig.ringID, pig.woringPlaceID}),
              std::vector<int>(9, 0));
    EXPECT_EQ(pig.state, RoleState::idle);
}

TEST_F(RoleRecordTest, ARecordWithGivenAttributesKeepsThem) {
    // Attributes passed in skip the spread, while PP and the caps still come from the row.
    const RoleSeri pig(4003, 20, 12, 16, 11);
    EXPECT_EQ((std::vector{pig.power, pig.intelligence, pig.diligent, pig.luck}),
              (std::vector{20, 12, 16, 11}));
    EXPECT_EQ(pig.pp, 70);
    EXPECT_EQ(pig.luck_Max, 73);
}

TEST_F(RoleRecordTest, AnIdWithoutARowGivesAnEmptyRecordAndALog) {
    // The record keeps the id it was asked for, its numbers stay 0 and the error log names the id.
    const RoleSeri pig(4999);
    EXPECT_EQ(pig.roleID, 4999);
    EXPECT_EQ(pig.power + pig.intelligence + pig.diligent + pig.luck + pig.pp, 0);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "4999"));
}

}  // namespace
