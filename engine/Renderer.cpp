/*
 * Turns the listed sprites and effects into draw-list items, once per call of Collect. Components
 * enter and leave the unowned lists through Add and Remove. Collect gathers the drawable ones into
 * a reused buffer, sorts it and passes each candidate to Emit, which maps it from world to screen
 * to draw-list points and drops what cannot show. The UI is appended last, so it lies over the
 * world; without a main camera the world part is skipped and the UI still runs.
 */
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/Effect.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiDrawing.h"

namespace engine {

namespace {

// A function-local static is built on first use, so a collector can be set even while other
// statics are still being initialised. All renderers share this one.
Renderer::UiCollector& Collector() {
    static Renderer::UiCollector collector;
    return collector;
}

// Turns counter-clockwise with y up: 90 degrees takes (1, 0) to about (0, 1).
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Depth for sorting; a broken (non-finite) z sorts as 0 so the order stays well defined.
float SortDepth(Vec3 position) {
    // A NaN compares neither less nor greater than any number, which would break the strict weak
    // ordering std::sort requires.
    return std::isfinite(position.z) ? position.z : 0.0f;
}

}  // namespace

template <typename T>
void Renderer::AddTo(std::vector<T*>& list, T& item, Renderer* renderer) {
    item.renderer_ = renderer;
    // The size before the push is the index the item is about to get. The item must not be listed
    // already, since it remembers a single slot.
    item.slot_ = list.size();
    list.push_back(&item);
}

// Removes in constant time by moving the last item into the gap: taking A out of [A, B, C] leaves
// [C, B] with C at slot 0. List order is therefore not stable, and Collect may not rely on it. An
// item that is not at its recorded slot leaves the list untouched.
template <typename T>
void Renderer::RemoveFrom(std::vector<T*>& list, T& item) {
    if (item.slot_ < list.size() && list[item.slot_] == &item) {
        list[item.slot_] = list.back();
        list[item.slot_]->slot_ = item.slot_;
        list.pop_back();
    }
    item.renderer_ = nullptr;
}

Renderer::Renderer(Engine& engine) : engine_(engine) {}

Renderer& Renderer::Current() {
    return Engine::Current().Subsystem<Renderer>();
}

void Renderer::SetUiCollector(UiCollector collector) {
    Collector() = std::move(collector);
}

const Renderer::UiCollector& Renderer::GetUiCollector() {
    return Collector();
}

void Renderer::SetSortingLayers(std::vector<std::string> names) {
    // {"Back", "Front"} becomes Default 0, Back 1, Front 2. A repeated name keeps its first index.
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    layers_.clear();
    layer_index_.clear();
    for (auto& name : names)
        if (!layer_index_.count(name)) {
            layer_index_[name] = static_cast<int>(layers_.size());
            layers_.push_back(name);
        }
    // Forgetting the reported names lets a layer that is still unknown under the new list be
    // logged again.
    unknown_layers_.clear();
}

int Renderer::SortingLayerIndex(const std::string& name) {
    if (auto it = layer_index_.find(name); it != layer_index_.end()) return it->second;
    // emplace reports true only when the name is new, which limits the warning to one per name
    // until the layers are set again.
    if (unknown_layers_.emplace(name, true).second)
        Log::Warning("sorting layer \"" + name + "\" is unknown; drawn in \"Default\"");
    return layer_index_["Default"];
}

// The first camera in the list flagged as main wins. The result may be null, so callers must test
// it.
Camera* Renderer::MainCamera() const {
    for (Camera* c : cameras_)
        if (c->main) return c;
    return nullptr;
}

void Renderer::Add(SpriteRenderer& s) {
    AddTo(sprites_, s, this);
}
void Renderer::Remove(SpriteRenderer& s) {
    RemoveFrom(sprites_, s);
}
void Renderer::Add(Effect& e) {
    AddTo(effects_, e, this);
}
void Renderer::Remove(Effect& e) {
    RemoveFrom(effects_, e);
}

void Renderer::Add(Camera& c) {
    c.renderer_ = this;
    cameras_.push_back(&c);
    if (!world_view_set_) {
        // Pointers and world-space canvases reach the world through whichever camera is main
        // when they ask; without one, world and screen points are the same.
        world_view_set_ = true;
        // The view is installed once, with the first camera. Its functions look up the main camera
        // at each call, so later camera changes need no new view.
        Renderer* self = this;
        WorldView view;
        view.world_to_screen = [self](Vec3 world) {
            Camera* main = self->MainCamera();
            return main ? main->WorldToScreen(world) : world.XY();
        };
        view.screen_to_world = [self](Vec2 screen) {
            Camera* main = self->MainCamera();
            return main ? main->ScreenToWorld(screen) : Vec3(screen, 0);
        };
        engine_.Subsystem<EventSystem>().SetWorldView(std::move(view));
    }
}

void Renderer::Remove(Camera& c) {
    // Keeps the order of the remaining cameras, unlike RemoveFrom, because MainCamera picks by
    // order.
    cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), &c), cameras_.end());
    c.renderer_ = nullptr;
}

