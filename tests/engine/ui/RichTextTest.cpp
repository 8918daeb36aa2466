/*
 * Runs a table of tagged strings through the parser and compares the plain text and its colour
 * runs, then checks the size estimate for unrendered text. Recognised tags vanish from the plain
 * text, and malformed or unknown ones stay in it as ordinary characters. Runs are byte ranges into
 * the plain text, not into the tagged input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/RichText.h"

using engine::Color;
using engine::RichText;

namespace {

struct Expected {
    std::string text;
    Color color;
};

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct Case {
    const char* name;
    const char* input;
    std::vector<Expected> runs;
};

const Color kBase{0.2f, 0.2f, 0.2f, 1};
const Color kRed{1, 0, 0, 1};

class RichTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextTest, SplitsIntoColourRuns) {
    const Case& c = GetParam();
    RichText parsed = RichText::Parse(c.input, kBase);
    // Joining the expected runs gives the expected plain text, so a case also states that its runs
    // cover the text without gaps.
    std::string plain;
    for (auto& e : c.runs)
        plain += e.text;
    EXPECT_EQ(parsed.plain, plain);
    // Stops the test on a mismatch, since the loop below indexes both lists by the same position.
    ASSERT_EQ(parsed.runs.size(), c.runs.size());
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
        EXPECT_EQ(parsed.plain.substr(parsed.runs[i].begin, parsed.runs[i].end - parsed.runs[i].begin),
                  c.runs[i].text);
        // The tolerance is below one step of an 8-bit channel (1/255, about 0.0039), so a channel
        // off by one fails.
        EXPECT_NEAR(parsed.runs[i].color.r, c.runs[i].color.r, 0.003) << i;
        EXPECT_NEAR(parsed.runs[i].color.g, c.runs[i].color.g, 0.003) << i;
        EXPECT_NEAR(parsed.runs[i].color.b, c.runs[i].color.b, 0.003) << i;
        EXPECT_NEAR(parsed.runs[i].color.a, c.runs[i].color.a, 0.003) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextTest,
    ::testing::Values(
        Case{"Plain", "100金币", {{"100金币", kBase}}}, Case{"Empty", "", {}},
        Case{"ShortForm",
             "需要<color=#ff0000>100</color>木材",
             {{"需要", kBase}, {"100", kRed}, {"木材", kBase}}},
        Case{"WithAlpha", "<color=#00ff0080>ok</color>", {{"ok", {0, 1, 0, 128 / 255.0f}}}},
        Case{"Nested",
             "<color=#ff0000ff>a<color=#0000ff>b</color>c</color>d",
             {{"a", kRed}, {"b", {0, 0, 1, 1}}, {"c", kRed}, {"d", kBase}}},
        Case{
            "NamedAndStyleTags", "<b><color=red>x</color></b><size=20>y</size>", {{"x", kRed}, {"y", kBase}}},
        Case{"UnclosedRunsToTheEnd", "a<color=#ff0000>bc", {{"a", kBase}, {"bc", kRed}}},
        Case{"BadColourStaysAsText", "<color=#ff00>x</color>", {{"<color=#ff00>x</color>", kBase}}},
        Case{"StrayCloseAndLessThan", "1 < 2 </color>", {{"1 < 2 </color>", kBase}}},
        Case{"UnknownTagStays", "<u>x</u>", {{"<u>x</u>", kBase}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A Latin glyph counts as half the font size, a wide one as the full size, and a line as 1.2 times
// it. The second line at size 10 is widest with 3 x 10 = 30, and two lines of 12 give 24. Empty
// text has no height at all, not that of one line.
TEST(TextMetricsTest, EstimateCountsWideGlyphsAsWholeSquaresAndLines) {
    EXPECT_EQ(engine::TextMetrics::Estimate("abcd", 20), (engine::Vec2{40, 24}));
    EXPECT_EQ(engine::TextMetrics::Estimate("猪猪", 20), (engine::Vec2{40, 24}));
    EXPECT_EQ(engine::TextMetrics::Estimate("ab\n猪猪猪", 10), (engine::Vec2{30, 24}));
    EXPECT_EQ(engine::TextMetrics::Estimate("", 10), (engine::Vec2{0, 0}));
    EXPECT_EQ(engine::TextMetrics::CodePoints("猪a"), 2u);
}

}  // namespace
