#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// The root of a UI tree. A screen-space canvas covers the screen: its rectangle is the screen
// size divided by its scale factor (from a CanvasScaler on the same object, else 1), its units are
// screen pixels times that factor, and its world space is the screen's (y up). A world-space
// canvas lies over the map where its transform puts it and reaches the screen through the
// event system's world view (the camera).
//
// Order on screen: world-space canvases under screen-space ones; then the sort order (higher on
// top); then the order of the canvases in the scene. Inside a canvas, later siblings and children
// are drawn over earlier ones, so window layers (children in layer order) stack as they are
// arranged. A canvas below another one belongs to it unless it overrides the sorting.
class Canvas : public Component {
  public:
    RenderMode render_mode = RenderMode::ScreenSpaceOverlay;
    int sort_order = 0;
    bool override_sorting = false;

    // The canvas that sorts this one: itself when it is a root or overrides sorting.
    Canvas* SortingCanvas();
    // The outermost enabled canvas above (or this one).
    Canvas* RootCanvas();
    bool IsRootCanvas() const;
    RenderMode EffectiveRenderMode();
    // Screen pixels per canvas unit (the scaler's factor, 1 without a scaler).
    float ScaleFactor();

    // A world point of this canvas's tree as a screen point, and back (world-space canvases go
    // through the world view; screen-space ones are the identity).
    Vec2 WorldToScreen(Vec3 world);
    Vec3 ScreenToWorld(Vec2 screen);

    // Lays every canvas out now: screen-space root canvases fitted to the screen, content size
    // fitters and layout groups applied. Runs at the start of the input phase and before drawing.
    static void ForceUpdateCanvases();

    // One drawn graphic, in drawing order.
    struct Element {
        Graphic* graphic;
        Canvas* canvas;  // the sorting canvas
        UiPlacement placement;
    };
    // Every active, enabled graphic under an active canvas, in drawing order (bottom first).
    static std::vector<Element> CollectElements();

  protected:
    void Awake() override;
    void OnEnable() override;
};

// Fits a screen-space canvas to the screen. With ScaleWithScreenSize the factor blends the width
// ratio and the height ratio of the screen to the reference resolution, logarithmically, by the
// match value (0: follow the width, 1: the height); with ConstantPixelSize it is scale_factor.
class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode scale_mode = ScaleMode::ScaleWithScreenSize;
    Vec2 reference_resolution{1080, 1920};
    float match_width_or_height = 0;
    float scale_factor = 1;

    float FactorFor(Vec2 screen) const;
    float MatchWidthOrHeight() const { return match_width_or_height; }
    void SetMatchWidthOrHeight(float value) { match_width_or_height = value; }
};

// Clips the graphics below its object to its rectangle, for drawing and for pointers. The mask's
// own graphic is drawn unless show_mask_graphic is off.
class Mask : public Component {
  public:
    bool show_mask_graphic = true;
};

// A mask without a graphic of its own.
class RectMask2D : public Mask {};

}  // namespace engine
