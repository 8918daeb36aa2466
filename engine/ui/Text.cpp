#include "engine/ui/Text.h"

#include "engine/ui/Screen.h"

namespace engine {

RichText Text::Parsed() const {
    RichText parsed = rich_text ? RichText::Parse(text, color) : RichText::Plain(text, color);
    for (auto& run : parsed.runs)
        run.color.a *= Opacity();
    return parsed;
}

Vec2 Text::PreferredSize() const {
    RichText parsed = rich_text ? RichText::Parse(text, color) : RichText::Plain(text, color);
    return TextMetrics::Measure(parsed.plain, font_size);
}

void Text::AppendDraw(DrawList& list, const UiPlacement& placement) const {
    RichText parsed = Parsed();
    if (parsed.plain.empty()) return;
    DrawItem item = MakeItem(DrawItem::Kind::Text, placement);
    // Canvas units to screen pixels to draw-list pixels.
    float scale = placement.canvas_scale * DrawList::kVirtualHeight / Screen::Height();
    int pixels = static_cast<int>(font_size * scale + 0.5f);
    Vec2 block = TextMetrics::Measure(parsed.plain, pixels);
    // Place the text block inside the rectangle by the alignment (the item's box is the block).
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    Vec2 room = item.size - block;
    item.position.x += room.x * (column * 0.5f);
    item.position.y += room.y * (row * 0.5f);
    item.size = block;
    item.text = std::move(parsed.plain);
    item.font_size = pixels;
    for (auto& run : parsed.runs)
        item.runs.push_back({run.begin, run.end, run.color});
    list.items.push_back(std::move(item));
}

}  // namespace engine
