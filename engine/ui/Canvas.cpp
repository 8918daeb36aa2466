/*
 * Fits root screen-space canvases to the screen, converts between canvas and screen points, and
 * gathers the graphics of the object tree in sorted order, lowest first. ForceUpdateCanvases
 * places the root canvases and then applies layouts, and CollectElements reads the resulting
 * rectangles, so layout changes show in the elements only after the former has run. Disabled
 * canvases are passed over as if they were absent.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

Canvas* EnabledCanvasOn(const GameObject& o) {
    for (Canvas* c : o.GetComponents<Canvas>())
        if (c->Enabled()) return c;
    return nullptr;
}

// The upright box around the corners, so a rotated mask clips to its bounding box and not to its
// turned shape.
Rect Bounds(const std::array<Vec2, 4>& corners) {
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Rectangles that do not meet give a size of zero, never a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Gives the canvas the size screen / f and the world scale f, so it covers the screen exactly. At
// 1080 x 1920 with a factor of 2 it is 540 x 960 units, scaled by 2.
void PlaceRootCanvas(Canvas& canvas) {
    Vec2 screen = Screen::Size();
    float f = canvas.ScaleFactor();
    RectTransform& rt = RectTransform::Of(canvas.gameObject());
    Vec2 size = screen / f;
    if (!(rt.AnchorMin() == Vec2{0, 0}) || !(rt.AnchorMax() == Vec2{0, 0})) rt.SetAnchors({0, 0}, {0, 0});
    if (!(rt.Pivot() == Vec2{0.5f, 0.5f})) rt.SetPivot({0.5f, 0.5f});
    if (!ApproxEqual(rt.SizeDelta(), size)) rt.SetSizeDelta(size);
    Transform& t = canvas.transform();
    Vec3 parent_scale = t.Parent() ? t.Parent()->LossyScale() : Vec3{1, 1, 1};
    // Dividing by the parent's scale cancels it; a parent scale of zero cannot be cancelled and is
    // ignored.
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    t.SetLocalScale({div(f, parent_scale.x), div(f, parent_scale.y), div(f, parent_scale.z)});
    t.SetLocalRotation(0);
    t.SetPosition({screen.x / 2, screen.y / 2, 0});
}

// The graphics that are sorted as one block: those under a canvas, down to nested canvases that
// override sorting.
struct Group {
    Canvas* canvas;
    int rank;  // world-space canvases under screen-space ones
    int sort;
    std::size_t index;
    std::vector<Canvas::Element> elements;
};

struct Walk {
    std::vector<std::unique_ptr<Group>> groups;

    // Visits parents before children and siblings in order, which sets the order inside a group.
    // The clip is passed by value, so a mask affects its descendants but not its siblings.
    void Visit(GameObject& o, Group* group, Canvas* root, bool clipped, Rect clip) {
        if (!o.ActiveSelf() || o.IsDestroying()) return;
        if (Canvas* c = EnabledCanvasOn(o); c && (!group || c->override_sorting)) {
            auto g = std::make_unique<Group>();
            g->canvas = c;
            if (!root) root = c;
            // The outermost canvas decides the rank, also for nested canvases that sort on their
            // own.
            g->rank = root->render_mode == RenderMode::WorldSpace ? 0 : 1;
            g->sort = c->sort_order;
            g->index = groups.size();
            group = g.get();
            groups.push_back(std::move(g));
        }
        Mask* mask = nullptr;
        if (group) {
            for (auto* m : o.GetComponents<Mask>())
                if (m->Enabled()) mask = m;
            for (Graphic* graphic : o.GetComponents<Graphic>()) {
                if (!graphic->Enabled()) continue;
                // A hidden mask graphic is left out, yet the mask still clips the children below.
                if (mask && !mask->show_mask_graphic) continue;
                Canvas::Element e{graphic, group->canvas, Place(*graphic, *root)};
                // The clip here is the one inherited from the ancestors; the object's own mask is
                // applied only after its graphics.
                e.placement.clipped = clipped;
                e.placement.clip = clip;
                group->elements.push_back(e);
            }
            if (mask && o.GetComponent<RectTransform>()) {
                Rect own = Bounds(Place(o, *root).corners);
                // Nested masks narrow each other: a clip of x 0 to 100 and a mask of 50 to 150
                // leave 50 to 100.
                clip = clipped ? Intersect(clip, own) : own;
                clipped = true;
            }
        }
        for (int i = 0; i < o.ChildCount(); ++i)
            Visit(*o.Child(i), group, root, clipped, clip);
    }

    static UiPlacement Place(Graphic& g, Canvas& root) { return Place(g.gameObject(), root); }
    static UiPlacement Place(GameObject& o, Canvas& root) {
        UiPlacement p;
        RectTransform& rt = RectTransform::Of(o);
        auto world = rt.WorldCorners();
        for (int i = 0; i < 4; ++i)
            p.corners[static_cast<std::size_t>(i)] = root.WorldToScreen(world[static_cast<std::size_t>(i)]);
        p.mirrored = o.transform().Mirrored();
        float h = rt.Size().y;
        float projected = (p.corners[1] - p.corners[0]).Length();
        // Screen length per unit of height: a rectangle 50 high whose side measures 100 on screen
        // has scale 2. A zero height offers no such ratio, so the transform's scale is used.
        p.canvas_scale = h > 0 ? projected / h : std::fabs(o.transform().LossyScale().y);
        return p;
    }
};

}  // namespace

void Canvas::Awake() {
    RectTransform::Of(gameObject());
    // Pointers reach canvases through the event system of the engine.
    EventSystem::Current();
}

void Canvas::OnEnable() {
    // Fitted at once, so that what is built under it this frame sees the screen's rectangle.
    if (IsRootCanvas() && render_mode != RenderMode::WorldSpace) PlaceRootCanvas(*this);
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* o = gameObject().Parent(); o; o = o->Parent())
        if (EnabledCanvasOn(*o)) return false;
    return true;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Overwritten on the way up, so the farthest enabled canvas remains.
    for (GameObject* o = gameObject().Parent(); o; o = o->Parent())
        if (Canvas* c = EnabledCanvasOn(*o)) root = c;
    return root;
}

// Finds the canvas whose group this one's graphics join in Walk::Visit: the nearest that overrides
// sorting, starting with this one, or else the outermost.
Canvas* Canvas::SortingCanvas() {
    if (override_sorting) return this;
    Canvas* sorting = this;
    for (GameObject* o = gameObject().Parent(); o; o = o->Parent())
        if (Canvas* c = EnabledCanvasOn(*o)) {
            sorting = c;
            if (c->override_sorting) break;
        }
    return sorting;
}

RenderMode Canvas::EffectiveRenderMode() {
    return RootCanvas()->render_mode;
}

float Canvas::ScaleFactor() {
    Canvas* root = RootCanvas();
    if (root->render_mode == RenderMode::WorldSpace) return 1;
    // Only a scaler on the root canvas counts; one on a nested canvas has no effect here.
    auto* scaler = root->gameObject().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1;
    return scaler->FactorFor(Screen::Size());
}

Vec2 Canvas::WorldToScreen(Vec3 world) {
    if (EffectiveRenderMode() == RenderMode::WorldSpace) return EventSystem::Current().WorldToScreen(world);
    // PlaceRootCanvas lays screen-space canvases out in pixels, so their world x and y already are
    // screen coordinates.
    return world.XY();
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) {
    if (EffectiveRenderMode() == RenderMode::WorldSpace) return EventSystem::Current().ScreenToWorld(screen);
    return {screen.x, screen.y, 0};
}

float CanvasScaler::FactorFor(Vec2 screen) const {
    if (scale_mode == ScaleMode::ConstantPixelSize) return scale_factor > 0 ? scale_factor : 1;
    // The logarithms below need positive ratios.
    if (reference_resolution.x <= 0 || reference_resolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1;
    float match = std::clamp(match_width_or_height, 0.0f, 1.0f);
    float log_w = std::log2(screen.x / reference_resolution.x);
    float log_h = std::log2(screen.y / reference_resolution.y);
    // Blending logarithms treats doubling and halving as equal and opposite. A screen twice the
    // reference width at the same height gives 2 for match 0, 1 for match 1, and about 1.41 for
    // 0.5.
    return std::pow(2.0f, log_w + (log_h - log_w) * match);
}

void Canvas::ForceUpdateCanvases() {
    Engine& engine = Engine::Current();
    std::vector<GameObject*> stack;
    for (auto it = engine.Roots().rbegin(); it != engine.Roots().rend(); ++it)
        stack.push_back(it->get());
    // Root screen-space canvases first: everything below is laid out in their rectangles.
    std::vector<GameObject*> order;
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Children are pushed only further down, so an inactive object takes its whole subtree out
        // of the update.
        if (!o->ActiveSelf() || o->IsDestroying()) continue;
        order.push_back(o);
        if (Canvas* c = EnabledCanvasOn(*o);
            c && c->IsRootCanvas() && c->render_mode != RenderMode::WorldSpace)
            PlaceRootCanvas(*c);
        // Pushed last to first, so the stack hands them out in sibling order.
        for (int i = o->ChildCount() - 1; i >= 0; --i)
            stack.push_back(o->Child(i));
    }
    // Then sizes and arrangements, children before their parents.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        LayoutGroup::ApplyOn(**it);
}

std::vector<Canvas::Element> Canvas::CollectElements() {
    Walk walk;
    for (auto& root : Engine::Current().Roots())
        walk.Visit(*root, nullptr, nullptr, false, {});
    std::vector<Group*> groups;
    for (auto& g : walk.groups)
        groups.push_back(g.get());
    // The sort must be stable: groups of equal rank and sort order keep the order of the walk, so
    // later ones in the tree stay on top.
    std::stable_sort(groups.begin(), groups.end(), [](const Group* a, const Group* b) {
        if (a->rank != b->rank) return a->rank < b->rank;
        return a->sort < b->sort;
    });
    std::vector<Element> out;
    for (Group* g : groups)
        out.insert(out.end(), g->elements.begin(), g->elements.end());
    return out;
}

}  // namespace engine
