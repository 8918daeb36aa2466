/*
 * Lays out the canvases, then walks their elements in the order they are handed over, drops those
 * of the other space or wholly outside their clip, and lets each remaining graphic append itself.
 */
#include "engine/ui/UiDrawing.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

void UiDrawing::Append(DrawList& list, Which which) {
    Canvas::ForceUpdateCanvases();
    for (const auto& e : Canvas::CollectElements()) {
        bool world = e.canvas->EffectiveRenderMode() == RenderMode::WorldSpace;
        if ((which == Which::WorldSpace && !world) || (which == Which::ScreenSpace && world)) continue;
        const UiPlacement& p = e.placement;
        if (p.clipped) {
            float x0 = p.corners[0].x, x1 = x0, y0 = p.corners[0].y, y1 = y0;
            for (auto& c : p.corners) {
                x0 = std::min(x0, c.x);
                x1 = std::max(x1, c.x);
                y0 = std::min(y0, c.y);
                y1 = std::max(y1, c.y);
            }
            if (!p.clip.Overlaps({x0, y0, x1 - x0, y1 - y0})) continue;
        }
        // A graphic that throws is logged with its object's path and the rest still draw; whatever
        // it appended before throwing stays in the list.
        try {
            e.graphic->AppendDraw(list, p);
        } catch (const std::exception& ex) {
            Log::Error("drawing " + e.graphic->gameObject().Path() + ": " + ex.what());
        }
    }
}

}  // namespace engine
