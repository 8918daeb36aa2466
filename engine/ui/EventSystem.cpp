/*
 * Turns the frame's pointer events into calls on UI components. A press raycasts once, looks up
 * its handlers from the object hit and upwards, and stores them in a per-pointer state; later
 * moves and the release go to those stored handlers, not to whatever lies under the pointer by
 * then. The release raycasts again only to decide on a click and to report the current object.
 * Wheel steps need no press and are raycast on their own.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Whether p lies in the convex quad (corners in order, either winding).
bool InQuad(const std::array<Vec2, 4>& q, Vec2 p) {
    // The cross product's sign tells on which side of an edge p lies; inside, the four signs
    // agree. For corners (0,0), (0,10), (10,10), (10,0), the point (5,5) gives four times -50,
    // while (15,5) gives -150 on the first edge and +50 on the third, so it is outside. Values
    // within 1e-4 count for neither side, which keeps points on an edge inside.
    bool positive = false, negative = false;
    for (std::size_t i = 0; i < 4; ++i) {
        float c = Cross(q[(i + 1) % 4] - q[i], p - q[i]);
        if (c > 1e-4f) positive = true;
        if (c < -1e-4f) negative = true;
    }
    return !(positive && negative);
}

}  // namespace

EventSystem::EventSystem(Engine& engine) {
    // The input state turns the fed events into this frame's first, so its hook goes first.
    engine.Subsystem<Input>();
    // The hook holds a bare this, so the event system must live for as long as the engine can run
    // it.
    engine.AddInputHook([this] { Process(); });
}

EventSystem& EventSystem::Current() {
    return Engine::Current().Subsystem<EventSystem>();
}

Vec2 EventSystem::WorldToScreen(Vec3 world) const {
    return view_.world_to_screen ? view_.world_to_screen(world) : world.XY();
}

Vec3 EventSystem::ScreenToWorld(Vec2 screen) const {
    return view_.screen_to_world ? view_.screen_to_world(screen) : Vec3{screen.x, screen.y, 0};
}

std::vector<EventSystem::Hit> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<Hit> hits;
    auto elements = Canvas::CollectElements();
    // Elements come in drawing order, bottom first, so walking them backwards puts the top-most
    // hit at the front, which RaycastTop relies on.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        Graphic* g = it->graphic;
        if (!g->raycast_target) continue;
        const UiPlacement& p = it->placement;
        if (p.clipped && !p.clip.Contains(screen)) continue;
        if (!InQuad(p.corners, screen)) continue;
        // Asked last, so overrides are only called for points already inside the clip and the
        // rectangle.
        if (!g->IsRaycastLocationValid(screen)) continue;
        hits.push_back({g, it->canvas});
    }
    return hits;
}

GameObject* EventSystem::RaycastTop(Vec2 screen) {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : &hits.front().graphic->gameObject();
}

bool EventSystem::IsOverScreenUi(Vec2 screen) {
    for (auto& h : RaycastAll(screen))
        if (h.canvas->EffectiveRenderMode() != RenderMode::WorldSpace) return true;
    return false;
}

void EventSystem::SetSelected(GameObject* object) {
    GameObject* old = selected_.Get();
    if (old == object) return;
    // Stored before the callbacks run, so a handler that reads Selected() sees the new object, and
    // one that selects the same object again returns at once instead of recursing.
    selected_ = Ref<GameObject>(object);
    if (old)
        if (auto* h = dynamic_cast<SelectHandler*>(FindHandler<SelectHandler>(old))) {
            try {
                h->OnDeselect();
            } catch (const std::exception& e) {
                Log::Error(std::string("deselecting ") + old->Path() + ": " + e.what());
            }
        }
    if (object)
        if (auto* h = dynamic_cast<SelectHandler*>(FindHandler<SelectHandler>(object))) {
            try {
                h->OnSelect();
            } catch (const std::exception& e) {
                Log::Error(std::string("selecting ") + object->Path() + ": " + e.what());
            }
        }
}

bool EventSystem::ScreenToLocal(RectTransform& rect, Vec2 screen, Vec2& local) {
    Canvas* canvas = nullptr;
    for (GameObject* o = &rect.gameObject(); o && !canvas; o = o->Parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->Enabled()) canvas = c;
    if (!canvas) return false;
    Vec3 world = canvas->ScreenToWorld(screen);
    local = rect.transform().InverseTransformPoint(world).XY();
    return true;
}

bool EventSystem::CenterOnScreen(RectTransform& rect, Vec2& screen) {
    Canvas* canvas = nullptr;
    for (GameObject* o = &rect.gameObject(); o && !canvas; o = o->Parent())
        for (Canvas* c : o->GetComponents<Canvas>())
            if (c->Enabled()) canvas = c;
    if (!canvas) return false;
    // The result is the mean of the corners after each is converted to the screen: (0,0), (0,20),
    // (40,20), (40,0) sum to (80,40) and give (20,10).
    auto corners = rect.WorldCorners();
    Vec2 sum;
    for (auto& c : corners)
        sum += canvas->WorldToScreen(c);
    screen = sum * 0.25f;
    return true;
}

template <typename H, typename F>
void EventSystem::Send(Component* handler, F&& call) {
    // A stored handler may have been destroyed since the press, so it is checked at each send. A
    // component that lacks the interface H is skipped silently. Exceptions end here in the log, so
    // one failing handler does not keep the frame's later events from being delivered.
    if (!handler || !handler->IsAlive()) return;
    auto* h = dynamic_cast<H*>(handler);
    if (!h) return;
    try {
        call(*h);
    } catch (const Error& e) {
        Log::Error("pointer event on " + handler->gameObject().Path() + ": " + e.what() + "\n" +
                   e.StackTrace());
    } catch (const std::exception& e) {
        Log::Error("pointer event on " + handler->gameObject().Path() + ": " + e.what());
    }
}

void EventSystem::Down(int id, Vec2 position) {
    PointerState& s = pointers_[id];
    s = PointerState{};
    s.down = true;
    s.data.pointer_id = id;
    s.data.position = s.data.press_position = position;
    GameObject* top = RaycastTop(position);
    s.data.press_object = Ref<GameObject>(top);
    s.data.current_object = Ref<GameObject>(top);
    s.down_handler = Ref<Component>(FindHandler<PointerDownHandler>(top));
    s.click_handler = Ref<Component>(FindHandler<PointerClickHandler>(top));
    s.drag_handler = Ref<Component>(FindHandler<DragHandler>(top));
    s.eligible_for_click = true;
    // Without a select handler at or above the target, the selection is cleared. This happens
    // before the press is sent, so OnPointerDown already sees the new selection.
    Component* select = FindHandler<SelectHandler>(top);
    SetSelected(select ? &select->gameObject() : nullptr);
    Send<PointerDownHandler>(s.down_handler.Get(), [&](PointerDownHandler& h) { h.OnPointerDown(s.data); });
}

void EventSystem::Move(int id, Vec2 position) {
    auto it = pointers_.find(id);
    // Moves of a pointer with no recorded press, such as a hovering mouse, are dropped.
    if (it == pointers_.end() || !it->second.down) return;
    PointerState& s = it->second;
    s.data.delta = position - s.data.position;
    s.data.position = position;
    // A press at (100,100) moved to (106,108) has gone exactly 10 pixels, which starts a drag at
    // the default threshold. That same move then sends OnBeginDrag and OnDrag, in this order. With
    // no drag handler, no drag starts and the press stays eligible for a click however far it
    // moves.
    if (!s.data.dragging && s.drag_handler &&
        Vec2::Distance(position, s.data.press_position) >= drag_threshold) {
        s.data.dragging = true;
        s.eligible_for_click = false;
        Send<DragHandler>(s.drag_handler.Get(), [&](DragHandler& h) { h.OnBeginDrag(s.data); });
    }
    if (s.data.dragging) Send<DragHandler>(s.drag_handler.Get(), [&](DragHandler& h) { h.OnDrag(s.data); });
}

void EventSystem::Up(int id, Vec2 position) {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.down) return;
    // A release away from the last known position is played as a move first, so the jump can still
    // start a drag and cancel the click.
    if (!(position == it->second.data.position)) Move(id, position);
    // The state is copied and removed before the handlers run, so they work on the copy and the
    // pointer already counts as released.
    PointerState s = it->second;
    pointers_.erase(it);
    s.data.delta = {};
    GameObject* top = RaycastTop(position);
    s.data.current_object = Ref<GameObject>(top);
    // Goes to the component that took the press, wherever the pointer is now, provided it also
    // implements PointerUpHandler.
    Send<PointerUpHandler>(s.down_handler.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(s.data); });
    // A click needs the lookup from the release point to find the very component found at the
    // press; a different child of the same button still qualifies.
    if (s.eligible_for_click && s.click_handler &&
        FindHandler<PointerClickHandler>(top) == s.click_handler.Get())
        Send<PointerClickHandler>(s.click_handler.Get(),
                                  [&](PointerClickHandler& h) { h.OnPointerClick(s.data); });
    if (s.data.dragging)
        Send<DragHandler>(s.drag_handler.Get(), [&](DragHandler& h) { h.OnEndDrag(s.data); });
}

void EventSystem::Scroll(float steps, Vec2 position) {
    GameObject* top = RaycastTop(position);
    PointerEventData data;
    data.position = position;
    data.scroll = steps;
    data.current_object = Ref<GameObject>(top);
    Send<ScrollHandler>(FindHandler<ScrollHandler>(top), [&](ScrollHandler& h) { h.OnScroll(data); });
}

void EventSystem::Process() {
    // Raycasts depend on up-to-date rectangles, so layout comes first; it also runs while event
    // delivery is disabled.
    Canvas::ForceUpdateCanvases();
    if (!enabled) return;
    Input& input = Input::Current();
    for (const auto& e : input.PointerEventsThisFrame()) {
        switch (e.kind) {
            case Input::PointerEvent::Kind::Down:
                Down(e.id, e.position);
                break;
            case Input::PointerEvent::Kind::Move:
                Move(e.id, e.position);
                break;
            case Input::PointerEvent::Kind::Up:
                Up(e.id, e.position);
                break;
        }
    }
    if (input.WheelDelta() != 0) Scroll(input.WheelDelta(), input.PrimaryPosition());
}

}  // namespace engine
