/*
 * Turns seconds into clock text, wraps text in a colour tag, rounds floats into the int range and
 * rolls per-cent chances, with no state of its own.
 */
#include "framework/NumberTools.h"

#include <cmath>
#include <limits>

#include "engine/NumberText.h"
#include "engine/Random.h"

namespace KoroFramework {

std::string NumberTools::TimeFormat(int seconds) {
    // 3661 gives 1, 61 / 60 = 1 and 1: "01:01:01".
    return engine::NumberText::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60,
                                      seconds % 60);
}

std::string NumberTools::ToHighLightString(const std::string& s) {
    return "<color=#ffff00ff>" + s + "</color>";
}

int NumberTools::ToIntMidpointRounding(float num) {
    const double rounded = engine::RoundHalfAwayFromZero(static_cast<double>(num));
    // NaN must go first: both range tests are false for it, and casting it to int is undefined.
    if (std::isnan(rounded)) return 0;
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

bool NumberTools::RandomSucess_100(int percent) {
    return engine::Random::Range(1, 101) <= percent;
}

}  // namespace KoroFramework
