#pragma once
#include <string_view>

#include "engine/Math.h"

namespace KoroFramework {

// Colours from texts.
class ColorTools {
  public:
    // The colour of a hexadecimal text AARRGGBB (no prefix): each byte divided by 255. Fewer
    // digits fill from the right, so "00FF00" is green with alpha 0. Anything but one to eight
    // hexadecimal digits throws engine::Error naming the text.
    static engine::Color ToColor(std::string_view colorName);
};

}  // namespace KoroFramework
