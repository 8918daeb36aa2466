#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine {

// The size an SVG picture declares on its root element: `width` and `height` (plain numbers or
// pixels), else the last two numbers of its `viewBox`. The presenter rasterises pictures at the
// size they are drawn; this size is what a sprite measures before it is drawn.
//
// A text that is no SVG, a size that is missing, not a number, not above 0 or larger than
// kMaxSide on a side, and a file longer than kMaxBytes are refused with the reason, so that a
// broken or hostile picture becomes the placeholder instead of a huge rasterisation.
class SvgHeader {
  public:
    static constexpr float kMaxSide = 4096;
    static constexpr std::size_t kMaxBytes = 2 * 1024 * 1024;

    static std::optional<Vec2> DeclaredSize(std::string_view text, std::string* why = nullptr);
};

}  // namespace engine
