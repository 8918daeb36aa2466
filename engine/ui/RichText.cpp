/*
 * Splits marked-up text into plain text with colour runs, and measures text. Parse walks from one
 * '<' to the next, keeping a stack of colours and a list of open tags; whatever is not a valid tag
 * goes out as text. The measuring functions share one state per engine, where a presenter's
 * measurer replaces the built-in estimate, which decodes UTF-8 one code point at a time.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cstdint>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"

namespace engine {

namespace {

bool NamedColor(std::string_view name, Color& out) {
    static const std::pair<const char*, Color> kNames[] = {
        {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},   {"blue", {0, 0, 1, 1}},
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},      {"yellow", {1, 0.92f, 0.016f, 1}},
        {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},    {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}},
    };
    for (auto& [n, c] : kNames)
        if (name == n) {
            out = c;
            return true;
        }
    return false;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

struct MetricsState {
    explicit MetricsState(Engine&) {}
    TextMetrics::Measurer measurer;
    std::uint64_t generation = 0;
};

}  // namespace

RichText RichText::Plain(std::string_view text, Color base) {
    RichText out;
    out.plain = std::string(text);
    if (!out.plain.empty()) out.runs.push_back({0, out.plain.size(), base});
    return out;
}

RichText RichText::Parse(std::string_view text, Color base) {
    RichText out;
    // The bottom entry is the base colour and is never popped, so back() is always valid.
    std::vector<Color> stack{base};
    std::vector<char> open;  // 'c' colour, 'b', 'i', 's' size: what each closing tag must match
    auto emit = [&](std::string_view part) {
        if (part.empty()) return;
        std::size_t begin = out.plain.size();
        out.plain.append(part);
        Color c = stack.back();
        // Extends the last run when the colour is the same, so "a<b>b</b>" gives one run of bytes
        // 0 to 2 rather than two.
        if (!out.runs.empty() && out.runs.back().end == begin && out.runs.back().color == c)
            out.runs.back().end = out.plain.size();
        else
            out.runs.push_back({begin, out.plain.size(), c});
    };
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            emit(text.substr(i));
            break;
        }
        emit(text.substr(i, lt - i));
        std::size_t gt = text.find('>', lt);
        // Without a closing '>' no later tag can be complete either, so the whole rest is text.
        if (gt == std::string_view::npos) {
            emit(text.substr(lt));
            break;
        }
        std::string_view tag = text.substr(lt + 1, gt - lt - 1);
        bool taken = false;
        Color c;
        if (StartsWith(tag, "color=")) {
            std::string_view value = tag.substr(6);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            // If neither reads the value, the tag is not taken and stays in the text.
            if (ParseHexColor(value, c) || NamedColor(value, c)) {
                stack.push_back(c);
                open.push_back('c');
                taken = true;
            }
        } else if (tag == "b" || tag == "i") {
            open.push_back(tag[0]);
            taken = true;
        } else if (StartsWith(tag, "size=") && tag.size() > 5 &&
                   std::all_of(tag.begin() + 5, tag.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
            open.push_back('s');
            taken = true;
        } else if (tag == "/color" || tag == "/b" || tag == "/i" || tag == "/size") {
            char want = tag == "/color" ? 'c' : tag == "/size" ? 's' : tag[1];
            // Looks for the nearest matching opener, not just the last tag, so crossed tags such
            // as <b><i></b></i> are all taken out.
            auto it = std::find(open.rbegin(), open.rend(), want);
            if (it != open.rend()) {
                // base() of a reverse iterator points one past its element, hence the step by next
                // before erasing.
                open.erase(std::next(it).base());
                // Colours are pushed together with their 'c' entries, so the innermost colour
                // belongs to the entry just erased.
                if (want == 'c' && stack.size() > 1) stack.pop_back();
                taken = true;
            }
        }
        if (taken)
            i = gt + 1;
        else {
            // Only the '<' goes out and the search resumes right behind it, since a real tag may
            // begin before the '>' found: "a < <b>x</b>" becomes "a < x".
            emit(text.substr(lt, 1));
            i = lt + 1;
        }
    }
    return out;
}

std::size_t TextMetrics::CodePoints(std::string_view utf8) {
    std::size_t n = 0;
    for (unsigned char ch : utf8)
        if ((ch & 0xC0) != 0x80) ++n;
    return n;
}

// `i` must lie inside the text. The length is at least 1, so a loop that adds it always moves on.
// The lead byte gives the high bits and each further byte six more: C3 A9 gives (3 << 6) | 0x29 =
// 0xE9, "é". The length checks keep the reads inside the text; the further bytes are not checked
// for being continuation bytes.
std::uint32_t TextMetrics::DecodeAt(std::string_view text, std::size_t i, std::size_t& length) {
    unsigned char ch = static_cast<unsigned char>(text[i]);
    length = 1;
    if (ch >= 0xF0 && i + 3 < text.size()) {
        length = 4;
        return ((ch & 0x07u) << 18) | ((text[i + 1] & 0x3Fu) << 12) | ((text[i + 2] & 0x3Fu) << 6) |
               (text[i + 3] & 0x3Fu);
    }
    if (ch >= 0xE0 && i + 2 < text.size()) {
        length = 3;
        return ((ch & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
    }
    if (ch >= 0xC0 && i + 1 < text.size()) {
        length = 2;
        return ((ch & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
    }
    return ch;
}

bool TextMetrics::IsWide(std::uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || cp >= 0x20000;
}

// The width is that of the widest line: at size 20, "abc" is 30 wide, and with a second line below
// it the height is 2 * 20 * 1.2 = 48. A newline at the end adds an empty line to the height, an
// empty text has no height at all, and a negative font size counts as 0.
Vec2 TextMetrics::Estimate(std::string_view text, int font_size) {
    float size = static_cast<float>(std::max(font_size, 0));
    float widest = 0, line = 0;
    int lines = text.empty() ? 0 : 1;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = 1;
        std::uint32_t cp = DecodeAt(text, i, len);
        i += len;
        if (cp == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        line += IsWide(cp) ? size : size * 0.5f;
    }
    // The last line has no newline to close it, so it is compared here.
    widest = std::max(widest, line);
    return {widest, lines * size * 1.2f};
}

Vec2 TextMetrics::Measure(std::string_view text, int font_size) {
    auto& state = Engine::Current().Subsystem<MetricsState>();
    if (state.measurer) return state.measurer(text, font_size);
    return Estimate(text, font_size);
}

float TextMetrics::LineHeight(int font_size) {
    // A space is one line in every measurer (and draws nothing).
    return Measure(" ", font_size).y;
}

void TextMetrics::SetMeasurer(Measurer measurer) {
    auto& state = Engine::Current().Subsystem<MetricsState>();
    state.measurer = std::move(measurer);
    // Raised on each call, also when an empty measurer brings the estimate back, since sizes
    // measured before may no longer hold.
    ++state.generation;
}

std::uint64_t TextMetrics::Generation() {
    return Engine::Current().Subsystem<MetricsState>().generation;
}

}  // namespace engine
