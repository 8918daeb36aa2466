#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A picture: a sprite asset path drawn with the graphic's tint and opacity.
class Image : public Graphic {
  public:
    std::string sprite;
};

}  // namespace engine
