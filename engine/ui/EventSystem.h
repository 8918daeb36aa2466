#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Engine;
class Canvas;
class Graphic;
class RectTransform;

// How world positions (the map, world-space canvases) reach the screen and back. The camera sets
// it; until then world x and y are screen points (identity), which tests rely on.
struct WorldView {
    std::function<Vec2(Vec3 world)> world_to_screen;
    std::function<Vec3(Vec2 screen)> screen_to_world;
};

// What a pointer handler is told.
struct PointerEventData {
    int pointer_id = 0;
    Vec2 position;                   // screen point now
    Vec2 delta;                      // movement since the last event of this pointer
    Vec2 press_position;             // where it went down
    float scroll = 0;                // wheel steps (scroll events)
    Ref<GameObject> press_object;    // the top-most raycast target where it went down
    Ref<GameObject> current_object;  // the top-most raycast target under it now
    bool dragging = false;
};

// Pointer handler interfaces: a component that implements one receives that event when the
// top-most raycast target under the pointer is its object or lies below it (the nearest such
// component wins).
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
// A down and an up over the same handler, with no drag between.
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
// Movement of a held pointer beyond the drag threshold: begin, each move, end.
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual void OnEndDrag(PointerEventData&) {}
};
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEventData& data) = 0;
};
// The selected object changed (the pointer went down on another selectable, or on none).
class SelectHandler {
  public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

// Sends pointers to the top-most raycast target under them: every frame, in the input phase,
// after the canvases are laid out, it takes the frame's pointer events from engine::Input in
// order. A target is an active, enabled Graphic with raycast_target on, under an active canvas,
// whose rectangle (and every mask above it) holds the point; the top-most is the one drawn last,
// so a window over the map takes the pointer and the map buttons behind it get nothing.
// One per engine.
class EventSystem {
  public:
    explicit EventSystem(Engine& engine);
    static EventSystem& Current();

    bool enabled = true;
    // Screen pixels a held pointer must move before it drags (and no longer clicks).
    float drag_threshold = 10;

    void SetWorldView(WorldView view) { view_ = std::move(view); }
    const WorldView& View() const { return view_; }
    Vec2 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec2 screen) const;

    struct Hit {
        Graphic* graphic;
        Canvas* canvas;
    };
    // Raycast targets under a screen point, the top-most first.
    std::vector<Hit> RaycastAll(Vec2 screen);
    // The object of the top-most raycast target; null over nothing.
    GameObject* RaycastTop(Vec2 screen);
    // Whether a raycast target of a screen-space canvas lies under the point (map input gives
    // way to it).
    bool IsOverScreenUi(Vec2 screen);

    // The nearest active and enabled component on `from` or above that implements H.
    template <typename H>
    static Component* FindHandler(GameObject* from) {
        for (GameObject* o = from; o; o = o->Parent())
            for (auto& c : o->Components())
                if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return c.get();
        return nullptr;
    }

    GameObject* Selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);

    // A screen point in the local space of a rectangle (through its canvas); false when the
    // rectangle is under no canvas.
    static bool ScreenToLocal(RectTransform& rect, Vec2 screen, Vec2& local);
    // A rectangle's centre as a screen point; false when it is under no canvas.
    static bool CenterOnScreen(RectTransform& rect, Vec2& screen);

    // The input-phase step: lays canvases out and delivers this frame's pointer events.
    void Process();

  private:
    struct PointerState {
        PointerEventData data;
        Ref<Component> down_handler, click_handler, drag_handler;
        bool eligible_for_click = false;
        bool down = false;
    };
    void Down(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Up(int id, Vec2 position);
    void Scroll(float steps, Vec2 position);
    template <typename H, typename F>
    void Send(Component* handler, F&& call);

    WorldView view_;
    std::map<int, PointerState> pointers_;
    Ref<GameObject> selected_;
};

}  // namespace engine
