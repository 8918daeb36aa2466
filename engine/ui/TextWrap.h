#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// One line of a laid-out text: its byte range in the plain text (without the '\n' that ends it
// or the spaces at a break) and its width by the engine's text metrics.
struct TextLine {
    std::size_t begin = 0, end = 0;
    float width = 0;
};

// Breaks a plain text into lines: at every '\n' and, with a width above 0, where the next piece
// would pass the width. A line breaks after spaces (which are left out at the break), between
// any two characters of CJK text (not before closing punctuation nor after opening punctuation),
// and inside a word that alone is wider than the width (at least one character a line). Widths
// come from TextMetrics, so every presenter breaks where its metrics say.
class TextWrap {
  public:
    static std::vector<TextLine> Lines(std::string_view plain, int font_size, float max_width);
};

}  // namespace engine
