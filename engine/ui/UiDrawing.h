#pragma once
#include "engine/DrawList.h"

namespace engine {

// Appends what the canvases draw to a frame's draw list, in drawing order: world-space canvases
// (through the event system's world view, the camera) under screen-space ones, then by sort
// order, then by scene order. Positions are virtual-screen pixels (1080 x 1920, whatever the
// screen size) from the top left, y down; rotations are degrees clockwise on the screen. A graphic wholly
// outside the masks above it is left out (one partly inside is drawn whole). The canvases are laid out first.
class UiDrawing {
  public:
    enum class Which { All, WorldSpace, ScreenSpace };
    static void Append(DrawList& list, Which which = Which::All);
};

}  // namespace engine
