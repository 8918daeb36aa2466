#pragma once
#include "engine/Math.h"

namespace KoroFramework {

// A rotation as a unit quaternion (x, y, z, w).
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quaternion&) const = default;
};

// Angles in degrees.
class AngleTools {
  public:
    static float AngleToRadian(float angle);
    // The rotation by `angle` degrees about the z axis.
    static Quaternion AngleToRotation(float angle);
    // The angle from the x axis to `v`, from 0 up to 360 (counter-clockwise); 0 for a zero
    // vector.
    static float GetAngle(engine::Vec2 v);
    // Whether the angle points to the left half: strictly between 90 and 270 once brought into
    // [0, 360) from above -360.
    static bool IsLeft(float angle);
    // `a` turned toward `tara` by at most `d` degrees the shorter way round, as a remainder of
    // 360 (which keeps the sign of a negative result).
    static float CalculateNewAngle(float a, float tara, float d);
};

}  // namespace KoroFramework
