#pragma once
#include <string_view>

#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace KoroFramework {

// Colours from texts, and greyed pictures.
class ColorTools {
  public:
    // SetImageGray on every active picture of `go` and of its active descendants.
    static void SetGray(engine::GameObject& go, bool gray);
    // The picture's material: the asset "GrayMaterial" when `gray`, else "Default UI Material",
    // both through the resource cache (a missing one is logged there and leaves none).
    static void SetImageGray(engine::Image& image, bool gray);

    // The colour of a hexadecimal text AARRGGBB (no prefix): each byte divided by 255. Fewer
    // digits fill from the right, so "00FF00" is green with alpha 0. Anything but one to eight
    // hexadecimal digits throws engine::Error naming the text.
    static engine::Color ToColor(std::string_view colorName);
};

}  // namespace KoroFramework
