/*
 * Converts between degrees, radians, vectors and rotations about z, and steps one angle toward
 * another.
 */
#include "framework/AngleTools.h"

#include <algorithm>
#include <cmath>

namespace KoroFramework {

float AngleTools::AngleToRadian(float angle) {
    return angle / 180.0f * 3.1415927f;
}

Quaternion AngleTools::AngleToRotation(float angle) {
    float half = AngleToRadian(angle) * 0.5f;
    return {0, 0, std::sin(half), std::cos(half)};
}

float AngleTools::GetAngle(engine::Vec2 v) {
    // The angle between v and (1, 0); the product of their lengths is v's length.
    float denominator = std::sqrt(v.SqrLength());
    if (denominator < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN.
    float cosine = std::clamp(v.x / denominator, -1.0f, 1.0f);
    float angle = std::acos(cosine) * 57.29578f;
    return v.y < 0 ? 360 - angle : angle;
}

bool AngleTools::IsLeft(float angle) {
    float a = std::fmod(angle + 360, 360.0f);
    return a > 90 && a < 270;
}

float AngleTools::CalculateNewAngle(float a, float tara, float d) {
    float target = tara;
    // One side is moved up by 360 so that the plain difference is the shorter way. From 350 to 10
    // the target becomes 370: a step of 5 gives 355, a step of 30 stops at 370 and returns 10.
    if (tara - a > 180)
        a += 360;
    else if (tara - a < -180)
        target = tara + 360;
    float result;
    if (a > target)
        result = std::max(a - d, target);
    else if (a < target)
        result = std::min(a + d, target);
    else
        result = tara;
    return std::fmod(result, 360.0f);
}

}  // namespace KoroFramework
