/*
 * Wraps text to its rectangle and checks the resulting lines, colours, alignment and fitted sizes
 * through the draw list, without rendering. MakeText places a text on a shared canvas, Drawn
 * collects the UI's draw items and picks the one for that text, and LineTexts cuts its lines out
 * as strings. A draw item keeps the whole text, and its lines and colour runs are separate byte
 * ranges into it. That is why wrapping can't shift the colours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/DrawList.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawing.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::DrawItem;
using engine::DrawList;
using engine::TextAnchor;
using engine::Vec2;

namespace {

// Headless metrics at font size 20: a Latin glyph is 10 wide, a CJK glyph 20, a line 24 high.
class TextWrapTest : public snout::test::UiTest {
  protected:
    engine::Text& MakeText(const std::string& content, float width, float height = 200) {
        // The canvas is made on first use and then shared by all texts of a test. The running
        // number gives each text a path of its own, which Drawn needs to tell them apart.
        if (!canvas_) canvas_ = MakeCanvas("UI");
        auto o = MakeRect("Text" + std::to_string(++made_), canvas_.Get(), {0, 0}, {width, height});
        auto& text = o->AddComponent<engine::Text>();
        text.text = content;
        text.font_size = 20;
        return text;
    }
    static DrawItem Drawn(const engine::Text& text) {
        DrawList list;
        engine::UiDrawing::Append(list);
        // The list holds the items of every text made so far, so the match goes by object path. If
        // none matches, the test is marked as failed and an empty item is returned, which lets the
        // caller carry on.
        for (auto& item : list.items)
            if (item.object_path == text.gameObject().Path()) return item;
        ADD_FAILURE() << "no draw item for " << text.gameObject().Path();
        return {};
    }
    static std::vector<std::string> LineTexts(const DrawItem& item) {
        std::vector<std::string> out;
        for (auto& line : item.lines)
            out.push_back(item.text.substr(line.begin, line.end - line.begin));
        return out;
    }

  private:
    engine::Ref<engine::GameObject> canvas_;
    int made_ = 0;
};

TEST_F(TextWrapTest, LinesBreakToTheRectangleWidth) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    // A line may fill the width exactly: "the pig" is 70 wide and fits in 70. At 100, adding
    // "eats" would need 120, so the break comes before it. In the punctuation case four characters
    // fill the 80 exactly, but the full stop would then start a line, so the last character moves
    // down with it.
    const Case cases[] = {
        {"words at spaces", "the pig eats corn", 100, true, {"the pig", "eats corn"}},
        {"spaces at a break are left out", "pig   pen", 40, true, {"pig", "pen"}},
        {"a word wider than the line", "a snoutfieldfarmer", 60, true, {"a", "snoutf", "ieldfa", "rmer"}},
        {"Chinese between any characters", "小猪的农场很大", 60, true, {"小猪的", "农场很", "大"}},
        {"closing punctuation stays with its character", "小猪农场。", 80, true, {"小猪农", "场。"}},
        {"Latin beside Chinese", "pig小猪", 40, true, {"pig", "小猪"}},
        {"explicit breaks kept", "pig\n\npig pen", 1000, true, {"pig", "", "pig pen"}},
        {"explicit break and width together", "pig pen\nbarn door", 80, true, {"pig pen", "barn", "door"}},
        {"a glyph wider than the line still takes one", "猪猪", 10, true, {"猪", "猪"}},
        {"wrap off breaks only at newlines",
         "the pig eats corn\nok",
         100,
         false,
         {"the pig eats corn", "ok"}},
        {"a text that fits stays whole", "the pig", 70, true, {"the pig"}},
    };
    for (const Case& c : cases) {
        engine::Text& text = MakeText(c.text, c.width);
        text.wrap = c.wrap;
        DrawItem item = Drawn(text);
        // Breaking must not insert newlines or drop the spaces left out at a break: the lines skip
        // over them and the text itself is unchanged.
        EXPECT_EQ(item.text, c.text) << c.name << ": the item keeps the whole text";
        EXPECT_EQ(LineTexts(item), c.lines) << c.name;
        ASSERT_EQ(item.lines.size(), c.lines.size()) << c.name;
        for (std::size_t k = 0; k < item.lines.size(); ++k)
            EXPECT_FLOAT_EQ(item.lines[k].offset.y, 24.0f * k) << c.name << " line " << k;
        EXPECT_FLOAT_EQ(item.size.y, 24.0f * c.lines.size()) << c.name;
        // Measuring and drawing have to agree on the number of lines, or a layout would reserve
        // the wrong height.
        EXPECT_FLOAT_EQ(text.PreferredSize().y, 24.0f * c.lines.size()) << c.name << ": preferred height";
    }
}

TEST_F(TextWrapTest, AColourRunKeepsItsCharactersAcrossABreak) {
    // At 50 wide, "red pig" (70) has to break inside the coloured run, and "walks" fits exactly.
    engine::Text& text = MakeText("<color=#ff0000ff>red pig</color> walks", 50);
    text.color = {0, 0, 0, 1};
    DrawItem item = Drawn(text);
    ASSERT_EQ(LineTexts(item), (std::vector<std::string>{"red", "pig", "walks"}));
    // The colour of each character of each line, by the item's runs.
    auto colour_at = [&](std::size_t byte) {
        // Looks up the run that holds the byte; a byte outside every run takes the item's own
        // colour.
        for (auto& run : item.runs)
            if (byte >= run.begin && byte < run.end) return run.color;
        return item.color;
    };
    const engine::Color red{1, 0, 0, 1}, black{0, 0, 0, 1};
    for (std::size_t k = 0; k < 3; ++k)
        for (std::size_t b = item.lines[k].begin; b < item.lines[k].end; ++b)
            EXPECT_EQ(colour_at(b), k < 2 ? red : black) << "line " << k << " byte " << b;
}

// Two steps are checked apart: the block is placed in the rectangle, then each line within the
// block. For MiddleCenter the block is at ((100 - 90) / 2, (100 - 48) / 2) = (5, 26) and the
// shorter line at (90 - 70) / 2 = 10.
TEST_F(TextWrapTest, EachLineIsAlignedAndTheBlockSitsByTheVerticalAlignment) {
    struct Case {
        TextAnchor alignment;
        Vec2 block;                 // the block's upper left in the rectangle
        std::vector<float> line_x;  // each line's x in the block
    };
    // "the pig" is 70 wide, "eats corn" 90: a block of 90 x 48 in a box of 100 x 100.
    const Case cases[] = {
        {TextAnchor::UpperLeft, {0, 0}, {0, 0}},
        {TextAnchor::MiddleCenter, {5, 26}, {10, 0}},
        {TextAnchor::LowerRight, {10, 52}, {20, 0}},
    };
    Vec2 top_left;
    for (const Case& c : cases) {
        engine::Text& text = MakeText("the pig eats corn", 100, 100);
        text.alignment = c.alignment;
        DrawItem item = Drawn(text);
        // The upper-left case must stay first in the table, because the later cases measure their
        // offset from the position it records. Their y offsets are positive, as y grows downward
        // in draw items.
        if (c.alignment == TextAnchor::UpperLeft) top_left = item.position;  // every box lies there
        EXPECT_TRUE(engine::ApproxEqual(item.position - top_left, c.block)) << static_cast<int>(c.alignment);
        EXPECT_TRUE(engine::ApproxEqual(item.size, {90, 48}));
        ASSERT_EQ(item.lines.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k)
            EXPECT_FLOAT_EQ(item.lines[k].offset.x, c.line_x[k])
                << static_cast<int>(c.alignment) << " line " << k;
    }
}

TEST_F(TextWrapTest, AFitterSizedInHeightGrowsToTheWrappedLines) {
    // The box starts 10 high, too low for even one line, so the height after fitting can't be left
    // over from the set-up.
    engine::Text& text = MakeText("the pig eats corn in barn", 100, 10);
    auto& fitter = text.gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter.vertical_fit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter.Fit();
    auto& rect = *text.gameObject().GetComponent<engine::RectTransform>();
    EXPECT_TRUE(engine::ApproxEqual(rect.Size(), {100, 72})) << "three lines at the set width";
    // Sized on both axes the text is as wide as its longest line and keeps it whole.
    fitter.horizontal_fit = engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter.Fit();
    // With the width fitted too, the old width of 100 no longer limits the lines: 25 glyphs of 10
    // make one line of 250.
    EXPECT_TRUE(engine::ApproxEqual(rect.Size(), {250, 24}));
    // A width of 0 means no limit, so this measures the unwrapped text.
    EXPECT_TRUE(engine::ApproxEqual(text.PreferredSize(0), {250, 24}));
}

}  // namespace
