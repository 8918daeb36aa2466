/*
 * Queues fed input events and turns them into per-frame state. The feed methods only append to
 * fed_; BeginFrame, which the constructor registers as an engine input hook, clears last frame's
 * changes and replays the queue in order. The read methods then see the same result until the next
 * BeginFrame. Nothing here locks, so feeding and BeginFrame must not run at the same time on
 * different threads.
 */
#include "engine/Input.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

namespace {
template <typename F>
F Make(typename F::Kind kind, int id = 0, Vec2 position = {}) {
    F f;
    f.kind = kind;
    f.id = id;
    f.position = position;
    return f;
}
}  // namespace

Input::Input(Engine& engine) {
    // The hook captures this, so the object must stay at its address for as long as the engine may
    // call the hook.
    engine.AddInputHook([this] { BeginFrame(); });
}

Input& Input::Current() {
    return Engine::Current().Subsystem<Input>();
}

Vec2 Input::ToScreen(Vec2 top_left, float screen_height) {
    // Only y is flipped: with a height of 1080, a window y of 100 becomes 980.
    return {top_left.x, screen_height - top_left.y};
}

void Input::FeedPointerDown(int id, Vec2 screen) {
    fed_.push_back(Make<Fed>(Fed::Kind::PointerDown, id, screen));
}

void Input::FeedPointerMove(int id, Vec2 screen) {
    fed_.push_back(Make<Fed>(Fed::Kind::PointerMove, id, screen));
}

void Input::FeedPointerUp(int id, Vec2 screen) {
    fed_.push_back(Make<Fed>(Fed::Kind::PointerUp, id, screen));
}

void Input::FeedWheel(float delta) {
    Fed f = Make<Fed>(Fed::Kind::Wheel);
    f.amount = delta;
    fed_.push_back(std::move(f));
}

void Input::FeedKeyDown(Key key) {
    Fed f = Make<Fed>(Fed::Kind::KeyDown);
    f.key = key;
    fed_.push_back(std::move(f));
}

void Input::FeedKeyUp(Key key) {
    Fed f = Make<Fed>(Fed::Kind::KeyUp);
    f.key = key;
    fed_.push_back(std::move(f));
}

void Input::FeedText(std::string utf8) {
    Fed f = Make<Fed>(Fed::Kind::Text);
    f.text = std::move(utf8);
    fed_.push_back(std::move(f));
}

void Input::FeedReset() {
    fed_.push_back(Make<Fed>(Fed::Kind::Reset));
}

// Finds the pointer's entry or adds one. The reference holds only until pointers_ next grows or is
// erased from.
Input::Pointer& Input::Track(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return p;
    Pointer p;
    p.id = id;
    pointers_.push_back(p);
    return pointers_.back();
}

const Input::Pointer* Input::FindPointer(int id) const {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

int Input::PointerDownCount() const {
    return static_cast<int>(
        std::count_if(pointers_.begin(), pointers_.end(), [](auto& p) { return p.down; }));
}

bool Input::PrimaryDown() const {
    const Pointer* p = FindPointer(0);
    return p && p->down;
}

bool Input::PrimaryPressedThisFrame() const {
    const Pointer* p = FindPointer(0);
    return p && p->pressed_this_frame;
}

bool Input::PrimaryReleasedThisFrame() const {
    const Pointer* p = FindPointer(0);
    return p && p->released_this_frame;
}

void Input::BeginFrame() {
    // Pointers released last frame are gone; the others start the frame still.
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(), [](auto& p) { return !p.down; }),
                    pointers_.end());
    for (auto& p : pointers_) {
        p.delta = {};
        p.pressed_this_frame = p.released_this_frame = false;
    }
    pressed_.clear();
    released_.clear();
    frame_events_.clear();
    wheel_ = 0;
    text_.clear();

    std::vector<Fed> fed;
    // Empties the queue in one step, so anything fed from here on waits for the next frame.
    fed.swap(fed_);
    for (auto& f : fed) {
        switch (f.kind) {
            case Fed::Kind::PointerDown: {
                // A pointer released and pressed again within one frame reuses its entry: both
                // flags end up true, and the jump to the new press position is not added to delta.
                Pointer& p = Track(f.id);
                if (p.down) break;  // a repeated down of a held pointer changes nothing
                p.down = true;
                p.pressed_this_frame = true;
                p.position = p.press_position = f.position;
                frame_events_.push_back({PointerEvent::Kind::Down, f.id, f.position});
                break;
            }
            case Fed::Kind::PointerMove: {
                Pointer* p = nullptr;
                for (auto& q : pointers_)
                    if (q.id == f.id && q.down) p = &q;
                if (f.id == 0) primary_position_ = f.position;
                if (!p) break;  // hovering: only the position is kept
                // Movement adds up over the frame. A press at (10, 10), a move to (14, 12) and a
                // release at (15, 12) give a delta of (5, 2).
                p->delta += f.position - p->position;
                p->position = f.position;
                frame_events_.push_back({PointerEvent::Kind::Move, f.id, f.position});
                break;
            }
            case Fed::Kind::PointerUp: {
                Pointer* p = nullptr;
                for (auto& q : pointers_)
                    if (q.id == f.id && q.down) p = &q;
                if (!p) break;
                p->delta += f.position - p->position;
                p->position = f.position;
                // The entry stays in the list so that readers can see the release; the next
                // BeginFrame removes it.
                p->down = false;
                p->released_this_frame = true;
                frame_events_.push_back({PointerEvent::Kind::Up, f.id, f.position});
                break;
            }
            case Fed::Kind::Wheel:
                wheel_ += f.amount;
                break;
            case Fed::Kind::KeyDown:
                // Key repeat feeds further downs for a held key; insert then reports false and the
                // key does not count as pressed again.
                if (held_.insert(f.key).second) pressed_.insert(f.key);
                break;
            case Fed::Kind::KeyUp:
                // An up without a down is ignored. A key tapped within one frame ends up in both
                // pressed_ and released_ but not in held_, so GetKey misses the tap while
                // GetKeyDown sees it.
                if (held_.erase(f.key)) released_.insert(f.key);
                break;
            case Fed::Kind::Text:
                text_ += f.text;
                break;
            case Fed::Kind::Reset:
                // Held keys and pointers end as ordinary releases, each pointer at its last known
                // position, so readers see an Up for every Down. Events before the reset keep
                // their effect, and later ones can press again.
                for (Key k : held_)
                    released_.insert(k);
                held_.clear();
                for (auto& p : pointers_)
                    if (p.down) {
                        p.down = false;
                        p.released_this_frame = true;
                        frame_events_.push_back({PointerEvent::Kind::Up, p.id, p.position});
                    }
                break;
        }
    }
    // Down and Up events do not set primary_position_ themselves, so it is taken from pointer 0
    // here. When that pointer is not tracked, the last hover position stays.
    if (const Pointer* p = FindPointer(0)) primary_position_ = p->position;
}

}  // namespace engine
