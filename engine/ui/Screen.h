#pragma once
#include "engine/Math.h"

namespace engine {

class Engine;

// The size of the screen the UI is laid out on, in pixels: the virtual screen of 1080 x 1920
// unless a presenter or a test sets another (the canvas scaler fits canvases to it). One per
// engine.
class Screen {
  public:
    static constexpr float kVirtualWidth = 1080;
    static constexpr float kVirtualHeight = 1920;

    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static void SetSize(Vec2 pixels);

    struct State {
        explicit State(Engine&) {}
        Vec2 size{kVirtualWidth, kVirtualHeight};
    };
};

}  // namespace engine
