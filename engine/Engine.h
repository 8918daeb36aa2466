#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace engine {

// The world: the loaded scene's objects, the objects that survive scene loads, and the frame
// loop that drives them. One engine is current at a time (the game's, or a test's fresh one).
//
// One frame: input, Start of new components, Update, the after-update steps (the navigation
// step: agents move their objects), routines that are due, timed calls, LateUpdate (in the
// components' late-update order, see Component::LateUpdateOrder), end-of-frame routines,
// deferred destruction (also of objects whose destruction delay ran out) and scene load,
// drawing. "The next physics step" of the game is the next frame (engine::NextPhysicsStep).
class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    // One frame of `unscaled_delta` real seconds.
    void Step(double unscaled_delta);

    // Time, also read through engine::Time.
    double ScaledTime() const { return time_; }
    double UnscaledTime() const { return unscaled_time_; }
    double DeltaTime() const { return delta_; }
    double UnscaledDeltaTime() const { return unscaled_delta_; }
    double TimeScale() const { return time_scale_; }
    void SetTimeScale(double scale) { time_scale_ = scale < 0 ? 0 : scale; }
    std::int64_t FrameCount() const { return frame_; }

    // Objects.
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    // The first active object of that name (or "Root/Child" path), depth first over the roots.
    GameObject* Find(std::string_view name) const;

    // Scenes: a load replaces every object not marked to survive, at the end of the frame.
    using SceneBuilder = std::function<void(Engine&, const std::string& name)>;
    void SetSceneBuilder(SceneBuilder builder) { scene_builder_ = std::move(builder); }
    void LoadScene(std::string name);
    const std::string& ActiveScene() const { return active_scene_; }
    bool SceneLoadPending() const { return !pending_scene_.empty(); }

    // Presenter hooks: called at the start of a frame and after it.
    std::function<void()> on_input;
    std::function<void()> on_draw;
    // More input-phase work (input state, UI events, gestures), run after on_input in the order
    // added.
    void AddInputHook(std::function<void()> hook) { input_hooks_.push_back(std::move(hook)); }
    // Work run every frame right after Update, in the order added (the navigation step).
    void AddAfterUpdateHook(std::function<void()> hook) { after_update_hooks_.push_back(std::move(hook)); }

    // The application's focus and pause, as the window or the device reports them: delivered at
    // once to OnApplicationFocus / OnApplicationPause of every component that is enabled and
    // active in the hierarchy, in creation order. Headless tests call these to inject them. A
    // repeated state is delivered again (the platforms do that too).
    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);
    bool HasFocus() const { return focused_; }
    bool IsPaused() const { return paused_; }

    // Frames per second the presenter aims at; 0 or less: as fast as it can (or the display's
    // rate with vertical sync). The headless presenter steps fixed frames and ignores both.
    void SetTargetFrameRate(int fps) { target_frame_rate_ = fps; }
    int TargetFrameRate() const { return target_frame_rate_; }
    // Whether the window presenter waits for the display's refresh (on by default).
    void SetVSync(bool on) { vsync_ = on; }
    bool VSync() const { return vsync_; }

    // One instance of T per engine (input state, UI event system, asset cache), made on first use
    // as T(Engine&) and destroyed with the engine, after its objects.
    template <typename T>
    T& Subsystem() {
        auto key = std::type_index(typeid(T));
        if (auto it = subsystems_.find(key); it != subsystems_.end())
            return *static_cast<T*>(it->second.get());
        auto made = std::make_shared<T>(*this);
        T& ref = *made;
        subsystems_.emplace(key, std::move(made));
        return ref;
    }

    // Where assets are read from.
    const std::filesystem::path& AssetRoot() const { return asset_root_; }
    void SetAssetRoot(std::filesystem::path root) { asset_root_ = std::move(root); }

  private:
    friend class GameObject;
    friend class Component;
    friend class Routine;
    friend struct RoutineId;

    struct RoutineEntry {
        std::uint64_t id = 0;
        Routine::Handle handle;
        Component* owner = nullptr;
        std::shared_ptr<Liveness> owner_life;
        bool running = false;
        bool finished = false;
    };
    struct TimedCall {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        std::shared_ptr<Liveness> owner_life;
        std::function<void()> fn;
        double due = 0;
        double period = 0;
        bool repeating = false;
        bool cancelled = false;
        std::string name;  // for cancelling by name; empty when made without one
    };
    struct DelayedDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due = 0;
    };

    // Components.
    void Track(Component& c);
    void Untrack(Component& c);
    void QueueStart(Component& c);
    void DeliverAwakeEnable(Component& c);
    void DeliverDisable(Component& c);
    void DeliverDestroy(Component& c);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void QueueDestroyAfter(GameObject* object, Component* component, double delay);
    void RunDelayedDestroys();
    void RebuildLateOrder();

    // Calls a component's callback and logs what it throws.
    template <typename F>
    void Guard(Component& c, const char* callback, F&& fn);

    // Routines.
    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(std::uint64_t id);
    void StopRoutinesOf(const Component& owner);
    void Resume(RoutineEntry& entry);
    bool RoutineAlive(std::uint64_t id) const { return live_routines_.count(id) > 0; }
    void RunRoutines(bool end_of_frame);
    void CompactRoutines();

    // Timed calls.
    InvokeId AddTimedCall(Component& owner, std::function<void()> fn, double delay, double period,
                          bool repeating, std::string name = {});
    void CancelTimedCall(std::uint64_t id);
    void CancelTimedCallsOf(const Component& owner);
    void CancelTimedCallsNamed(const Component& owner, std::string_view name);
    bool HasTimedCalls(const Component& owner) const;
    bool HasTimedCallsNamed(const Component& owner, std::string_view name) const;
    void RunTimedCalls();

    void RunStarts();
    void RunUpdates(bool late);
    void RunDestruction();
    void RunSceneLoad();

    std::unique_ptr<GameObject> AdoptRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& object);

    double time_ = 0, unscaled_time_ = 0, delta_ = 0, unscaled_delta_ = 0, time_scale_ = 1;
    std::int64_t frame_ = 0;

    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> tracked_;  // every live component, in creation order; null once gone
    bool tracked_dirty_ = false;
    std::vector<std::size_t> late_order_;  // indices into tracked_ by late-update order, then creation
    bool late_order_dirty_ = true;
    std::vector<Ref<Component>> pending_starts_;
    std::vector<Ref<GameObject>> destroy_objects_;
    std::vector<Ref<Component>> destroy_components_;
    std::vector<DelayedDestroy> delayed_destroys_;

    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::unordered_set<std::uint64_t> live_routines_;
    std::uint64_t next_routine_id_ = 1;
    int routine_pass_depth_ = 0;

    std::vector<std::unique_ptr<TimedCall>> timed_calls_;
    std::uint64_t next_call_id_ = 1;

    SceneBuilder scene_builder_;
    std::string pending_scene_;
    std::string active_scene_;
    std::filesystem::path asset_root_ = "assets";
    std::vector<std::function<void()>> input_hooks_;
    std::vector<std::function<void()>> after_update_hooks_;
    bool focused_ = true;
    bool paused_ = false;
    int target_frame_rate_ = 0;
    bool vsync_ = true;
    std::unordered_map<std::type_index, std::shared_ptr<void>> subsystems_;  // last: gone first
};

// Game time and real time of the current engine.
class Time {
  public:
    static double DeltaTime() { return Engine::Current().DeltaTime(); }
    static double UnscaledDeltaTime() { return Engine::Current().UnscaledDeltaTime(); }
    static double TimeSinceStart() { return Engine::Current().ScaledTime(); }
    static double UnscaledTime() { return Engine::Current().UnscaledTime(); }
    static double TimeScale() { return Engine::Current().TimeScale(); }
    static void SetTimeScale(double scale) { Engine::Current().SetTimeScale(scale); }
    static std::int64_t FrameCount() { return Engine::Current().FrameCount(); }
};

// The application settings of the current engine that the presenter honours.
class Application {
  public:
    static void SetTargetFrameRate(int fps) { Engine::Current().SetTargetFrameRate(fps); }
    static int TargetFrameRate() { return Engine::Current().TargetFrameRate(); }
    static void SetVSync(bool on) { Engine::Current().SetVSync(on); }
    static bool VSync() { return Engine::Current().VSync(); }
};

}  // namespace engine
