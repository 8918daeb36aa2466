#pragma once
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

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
// alignment. It is drawn as one block placed by the alignment inside its rectangle; the draw item
// carries the text without tags and its colour runs.
class Text : public Graphic {
  public:
    std::string text;
    int font_size = 32;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool rich_text = true;

    void SetText(std::string value) { text = std::move(value); }
    // The text without tags and its colour runs (with the opacity applied).
    RichText Parsed() const;
    // The size the text needs, from the engine's text metrics.
    Vec2 PreferredSize() const;

    void AppendDraw(DrawList& list, const UiPlacement& placement) const override;
};

}  // namespace engine
