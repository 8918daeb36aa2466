#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextWrap.h"

namespace engine {

// Where a text sits in its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A text element: its content (with <color=#rrggbbaa> tags when rich_text is on), font size and
// alignment. With wrap on its lines break to fit its rectangle's width (TextWrap), otherwise only
// at '\n'. The block of lines is placed vertically by the alignment inside the rectangle, each
// line horizontally; the draw item carries the text without tags, its colour runs and its lines.
class Text : public Graphic {
  public:
    std::string text;
    int font_size = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool rich_text = true;
    bool wrap = true;

    void SetText(std::string value) { text = std::move(value); }
    // The text without tags and its colour runs (with the opacity applied).
    RichText Parsed() const;
    // The size the text needs, from the engine's text metrics: the width of its widest line
    // broken only at '\n', and the height of its lines broken to `width` (with wrap on and a
    // width above 0). Without a width: at its rectangle's width.
    Vec2 PreferredSize(float width) const;
    Vec2 PreferredSize() const;
    // The lines of a plain text of this element broken to `width` in its own units (kept until
    // the text, the size, the width or the metrics change).
    const std::vector<TextLine>& Lines(const std::string& plain, float width) const;

    void AppendDraw(DrawList& list, const UiPlacement& placement) const override;

  private:
    struct Layout {
        std::string plain;
        int font_size = 0;
        float width = 0;
        std::uint64_t generation = 0;
        bool valid = false;
        std::vector<TextLine> lines;
    };
    mutable Layout layout_;
    float RectWidth() const;
};

}  // namespace engine
