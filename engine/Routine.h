#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

class Component;

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, ScaledSeconds, RealSeconds, Condition, Child };
    Kind kind = Kind::None;
    double until = 0;        // scaled or unscaled time at which the wait ends
    std::int64_t frame = 0;  // frame in which the wait began; it ends in a later frame
    std::function<bool()> condition;
    std::uint64_t child = 0;  // id of a routine this one waits for
};

// A resumable routine (C++20 coroutine) owned by a component. Write it as a member function
// returning engine::Routine and start it with Component::StartRoutine:
//
//   engine::Routine Fader::Run() {
//       co_await engine::WaitRealSeconds{0.5};
//       co_await engine::EndOfFrame{};
//   }
//   StartRoutine(Run());
//
// It runs at once up to its first wait; the frame loop resumes it when the wait is over. A
// routine can wait for another: `co_await StartRoutine(Other())` or `co_await Other()`.
class Routine {
  public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr failure;
        std::uint64_t id = 0;
        Component* owner = nullptr;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine inside another starts it under the same owner and waits for its end.
    bool await_ready() const noexcept { return Done(); }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

  private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies a started routine, for StopRoutine and for awaiting it.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool await_ready() const noexcept;
    void await_suspend(Routine::Handle parent) const;
    void await_resume() const noexcept {}
};

namespace detail {
double ScaledNow();
double UnscaledNow();
std::int64_t FrameNow();
}  // namespace detail

// Waits until the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {RoutineWait::Kind::NextFrame, 0, detail::FrameNow(), {}, 0};
    }
    void await_resume() const noexcept {}
};

// Waits for the next physics step. The engine has no separate physics clock: the next physics
// step is the next frame, so this is NextFrame.
using NextPhysicsStep = NextFrame;

// Waits until the end of the current frame (after LateUpdate, before destruction and drawing).
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {RoutineWait::Kind::EndOfFrame, 0, detail::FrameNow(), {}, 0};
    }
    void await_resume() const noexcept {}
};

// Waits for seconds of game time; it never ends while the time scale is 0.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {
            RoutineWait::Kind::ScaledSeconds, detail::ScaledNow() + seconds, detail::FrameNow(), {}, 0};
    }
    void await_resume() const noexcept {}
};

// Waits for seconds of real time, whatever the time scale.
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {
            RoutineWait::Kind::RealSeconds, detail::UnscaledNow() + seconds, detail::FrameNow(), {}, 0};
    }
    void await_resume() const noexcept {}
};

// Waits until the condition holds, tested once a frame from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = {RoutineWait::Kind::Condition, 0, detail::FrameNow(), condition, 0};
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
