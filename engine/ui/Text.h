#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A text element: its content (with <color=#rrggbbaa> tags) and font size.
class Text : public Graphic {
  public:
    std::string text;
    int font_size = 32;
};

}  // namespace engine
