#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// A text with its markup taken out: the plain text and its colour runs. Colour tags are
// <color=#rrggbbaa>, <color=#rrggbb> or <color=name> (red, green, blue, white, black, yellow,
// cyan, magenta, grey, gray, orange) closed by </color>, and may nest; <b>, <i> and <size=n>
// with their closing tags are taken out as well. Anything else, an unknown colour included, stays
// in the text as written, and so does a closing tag without its opening one.
struct RichText {
    struct Run {
        std::size_t begin = 0, end = 0;  // byte range in `plain`
        Color color;
    };
    std::string plain;
    // Consecutive runs covering the whole plain text; text outside colour tags has the base colour.
    std::vector<Run> runs;

    static RichText Parse(std::string_view text, Color base);
    // The text without tags, the base colour throughout.
    static RichText Plain(std::string_view text, Color base);
};

// Estimated and measured sizes of texts. Without a measurer (headless) a glyph is half the font
// size wide, a wide glyph (CJK, full-width forms) the whole font size, and a line 1.2 font sizes
// high; a presenter with real fonts sets its own measurer. One per engine.
class TextMetrics {
  public:
    using Measurer = std::function<Vec2(std::string_view plain_text, int font_size)>;
    static Vec2 Measure(std::string_view plain_text, int font_size);
    static Vec2 Estimate(std::string_view plain_text, int font_size);
    static void SetMeasurer(Measurer measurer);
    // Counts the measurer changes, so that kept layouts know when to measure again.
    static std::uint64_t Generation();
    // Code points of a UTF-8 text (an invalid byte counts as one).
    static std::size_t CodePoints(std::string_view utf8);
    // The code point starting at byte `at` and its length in bytes (a byte that starts no
    // complete sequence is one code point of its own value).
    static std::uint32_t DecodeAt(std::string_view utf8, std::size_t at, std::size_t& length);
    // Whether a code point is a wide glyph: CJK, Hangul, full-width forms.
    static bool IsWide(std::uint32_t code_point);
    // The height of one line of text.
    static float LineHeight(int font_size);
};

}  // namespace engine
