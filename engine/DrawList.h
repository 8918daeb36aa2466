#pragma once
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

// What one frame draws, in drawing order, in virtual-screen pixels (1080 x 1920, origin top
// left, y down). The scene fills it (world sprites through the camera, then canvases in
// canvas, layer and sibling order); a presenter draws it (SDL) or keeps it for tests (headless).
struct DrawItem {
    enum class Kind { Sprite, Text, Rect };
    Kind kind = Kind::Sprite;
    Vec2 position;  // top-left corner
    Vec2 size;
    float rotation = 0;  // degrees about the centre
    bool flip_x = false;
    Color color;             // tint, alpha included (opacity already applied)
    std::string sprite;      // asset path of the picture (Sprite)
    bool grayscale = false;  // drawn in shades of grey (Sprite, Rect)
    std::string text;        // plain text without tags (Text); colour runs below
    int font_size = 0;
    struct Run {
        std::size_t begin, end;  // byte range in text
        Color color;
    };
    std::vector<Run> runs;
    struct Line {
        std::size_t begin, end;  // byte range in text
        Vec2 offset;             // its upper left corner from `position`
    };
    // Text: its lines as laid out; none: a line for each '\n', one under the other from `position`.
    std::vector<Line> lines;
    std::string object_path;  // the object that made it, for tests and placeholders
    // Inside a mask (a scroll view's viewport): only the part within this rectangle is drawn.
    bool clipped = false;
    Vec2 clip_position;  // top-left corner
    Vec2 clip_size;
};

struct DrawList {
    static constexpr float kVirtualWidth = 1080;
    static constexpr float kVirtualHeight = 1920;
    std::vector<DrawItem> items;
    void Clear() { items.clear(); }
};

}  // namespace engine