void Renderer::Collect(DrawList& out) {
    out.Clear();
    const Camera* camera = MainCamera();
    if (camera) {
        scratch_.clear();
        for (const SpriteRenderer* s : sprites_) {
            if (s->sprite.empty() || s->color.a <= 0) continue;
            Vec3 at = s->transform().Position();
            scratch_.push_back({SortingLayerIndex(s->sorting_layer), s->order_in_layer, SortDepth(at),
                                s->Serial(), at, s, nullptr});
        }
        for (const Effect* e : effects_) {
            if (!e->IsPlaying() || e->sprite.empty() || e->color.a <= 0) continue;
            Vec3 at = e->transform().Position();
            scratch_.push_back({SortingLayerIndex(e->sorting_layer), e->order_in_layer, SortDepth(at),
                                e->Serial(), at, nullptr, e});
        }
        // Layer outranks order, and order outranks depth: layer 0 with order 5 is drawn before
        // layer 1 with order 0. The serial settles ties, so equal depths do not change places when
        // a removal reshuffles the lists.
        std::sort(scratch_.begin(), scratch_.end(), [](const Candidate& a, const Candidate& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            if (a.z != b.z) return a.z > b.z;  // far first
            if (a.serial != b.serial) return a.serial < b.serial;
            return a.sprite != nullptr && b.sprite == nullptr;
        });

        // The camera's mapping, worked out once for the frame.
        Projection p;
        Vec3 eye = camera->transform().Position();
        p.eye = eye.XY();
        p.viewport_min = camera->ViewportOrigin();
        p.viewport_max = p.viewport_min + camera->ViewportSize();
        // The camera's position lands here: a viewport from (0, 0) to (800, 600) gives (400, 300).
        p.centre = (p.viewport_min + p.viewport_max) * 0.5f;
        p.pixels_per_unit = camera->PixelsPerUnit();
        p.screen = Screen::Size();
        // Each axis has its own factor, so a screen shaped differently from the virtual area is
        // stretched to fill it.
        p.to_list = {DrawList::kVirtualWidth / p.screen.x, DrawList::kVirtualHeight / p.screen.y};

        out.items.reserve(out.items.size() + scratch_.size());
        for (const Candidate& c : scratch_)
            Emit(c, p, out);
    }
    if (const UiCollector& ui = Collector())
        ui(engine_, out, camera);
    else
        UiDrawing::Append(out);
}

// Exactly one of the candidate's two pointers is set, and each choice below tests the sprite
// first. An effect is drawn about its centre and has no flips of its own.
void Renderer::Emit(const Candidate& c, const Projection& p, DrawList& out) const {
    const Component& owner = c.sprite ? static_cast<const Component&>(*c.sprite) : *c.effect;
    const Transform& t = owner.transform();
    Vec2 base = c.sprite ? c.sprite->DrawSize() : c.effect->size;
    Vec2 pivot = c.sprite ? c.sprite->pivot : Vec2{0.5f, 0.5f};
    Vec3 scale = t.LossyScale();
    // Sizes stay positive here; a mirrored transform is handled through the offset and the flip
    // instead.
    Vec2 world_size{base.x * std::fabs(scale.x), base.y * std::fabs(scale.y)};
    // Written as a negated test so that a NaN size is refused too; a plain "<= 0" would let it
    // through.
    if (!(world_size.x > 0 && world_size.y > 0)) return;
    bool mirrored = t.Mirrored();
    float rotation = t.Rotation();
    // The picture's centre, from the pivot at the object's position.
    Vec2 offset{(0.5f - pivot.x) * world_size.x, (0.5f - pivot.y) * world_size.y};
    // With pivot (0, 0) and size 2 by 4 the offset is (1, 2); mirrored it is (-1, 2), as the
    // picture then extends to the other side of the pivot.
    if (mirrored) offset.x = -offset.x;
    Vec2 world_centre = c.position.XY() + Rotate(offset, rotation);
    // With the eye at x 3, a centre at x 5, 100 pixels per unit and a viewport centre of 400, this
    // gives 400 + 2 * 100 = 600.
    Vec2 centre = p.centre + (world_centre - p.eye) * p.pixels_per_unit;
    Vec2 size = world_size * p.pixels_per_unit;
    // Comparisons with NaN are false, so without this test a broken position would pass the
    // viewport check below.
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(size.x) ||
        !std::isfinite(size.y))
        return;

    // Leave out what lies wholly outside the viewport (its bounding circle, for any rotation).
    float radius = 0.5f * size.Length();
    // Must come before the conversion below, since the viewport limits are in screen points. A 30
    // by 40 picture has radius 25.
    if (centre.x + radius < p.viewport_min.x || centre.x - radius > p.viewport_max.x ||
        centre.y + radius < p.viewport_min.y || centre.y - radius > p.viewport_max.y)
        return;

    // Screen points (y up) to draw-list points (y down).
    centre = {centre.x * p.to_list.x, (p.screen.y - centre.y) * p.to_list.y};
    size = {size.x * p.to_list.x, size.y * p.to_list.y};

    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    // The item is placed by the upper left corner of its unrotated rectangle: centre (100, 50)
    // with size (20, 10) gives (90, 45).
    item.position = centre - size * 0.5f;
    item.size = size;
    // The world turns counter-clockwise with y up; draw-list rotations are clockwise.
    item.rotation = -rotation;
    bool flip_x = c.sprite ? c.sprite->flip_x : false;
    // A mirrored transform and flip_x cancel each other out.
    item.flip_x = mirrored != flip_x;
    if (c.sprite && c.sprite->flip_y) {
        // Upside down is a half turn of the mirror image.
        item.rotation += 180;
        // Mirroring takes (x, y) to (-x, y), and the half turn takes that to (x, -y), which is the
        // vertical flip. With a horizontal flip already set, the two mirrorings cancel and only
        // the half turn remains.
        item.flip_x = !item.flip_x;
    }
    item.color = c.sprite ? c.sprite->color : c.effect->color;
    item.sprite = c.sprite ? c.sprite->sprite : c.effect->sprite;
    item.object_path = owner.gameObject().Path();
    out.items.push_back(std::move(item));
}

}  // namespace engine
