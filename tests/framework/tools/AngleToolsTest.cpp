/*
 * Checks the angle helpers with tables of cases: stepping toward a target, telling left from
 * right, and turning vectors and degrees into angles, radians and rotations. Angles are in
 * degrees, and the cases crowd around the wrap at 0 and 360, where mistakes are likeliest.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/AngleTools.h"

namespace {

using KoroFramework::AngleTools;

TEST(AngleToolsTest, CalculateNewAngleTurnsTheShorterWayByAtMostTheStep) {
    struct Case {
        float a, tara, d, expected;
    };
    // From 10 to 350 the shorter way is 20 down, so a step of 5 gives 5. From 355 to 10 it is 15
    // up, less than the step of 20, so the result is the target 10 and not 375.
    const Case cases[] = {
        {10, 350, 5, 5},     // across 0 downwards
        {350, 10, 5, 355},   // across 0 upwards, before reaching 360
        {355, 10, 20, 10},   // across 0 upwards, landing on the target
        {0, 90, 200, 90},    // a step beyond the target stops at it
        {40, 40, 5, 40},     // already there
        {90, 40, 10, 80},    // plain step down
        {-10, -20, 5, -15},  // negative results keep their sign
        {0, 360, 5, 0},      // the same direction written two ways
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AngleTools::CalculateNewAngle(c.a, c.tara, c.d), c.expected)
            << c.a << " toward " << c.tara << " by " << c.d;
}

TEST(AngleToolsTest, IsLeftIsTheOpenHalfBetween90And270) {
    struct Case {
        float angle;
        bool left;
    };
    // Both edges are excluded. Other turns are folded first: 540 counts as 180, -90 as 270.
    const Case cases[] = {{180, true}, {90, false}, {270, false}, {-180, true}, {91, true},
                          {269, true}, {0, false},  {540, true},  {-90, false}};
    for (const Case& c : cases)
        EXPECT_EQ(AngleTools::IsLeft(c.angle), c.left) << c.angle;
}

TEST(AngleToolsTest, GetAngleCountsCounterClockwiseFromTheXAxis) {
    struct Case {
        engine::Vec2 v;
        float expected;
    };
    const Case cases[] = {{{0, -1}, 270}, {{0, 0}, 0},    {{1, 0}, 0},    {{0, 1}, 90},
                          {{-1, 0}, 180}, {{1, -1}, 315}, {{-3, 3}, 135}, {{1e-20f, 0}, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(AngleTools::GetAngle(c.v), c.expected, 1e-3) << c.v.x << ", " << c.v.y;
}

TEST(AngleToolsTest, RadiansAndRotations) {
    EXPECT_FLOAT_EQ(AngleTools::AngleToRadian(180), 3.1415927f);
    EXPECT_FLOAT_EQ(AngleTools::AngleToRadian(-90), -1.5707964f);
    KoroFramework::Quaternion q = AngleTools::AngleToRotation(90);
    EXPECT_FLOAT_EQ(q.x, 0);
    EXPECT_FLOAT_EQ(q.y, 0);
    // A turn about z by 90 degrees holds the sine and cosine of half the angle, 45 degrees, in z
    // and w.
    EXPECT_FLOAT_EQ(q.z, std::sqrt(0.5f));
    EXPECT_FLOAT_EQ(q.w, std::sqrt(0.5f));
    EXPECT_EQ(AngleTools::AngleToRotation(0), KoroFramework::Quaternion{});
}

}  // namespace
