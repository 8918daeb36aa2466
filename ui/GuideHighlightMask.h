#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ui/Graphic.h"

namespace KoroFramework {

// The guide's dark mask: its own rectangle in its colour, except for a rectangular hole whose
// centre and size follow the light rectangle. It is drawn as four bands around the hole (left,
// top, right, bottom). It catches every pointer over its whole rectangle, the hole included, so
// nothing under it is reached; a release of the primary pointer inside the touch rectangle calls
// `action` (once for that release).
//
// Template fields: color, raycastTarget, touchRect, lightRect. The light rectangle must lie in a
// parent of the mask's own rectangle, anchored at its centre, so that its anchored position is a
// point in the mask's space (the mask's pivot at its centre).
class GuideHighlightMask : public engine::Graphic {
  public:
    struct Vertex {
        engine::Vec2 position;
        engine::Color color;
    };
    // Four corners of a band, in the order they are added.
    using Quad = std::array<Vertex, 4>;

    engine::Ref<engine::RectTransform> touchRect;
    engine::Ref<engine::RectTransform> lightRect;
    engine::Vec2 center{0, 0};
    engine::Vec2 size{100, 100};
    std::function<void()> action;

    // Always true; a release of the primary pointer this frame at a point inside the touch
    // rectangle calls the action.
    bool IsRaycastLocationValid(engine::Vec2 screen_point) const override;
    // Copies the light rectangle's anchored position and size when they changed (a squared
    // distance below 1e-10 counts as equal); true when it copied them. The mesh is built anew
    // at every drawing from what was copied.
    bool DoUpdate();
    // The four bands around the hole, in the mask's own space.
    std::vector<Quad> OnPopulateMesh() const;

    void AppendDraw(engine::DrawList& list, const engine::UiPlacement& placement) const override;

    static void RegisterComponent();

  protected:
    void Update() override;

  private:
    bool InsideTouchRect(engine::Vec2 screen_point) const;
    engine::Rect OwnRect() const;

    mutable std::int64_t firedFrame_ = -1;
};

}  // namespace KoroFramework
