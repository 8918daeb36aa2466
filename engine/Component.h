#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Engine;

// Identifies a timed call made with Invoke or InvokeRepeating, for CancelInvoke.
struct InvokeId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

// A behaviour attached to a scene object. The callbacks run in a fixed order:
//   Awake     inside AddComponent (or template instantiation) when the object is active in the
//             hierarchy, otherwise at its first activation;
//   OnEnable  right after Awake and at every later activation or enabling;
//   Start     once, before the first Update, never inside the call that created the component;
//   Update, LateUpdate  every frame while enabled and active;
//   OnDisable at every deactivation or disabling, and before destruction;
//   OnDestroy last.
// OnApplicationFocus and OnApplicationPause reach enabled, active components when the engine is
// told of a focus or pause change (Engine::SendApplicationFocus / SendApplicationPause).
//
// LateUpdate runs in ascending LateUpdateOrder, components of one order in creation order. The
// engine's own late work uses the orders below; game code keeps 0 unless it must come before or
// after them.
class Component : public Object {
  public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // The registered class name, or the C++ type name for unregistered ones.
    virtual std::string ClassName() const;

    // Starts a routine owned by this component; it runs at once up to its first wait. Routines
    // stop when the object becomes inactive or is destroyed.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Calls fn after `delay` seconds of game time; repeating calls then fire every `period`.
    InvokeId Invoke(std::function<void()> fn, double delay);
    InvokeId InvokeRepeating(std::function<void()> fn, double delay, double period);
    // The same under a name, so that CancelInvoke(name) stops every call of that name.
    InvokeId Invoke(std::string name, std::function<void()> fn, double delay);
    InvokeId InvokeRepeating(std::string name, std::function<void()> fn, double delay, double period);
    void CancelInvoke(InvokeId id);
    void CancelInvoke();  // every timed call of this component
    // Every pending timed call of this component made under the name; other names go on.
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Late-update orders (lower first): gesture recognisers that read the frame's pointers,
    // camera movers (drag and pinch of the camera, with their limits), the default, camera
    // followers that track an object after everything else moved.
    static constexpr int kLateOrderGestures = -200;
    static constexpr int kLateOrderCameraInput = -100;
    static constexpr int kLateOrderDefault = 0;
    static constexpr int kLateOrderCameraFollow = 100;
    // This component's order, read once when it is attached.
    virtual int LateUpdateOrder() const { return kLateOrderDefault; }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }

  private:
    friend class GameObject;
    friend class Engine;

    GameObject* owner_ = nullptr;  // the object that owns this component
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool start_queued_ = false;
    bool live_enabled_ = false;  // OnEnable delivered and not yet matched by OnDisable
    bool destroying_ = false;
    std::size_t tracked_index_ = 0;
    int late_order_ = 0;
};

}  // namespace engine
