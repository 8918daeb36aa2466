/*
 * Splits a text at its newlines, then fills the lines of each paragraph greedily: it scans for the
 * furthest allowed break that fits and, when there is none, cuts by characters. Positions are byte
 * offsets into the whole text, while the scan steps by the length of each decoded character. Lines
 * are appended in reading order to one vector that the caller receives.
 */
#include "engine/ui/TextWrap.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/RichText.h"

namespace engine {

namespace {

// Closing punctuation that never starts a line, opening punctuation that never ends one.
bool NoLineStart(std::uint32_t cp) {
    static constexpr std::uint32_t kClosing[] = {
        0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF01, 0xFF1F, 0xFF1A, 0xFF1B, 0xFF09, 0x300D, 0x300F, 0x3011,
        0x300B, 0x3009, 0x30FC, 0x2026, ',',    '.',    '!',    '?',    ':',    ';',    ')'};
    return std::find(std::begin(kClosing), std::end(kClosing), cp) != std::end(kClosing);
}

bool NoLineEnd(std::uint32_t cp) {
    static constexpr std::uint32_t kOpening[] = {0xFF08, 0x300C, 0x300E, 0x3010, 0x300A, 0x3008, '('};
    return std::find(std::begin(kOpening), std::end(kOpening), cp) != std::end(kOpening);
}

// The text is the whole plain text, not one paragraph; Break gets a byte range of it, so the
// offsets it writes need no shifting. It borrows the text and the output, so it must not outlive
// the call that made it.
struct Paragraph {
    std::string_view text;
    int font_size;
    float max_width;
    std::vector<TextLine>& out;

    float Width(std::size_t begin, std::size_t end) const {
        return end > begin ? TextMetrics::Measure(text.substr(begin, end - begin), font_size).x : 0;
    }
    std::size_t TrimSpaces(std::size_t begin, std::size_t end) const {
        while (end > begin && text[end - 1] == ' ')
            --end;
        return end;
    }
    // Whether a line may break before the character at `at`, which follows `before`.
    static bool Opportunity(std::uint32_t before, std::uint32_t at) {
        // The space tests come first. A run of spaces can only be broken after its last one, and
        // after a space even closing punctuation may start a line.
        if (at == ' ') return false;
        if (before == ' ') return true;
        if (NoLineStart(at) || NoLineEnd(before)) return false;
        return TextMetrics::IsWide(before) || TextMetrics::IsWide(at);
    }

    void Break(std::size_t begin, std::size_t end) {
        if (max_width <= 0) {
            out.push_back({begin, end, Width(begin, end)});
            return;
        }
        std::size_t start = begin;
        while (true) {
            // The furthest break opportunity whose line still fits.
            std::size_t fit = start;
            float fit_width = 0;
            bool whole = false;
            std::uint32_t before = 0;
            for (std::size_t i = start; i <= end;) {
                std::size_t length = 1;
                std::uint32_t cp = i < end ? TextMetrics::DecodeAt(text, i, length) : 0;
                // A break after leading spaces only would leave an empty line.
                if (i == end || (i > start && Opportunity(before, cp) && TrimSpaces(start, i) > start)) {
                    // Spaces at the break do not count, so a word fits even when the space after
                    // it would not.
                    float w = Width(start, TrimSpaces(start, i));
                    if (w > max_width) break;
                    fit = i;
                    // The last line keeps its trailing spaces, so its width includes them and can
                    // pass max_width.
                    fit_width = i == end ? Width(start, end) : w;
                    whole = i == end;
                    if (whole) break;
                }
                before = cp;
                i += length;
            }
            if (whole) {
                out.push_back({start, end, fit_width});
                return;
            }
            // With 10 units a character and a width of 55, "aa bb cc" can break at 3 (20 wide) and
            // 6 (50), while the end needs 80. The line is bytes 0 to 5 and the next starts at 6,
            // past the space.
            if (fit > start) {
                out.push_back({start, TrimSpaces(start, fit), fit_width});
                start = fit;
                continue;
            }
            // A piece wider than the line alone: as many characters as fit, at least one.
            std::size_t cut = start, length = 1;
            // The first character is taken unmeasured, so a width narrower than one character
            // still moves forward instead of looping for ever.
            TextMetrics::DecodeAt(text, cut, length);
            cut += length;
            while (cut < end) {
                TextMetrics::DecodeAt(text, cut, length);
                if (Width(start, cut + length) > max_width) break;
                cut += length;
            }
            out.push_back({start, cut, Width(start, cut)});
            start = cut;
            while (start < end && text[start] == ' ')
                ++start;
            // When only spaces followed the cut, no empty line is added for them.
            if (start >= end) return;
        }
    }
};

}  // namespace

// There is at least one line, even for an empty text, and a final '\n' adds an empty one: "a\n"
// gives the ranges 0 to 1 and 2 to 2.
std::vector<TextLine> TextWrap::Lines(std::string_view plain, int font_size, float max_width) {
    std::vector<TextLine> lines;
    Paragraph paragraph{plain, font_size, max_width, lines};
    std::size_t begin = 0;
    while (true) {
        std::size_t end = plain.find('\n', begin);
        paragraph.Break(begin, end == std::string_view::npos ? plain.size() : end);
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return lines;
}

}  // namespace engine
