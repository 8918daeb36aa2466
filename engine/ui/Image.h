#pragma once
#include <optional>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// A picture: a sprite asset path drawn with the graphic's tint and opacity over its rectangle
// ("sprites/<sprite>.svg" or ".png"; the presenter draws a placeholder where none exists). An image
// without a sprite draws a plain rectangle of its colour.
class Image : public Graphic {
  public:
    std::string sprite;
    // Keeps the sprite's aspect inside the rectangle.
    bool preserve_aspect = false;

    void SetSprite(std::string path) { sprite = std::move(path); }
    // The pixel size of the sprite's PNG; nothing when it has no file.
    std::optional<Vec2> NativeSize() const;
    // Sizes the rectangle to the sprite's pixel size; false (nothing changed) without a file.
    bool SetNativeSize();

    void AppendDraw(DrawList& list, const UiPlacement& placement) const override;
};

}  // namespace engine
