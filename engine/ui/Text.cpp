/*
 * Measures a text element and turns it into a draw item. Sizing and drawing both strip the tags
 * first and break the plain text through one cached layout, so they agree on the lines when the
 * width is the same. Drawing then goes over to a whole pixel size, places the block and its lines
 * by the alignment, and passes the lines on as byte ranges of the plain text. The cache is written
 * from const methods, so calls on one element must not run at the same time.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Screen.h"

namespace engine {

RichText Text::Parsed() const {
    RichText parsed = rich_text ? RichText::Parse(text, color) : RichText::Plain(text, color);
    for (auto& run : parsed.runs)
        run.color.a *= Opacity();
    return parsed;
}

// Without a RectTransform the width is 0, which Lines takes as no wrapping.
float Text::RectWidth() const {
    const RectTransform* rect = gameObject().GetComponent<RectTransform>();
    return rect ? rect->Size().x : 0;
}

// The reference points into the cache, and a call with other arguments replaces its contents, so
// use the lines before asking again.
const std::vector<TextLine>& Text::Lines(const std::string& plain, float width) const {
    // Every unwrapped case shares the key 0, so resizing the rectangle with wrap off does not
    // break the text again.
    if (!wrap || width <= 0) width = 0;
    std::uint64_t generation = TextMetrics::Generation();
    if (!layout_.valid || layout_.plain != plain || layout_.font_size != font_size ||
        layout_.width != width || layout_.generation != generation) {
        layout_.lines = TextWrap::Lines(plain, font_size, width);
        layout_.plain = plain;
        layout_.font_size = font_size;
        layout_.width = width;
        layout_.generation = generation;
        layout_.valid = true;
    }
    return layout_.lines;
}

Vec2 Text::PreferredSize(float width) const {
    RichText parsed = rich_text ? RichText::Parse(text, color) : RichText::Plain(text, color);
    if (parsed.plain.empty()) return {};
    float widest = 0;
    // Measured past the cache, so the wrapped layout is not thrown out by this unwrapped pass.
    for (const TextLine& line : TextWrap::Lines(parsed.plain, font_size, 0))
        widest = std::max(widest, line.width);
    std::size_t lines = Lines(parsed.plain, width).size();
    return {widest, static_cast<float>(lines) * TextMetrics::LineHeight(font_size)};
}

Vec2 Text::PreferredSize() const {
    return PreferredSize(RectWidth());
}

void Text::AppendDraw(DrawList& list, const UiPlacement& placement) const {
    RichText parsed = Parsed();
    if (parsed.plain.empty()) return;
    DrawItem item = MakeItem(DrawItem::Kind::Text, placement);
    // Canvas units to screen pixels to draw-list pixels.
    float scale = placement.canvas_scale * DrawList::kVirtualHeight / Screen::Height();
    // Rounds to the nearest pixel: 32 at a scale of 0.7 is 22.4, so 22.
    int pixels = static_cast<int>(font_size * scale + 0.5f);
    // Lines break in the rectangle's own units, as PreferredSize breaks them, and are placed by
    // their widths at the drawn size.
    const std::vector<TextLine>& lines = Lines(parsed.plain, RectWidth());
    std::vector<float> widths;
    float widest = 0;
    for (const TextLine& line : lines) {
        float w = pixels == font_size
                      ? line.width
                      : TextMetrics::Measure(
                            std::string_view(parsed.plain).substr(line.begin, line.end - line.begin), pixels)
                            .x;
        widths.push_back(w);
        widest = std::max(widest, w);
    }
    float line_height = TextMetrics::LineHeight(pixels);
    Vec2 block{widest, line_height * static_cast<float>(lines.size())};
    // Place the block of lines inside the rectangle by the alignment (the item's box is the
    // block), and each line inside the block.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // MiddleRight is 5, so column 2 and row 1: a room of 100 by 40 adds 100 to x and 20 to y. A
    // block larger than the rectangle makes the room negative, and centred text then sticks out
    // equally on both sides.
    Vec2 room = item.size - block;
    item.position.x += room.x * (column * 0.5f);
    item.position.y += room.y * (row * 0.5f);
    item.size = block;
    for (std::size_t k = 0; k < lines.size(); ++k)
        item.lines.push_back({lines[k].begin,
                              lines[k].end,
                              {(widest - widths[k]) * (column * 0.5f), line_height * static_cast<float>(k)}});
    // Moved only after the last measuring, which reads it. The lines hold offsets, not views, so
    // they stay valid.
    item.text = std::move(parsed.plain);
    item.font_size = pixels;
    for (auto& run : parsed.runs)
        item.runs.push_back({run.begin, run.end, run.color});
    list.items.push_back(std::move(item));
}

}  // namespace engine
