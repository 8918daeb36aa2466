#pragma once
#include <string>

namespace KoroFramework {

// Text and number helpers of the game's panels.
class NumberTools {
  public:
    NumberTools() = delete;

    // "hh:mm:ss" of a number of seconds; hours are not wrapped at 24 (90000 is "25:00:00").
    static std::string TimeFormat(int seconds);
    // The text in yellow rich text: "<color=#ffff00ff>" + s + "</color>".
    static std::string ToHighLightString(const std::string& s);
    // Rounds to the nearest whole number, halves away from zero (2.5 is 3, -2.5 is -3). Values
    // beyond the int range give its nearest end; NaN gives 0.
    static int ToIntMidpointRounding(float num);
    // A roll of 1 to 100 against the per-cent chance: true when the roll is at most `percent`
    // (0 and below never, 100 and above always).
    static bool RandomSucess_100(int percent);
};

}  // namespace KoroFramework
