#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Engine;

// Keys the game and its developer inputs read; presenters map their own codes to these.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
    Space, Return, Escape, Backspace, Delete, Tab, Left, Right, Up, Down, Shift, Control, Alt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

// The pointer, wheel, key and text input of one engine. Presenters (and tests) feed events at
// any time; they take effect at the start of the next frame's input phase, in the order given,
// and what they changed ("down this frame", "released this frame") holds for that whole frame.
//
// Screen points are virtual-screen pixels with the origin at the lower left and y up, as UI
// positions are (ToScreen converts a top-left, y-down window position). Pointer 0 is the primary
// pointer (the left mouse button or the first finger).
class Input {
  public:
    struct Pointer {
        int id = 0;
        Vec2 position;
        Vec2 delta;           // movement during this frame
        Vec2 press_position;  // where it went down
        bool pressed_this_frame = false;
        bool released_this_frame = false;
        bool down = false;
    };
    // One pointer event of this frame, in the order fed.
    struct PointerEvent {
        enum class Kind { Down, Move, Up };
        Kind kind;
        int id;
        Vec2 position;
    };

    explicit Input(Engine& engine);
    // The input of the current engine.
    static Input& Current();
    // A window position (origin top left, y down) as a screen point, for a screen of that height.
    static Vec2 ToScreen(Vec2 top_left, float screen_height);

    // Feeding.
    void FeedPointerDown(int id, Vec2 screen);
    void FeedPointerMove(int id, Vec2 screen);
    void FeedPointerUp(int id, Vec2 screen);
    void FeedWheel(float delta);  // positive: away from the user (scroll up)
    void FeedKeyDown(Key key);
    void FeedKeyUp(Key key);
    void FeedText(std::string utf8);
    // Forgets every held key and pointer (the window lost focus).
    void FeedReset();

    // Reading, for the current frame.
    bool GetKey(Key key) const { return held_.count(key) > 0; }
    bool GetKeyDown(Key key) const { return pressed_.count(key) > 0; }
    bool GetKeyUp(Key key) const { return released_.count(key) > 0; }
    // Pointers down now or released this frame, by id.
    const std::vector<Pointer>& Pointers() const { return pointers_; }
    const Pointer* FindPointer(int id) const;
    // Pointers down now (not those released this frame).
    int PointerDownCount() const;
    bool PrimaryDown() const;
    bool PrimaryPressedThisFrame() const;
    bool PrimaryReleasedThisFrame() const;
    Vec2 PrimaryPosition() const { return primary_position_; }
    float WheelDelta() const { return wheel_; }
    const std::string& TextThisFrame() const { return text_; }
    const std::vector<PointerEvent>& PointerEventsThisFrame() const { return frame_events_; }

    // Makes the fed events this frame's input; the engine's input phase calls it.
    void BeginFrame();

  private:
    struct Fed {
        enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Reset };
        Kind kind = Kind::Reset;
        int id = 0;
        Vec2 position;
        float amount = 0;
        Key key = Key::None;
        std::string text;
    };
    Pointer& Track(int id);

    std::vector<Fed> fed_;
    std::vector<Pointer> pointers_;
    std::vector<PointerEvent> frame_events_;
    std::set<Key> held_, pressed_, released_;
    float wheel_ = 0;
    std::string text_;
    Vec2 primary_position_;
};

}  // namespace engine
