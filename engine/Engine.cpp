/*
 * Runs the game frame by frame: Step advances the clocks, then delivers input, component
 * callbacks, routines, timed calls, destruction, scene loading and drawing in a fixed order.
 * Components sit in tracked_, whose slots are nulled on removal and closed up only in
 * RunDestruction, so passes can walk it by index while objects come and go. Routines and timed
 * calls follow the same pattern: stopping or cancelling only marks an entry, and a later step
 * removes it. Callbacks run through Guard, which logs their standard exceptions so that one
 * failing component does not end the frame.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
// Times are compared with a little slack so that 30 frames of 1/60 s reach 0.5 s.
constexpr double kTimeSlack = 1e-9;
}  // namespace

Engine::Engine() {
    // The newest engine becomes the current one, even if another still exists.
    g_current = this;
}

Engine::~Engine() {
    Engine* previous = g_current;
    // Callbacks during the teardown may ask for Engine::Current, so this engine has to be the
    // current one until it is finished.
    g_current = this;
    // Tear down every object in order, so components see their usual end.
    while (!roots_.empty())
        GameObject::DestroyImmediate(roots_.back().get());
    // Routine frames go after the objects; the handles are destroyed by hand, including those of
    // routines still waiting.
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    // Puts back another engine that was current; if this one was, none is current afterwards.
    g_current = previous == this ? nullptr : previous;
}

Engine& Engine::Current() {
    if (!g_current) throw Error("no engine is running");
    return *g_current;
}

Engine* Engine::CurrentOrNull() {
    return g_current;
}

namespace detail {
double ScaledNow() {
    return Engine::Current().ScaledTime();
}
double UnscaledNow() {
    return Engine::Current().UnscaledTime();
}
std::int64_t FrameNow() {
    return Engine::Current().FrameCount();
}
}  // namespace detail

// ---- the frame ----

void Engine::Step(double unscaled_delta) {
    // A negative step counts as zero, so the unscaled clock never runs backwards.
    if (unscaled_delta < 0) unscaled_delta = 0;
    // The frame number rises before anything runs, so a wait recorded in the last frame already
    // counts as older in this one.
    ++frame_;
    unscaled_delta_ = unscaled_delta;
    delta_ = unscaled_delta * time_scale_;
    unscaled_time_ += unscaled_delta_;
    time_ += delta_;

    if (on_input) on_input();
    for (std::size_t i = 0; i < input_hooks_.size(); ++i)
        input_hooks_[i]();
    // Starts come before updates, so a component's first Update follows its Start. One enabled
    // during the updates below gets its Start in the next frame.
    RunStarts();
    RunUpdates(false);
    for (std::size_t i = 0; i < after_update_hooks_.size(); ++i)
        after_update_hooks_[i]();
    RunRoutines(false);
    RunTimedCalls();
    RunUpdates(true);
    // Routines waiting for the end of the frame resume after LateUpdate but before destruction, so
    // they still see objects queued to go.
    RunRoutines(true);
    RunDestruction();
    // Scenes change only here, when no update or routine pass is walking the lists, and drawing
    // then shows the new scene.
    RunSceneLoad();
    if (on_draw) on_draw();
}

template <typename F>
void Engine::Guard(Component& c, const char* callback, F&& fn) {
    // Error is caught first because it carries a stack trace. Exceptions outside std::exception
    // are not caught and leave the frame.
    try {
        fn();
    } catch (const Error& e) {
        Log::Error(c.ClassName() + "." + callback + " on " + c.gameObject().Path() + ": " + e.what() + "\n" +
                   e.StackTrace());
    } catch (const std::exception& e) {
        Log::Error(c.ClassName() + "." + callback + " on " + c.gameObject().Path() + ": " + e.what());
    }
}

// ---- components ----

void Engine::Track(Component& c) {
    c.tracked_index_ = tracked_.size();
    // The order is stored once here, and RebuildLateOrder sorts by this stored value rather than
    // asking the component again.
    c.late_order_ = c.LateUpdateOrder();
    tracked_.push_back(&c);
    late_order_dirty_ = true;
}

void Engine::Untrack(Component& c) {
    // The test makes a second Untrack harmless. The slot is nulled, not erased, because a running
    // pass holds indices into the list.
    if (c.tracked_index_ < tracked_.size() && tracked_[c.tracked_index_] == &c) {
        tracked_[c.tracked_index_] = nullptr;
        tracked_dirty_ = true;
    }
}

void Engine::QueueStart(Component& c) {
    // A component gets Start once in its life and is queued at most once at a time, however often
    // it is enabled.
    if (c.started_ || c.start_queued_) return;
    c.start_queued_ = true;
    pending_starts_.emplace_back(&c);
}

void Engine::DeliverAwakeEnable(Component& c) {
    // Awake or OnEnable may destroy the component. The shared life record outlives it, so alive is
    // read from there before any field of c is touched again.
    auto life = c.Life();
    if (!c.awoken_) {
        c.awoken_ = true;
        Guard(c, "Awake", [&] { c.Awake(); });
        if (!life->alive || c.destroying_) return;
    }
    if (c.enabled_ && !c.live_enabled_ && c.owner_->ActiveInHierarchy()) {
        // Set before the callback, so a nested delivery does not call OnEnable twice.
        c.live_enabled_ = true;
        Guard(c, "OnEnable", [&] { c.OnEnable(); });
        if (!life->alive || c.destroying_) return;
        QueueStart(c);
    }
}

void Engine::DeliverDisable(Component& c) {
    // OnDisable goes only to a component whose OnEnable was delivered, which keeps the two paired.
    if (!c.live_enabled_) return;
    c.live_enabled_ = false;
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void Engine::DeliverDestroy(Component& c) {
    // The flag comes first: from here on passes skip the component and StartRoutine refuses it,
    // even when called from its own OnDestroy.
    c.destroying_ = true;
    StopRoutinesOf(c);
    CancelTimedCallsOf(c);
    // OnDestroy only follows an Awake, as nothing was set up before it.
    if (c.awoken_) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
    Untrack(c);
    c.MarkDead();
}

void Engine::QueueDestroy(GameObject& object) {
    // Held as a Ref rather than a pointer, since the object may be gone by the time the queue is
    // worked off.
    destroy_objects_.emplace_back(&object);
}

void Engine::QueueDestroy(Component& component) {
    destroy_components_.emplace_back(&component);
}

void Engine::RunStarts() {
    std::vector<Ref<Component>> due;
    // Taking the list first means that a Start queued by another Start waits for the next frame.
    due.swap(pending_starts_);
    for (auto& ref : due) {
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared before the checks below; otherwise QueueStart would refuse a component that was
        // skipped here as inactive.
        c->start_queued_ = false;
        if (c->started_) continue;
        if (!c->IsActiveAndEnabled()) continue;  // queued again at its next OnEnable
        // Set before the call, so a Start that throws is not tried again and the component still
        // receives updates.
        c->started_ = true;
        Guard(*c, "Start", [&] { c->Start(); });
    }
}

void Engine::RebuildLateOrder() {
    // Indices into tracked_, which keeps its slots (nulled when a component goes) until the
    // destruction phase compacts it; so a component destroyed during LateUpdate is skipped.
    late_order_.resize(tracked_.size());
    for (std::size_t i = 0; i < tracked_.size(); ++i)
        late_order_[i] = i;
    // The sort is stable, so equal orders keep their order in tracked_. Orders 0, 10 and -5 in
    // slots 0, 1 and 2 give 2, 0, 1. Emptied slots count as 0 and are skipped by RunUpdates.
    std::stable_sort(late_order_.begin(), late_order_.end(), [&](std::size_t a, std::size_t b) {
        const int oa = tracked_[a] ? tracked_[a]->late_order_ : 0;
        const int ob = tracked_[b] ? tracked_[b]->late_order_ : 0;
        return oa < ob;
    });
    late_order_dirty_ = false;
}

void Engine::RunUpdates(bool late) {
    if (late && late_order_dirty_) RebuildLateOrder();
    // Components made during the pass wait for the next frame (they have not started yet).
    std::size_t count = late ? late_order_.size() : tracked_.size();
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t i = late ? late_order_[k] : k;
        Component* c = tracked_[i];
        // Tested for each component at its turn, because an earlier callback in this pass may have
        // disabled or destroyed it.
        if (!c || !c->started_ || !c->live_enabled_ || c->destroying_) continue;
        if (late)
            Guard(*c, "LateUpdate", [&] { c->LateUpdate(); });
        else
            Guard(*c, "Update", [&] { c->Update(); });
    }
}

void Engine::QueueDestroyAfter(GameObject* object, Component* component, double delay) {
    // With no delay the destruction joins the queues that RunDestruction empties at the end of the
    // frame.
    if (delay <= 0) {
        if (object) QueueDestroy(*object);
        if (component) QueueDestroy(*component);
        return;
    }
    // Due on the scaled clock, so a time scale of 0 holds the destruction back.
    delayed_destroys_.push_back({Ref<GameObject>(object), Ref<Component>(component), time_ + delay});
}

void Engine::RunDelayedDestroys() {
    if (delayed_destroys_.empty()) return;
    // Due entries are moved out before any is destroyed, so the list is not being edited while
    // Destroy runs.
    std::vector<DelayedDestroy> due;
    std::erase_if(delayed_destroys_, [&](DelayedDestroy& d) {
        if (!d.object && !d.component) return true;  // gone by other means
        if (time_ + kTimeSlack < d.due) return false;
        due.push_back(std::move(d));
        return true;
    });
    for (auto& d : due) {
        if (GameObject* o = d.object.Get()) GameObject::Destroy(o);
        if (Component* c = d.component.Get()) GameObject::Destroy(c);
    }
}

void Engine::SendApplicationFocus(bool focused) {
    // Stored before the callbacks, so a handler that asks the engine sees the new state.
    focused_ = focused;
    std::size_t count = tracked_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = tracked_[i];
        // Unlike the updates this does not require started_: a component that is enabled but still
        // waiting for Start is told too.
        if (!c || !c->live_enabled_ || c->destroying_) continue;
        Guard(*c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    }
}

void Engine::SendApplicationPause(bool paused) {
    // Only records the state and tells the components; Step does not look at it and runs on when
    // called.
    paused_ = paused;
    std::size_t count = tracked_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = tracked_[i];
        if (!c || !c->live_enabled_ || c->destroying_) continue;
        Guard(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    }
}

void Engine::RunDestruction() {
    // Comes before the loop, so whatever it queues is destroyed in this same frame.
    RunDelayedDestroys();
    // Destruction may queue more (an OnDestroy destroying another object): loop until calm.
    while (!destroy_objects_.empty() || !destroy_components_.empty()) {
        // Each round works on a swapped-out batch, so items queued by a callback land in the
        // emptied list and are taken in the next round.
        std::vector<Ref<Component>> components;
        components.swap(destroy_components_);
        for (auto& ref : components)
            GameObject::DestroyImmediate(ref.Get());
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroy_objects_);
        for (auto& ref : objects)
            GameObject::DestroyImmediate(ref.Get());
    }
    // Closing the gaps moves components: from A, null, B the index of B goes from 2 to 1. Untrack
    // relies on tracked_index_, so it is renumbered here, and the late order, made of old indices,
    // must be rebuilt.
    if (tracked_dirty_) {
        tracked_.erase(std::remove(tracked_.begin(), tracked_.end(), nullptr), tracked_.end());
        for (std::size_t i = 0; i < tracked_.size(); ++i)
            tracked_[i]->tracked_index_ = i;
        tracked_dirty_ = false;
        late_order_dirty_ = true;
    }
    CompactRoutines();
    timed_calls_.erase(std::remove_if(timed_calls_.begin(), timed_calls_.end(),
                                      [](auto& t) { return t->cancelled || !t->owner_life->alive; }),
                       timed_calls_.end());
}

// ---- scenes ----

void Engine::LoadScene(std::string name) {
    // Only notes the name; a second call in the same frame replaces the first, and an empty name
    // loads nothing.
    pending_scene_ = std::move(name);
}

void Engine::RunSceneLoad() {
    if (pending_scene_.empty()) return;
    std::string name = std::move(pending_scene_);
    // Cleared before the builder runs, so a builder may ask for another scene, which then loads in
    // the next frame.
    pending_scene_.clear();
    // Going backwards keeps the lower indices valid when a root is removed. One destruction may
    // remove several roots, hence the bounds check inside.
    for (std::size_t i = roots_.size(); i-- > 0;) {
        if (i >= roots_.size()) continue;
        if (!roots_[i]->survive_load_) GameObject::DestroyImmediate(roots_[i].get());
    }
    active_scene_ = name;
    if (scene_builder_) {
        try {
            scene_builder_(*this, name);
        } catch (const std::exception& e) {
            Log::Error("scene \"" + name + "\" could not be loaded: " + e.what());
        }
    }
    Log::Info("scene \"" + name + "\" loaded");
    // Works off what the scene change queued and closes the emptied slots before the frame is
    // drawn.
    RunDestruction();
}

GameObject* Engine::Find(std::string_view name) const {
    auto slash = name.find('/');
    // For "A/B/C" the root must be named A and "B/C" is looked up below it. If that finds nothing
    // active, the next root named A is tried.
    if (slash != std::string_view::npos) {
        std::string_view first = name.substr(0, slash);
        for (auto& root : roots_)
            if (!root->destroying_ && root->ActiveSelf() && root->Name() == first) {
                GameObject* found = root->ChildByName(name.substr(slash + 1));
                if (found && found->ActiveInHierarchy()) return found;
            }
        return nullptr;
    }
    // Depth first over active objects only.
    std::vector<GameObject*> stack;
    // Pushed in reverse, so the first root is on top of the stack and is searched first.
    for (auto it = roots_.rbegin(); it != roots_.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // Skipping an inactive object also skips everything below it, since its children are never
        // pushed.
        if (o->destroying_ || !o->ActiveSelf()) continue;
        if (o->Name() == name) return o;
        for (int i = o->ChildCount() - 1; i >= 0; --i)
            stack.push_back(o->Child(i));
    }
    return nullptr;
}

// Takes ownership, so the returned pointer is always null. An index below 0 or past the end
// appends.
std::unique_ptr<GameObject> Engine::AdoptRoot(std::unique_ptr<GameObject> object, int index) {
    if (index < 0 || index > static_cast<int>(roots_.size()))
        roots_.push_back(std::move(object));
    else
        roots_.insert(roots_.begin() + index, std::move(object));
    return nullptr;
}

std::unique_ptr<GameObject> Engine::ReleaseRoot(GameObject& object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    // Ownership passes to the caller, and the object dies if the result is dropped. An object that
    // is not a root gives null.
    std::unique_ptr<GameObject> out = std::move(*it);
    roots_.erase(it);
    return out;
}

// ---- routines ----

RoutineId Engine::StartRoutine(Component& owner, Routine routine) {
    if (!routine.Valid()) return {};
    if (!owner.owner_ || !owner.owner_->ActiveInHierarchy() || owner.destroying_) {
        Log::Warning("routine of " + owner.ClassName() + " not started: " +
                     (owner.owner_ ? owner.owner_->Path() : std::string("?")) + " is inactive");
        return {};
    }
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = next_routine_id_++;
    entry->handle = routine.Release();
    entry->owner = &owner;
    // The life record tells whether the owner still exists without touching the owner pointer,
    // which may dangle by then.
    entry->owner_life = owner.Life();
    entry->handle.promise().id = entry->id;
    entry->handle.promise().owner = &owner;
    // Entries are allocated one by one, so this reference holds even if the routine starts others
    // and the vector grows.
    RoutineEntry& ref = *entry;
    live_routines_.insert(entry->id);
    routines_.push_back(std::move(entry));
    std::uint64_t id = ref.id;
    // The routine runs at once, inside this call, up to its first wait; it may already have ended
    // when the id is returned.
    Resume(ref);
    return RoutineId{id};
}

void Engine::Resume(RoutineEntry& entry) {
    entry.running = true;
    // The old wait is dropped first; the next co_await in the routine records a new one.
    entry.handle.promise().wait = {};
    // While the depth is above zero CompactRoutines does nothing, so no frame is destroyed while
    // it may still be on the call stack.
    ++routine_pass_depth_;
    entry.handle.resume();
    --routine_pass_depth_;
    entry.running = false;
    auto& promise = entry.handle.promise();
    // The exception was kept in the promise; it is thrown again here only to sort it by type for
    // the log. The routine then counts as finished.
    if (promise.failure) {
        std::string where = entry.owner_life->alive
                                ? entry.owner->ClassName() + " on " + entry.owner->gameObject().Path()
                                : std::string("a destroyed component");
        try {
            std::rethrow_exception(promise.failure);
        } catch (const Error& e) {
            Log::Error("routine of " + where + " failed: " + e.what() + "\n" + e.StackTrace());
        } catch (const std::exception& e) {
            Log::Error("routine of " + where + " failed: " + e.what());
        } catch (...) {
            Log::Error("routine of " + where + " failed with an unknown exception");
        }
        promise.failure = nullptr;
        entry.finished = true;
    }
    if (entry.handle.done()) entry.finished = true;
    if (entry.finished) live_routines_.erase(entry.id);
}

void Engine::StopRoutine(std::uint64_t id) {
    for (auto& r : routines_)
        if (r->id == id && !r->finished) {
            // Only marked, because a routine may stop itself while running; its frame is destroyed
            // later by CompactRoutines. Leaving the live set now lets a routine awaiting it go on.
            r->finished = true;
            live_routines_.erase(id);
        }
}

void Engine::StopRoutinesOf(const Component& owner) {
    for (auto& r : routines_)
        if (r->owner == &owner && !r->finished) {
            r->finished = true;
            live_routines_.erase(r->id);
        }
}

void Engine::RunRoutines(bool end_of_frame) {
    // Routines started during the pass have already run to their first wait, so they are left for
    // a later pass.
    std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineEntry& r = *routines_[i];
        if (r.finished || r.running) continue;
        if (!r.owner_life->alive) {
            r.finished = true;
            live_routines_.erase(r.id);
            continue;
        }
        const RoutineWait& w = r.handle.promise().wait;
        bool due = false;
        if (end_of_frame) {
            // Equal frames are enough here, so a wait begun during this frame's Update ends in the
            // same frame.
            due = w.kind == RoutineWait::Kind::EndOfFrame && w.frame <= frame_;
        } else {
            // A wait recorded in frame 7 is due in frame 8 at the earliest; without this a routine
            // started in Update could advance twice in one frame.
            bool later_frame = w.frame < frame_;
            switch (w.kind) {
                case RoutineWait::Kind::NextFrame:
                    due = later_frame;
                    break;
                case RoutineWait::Kind::ScaledSeconds:
                    due = later_frame && time_ + kTimeSlack >= w.until;
                    break;
                case RoutineWait::Kind::RealSeconds:
                    due = later_frame && unscaled_time_ + kTimeSlack >= w.until;
                    break;
                case RoutineWait::Kind::Condition: {
                    if (!later_frame) break;
                    try {
                        // An empty condition counts as met. One that throws ends its routine, and
                        // the pass moves on to the next.
                        due = !w.condition || w.condition();
                    } catch (const std::exception& e) {
                        Log::Error(std::string("routine condition failed: ") + e.what());
                        r.finished = true;
                        live_routines_.erase(r.id);
                        continue;
                    }
                    break;
                }
                case RoutineWait::Kind::Child:
                    // No later frame is needed: if the awaited routine stands earlier in the list
                    // and ends in this pass, the waiting one resumes in the same pass.
                    due = !RoutineAlive(w.child);
                    break;
                default:
                    break;
            }
        }
        if (due) Resume(r);
    }
    if (routine_pass_depth_ == 0) CompactRoutines();
}

void Engine::CompactRoutines() {
    if (routine_pass_depth_ != 0) return;
    // Destroying a frame runs the destructors of its locals, which may start or stop routines:
    // take the finished entries out first, then destroy them.
    std::vector<std::unique_ptr<RoutineEntry>> dead;
    // Survivors slide forward in their order: of A finished, B, C finished, D, the list keeps B,
    // D.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->finished && !routines_[i]->running)
            dead.push_back(std::move(routines_[i]));
        else
            routines_[keep++] = std::move(routines_[i]);
    }
    routines_.resize(keep);
    for (auto& r : dead)
        if (r->handle) r->handle.destroy();
}

void Routine::await_suspend(Handle parent) {
    Component* owner = parent.promise().owner;
    // StartRoutine sets the owner, so a routine resumed in some other way has none.
    if (!owner) throw Error("a routine awaited another outside the routine scheduler");
    // The child belongs to the same component and runs to its first wait here. Even if it ends at
    // once, the parent stays suspended until a routine pass checks it.
    RoutineId child = Engine::Current().StartRoutine(*owner, std::move(*this));
    parent.promise().wait = {RoutineWait::Kind::Child, 0, Engine::Current().FrameCount(), {}, child.value};
}

bool RoutineId::await_ready() const noexcept {
    Engine* e = Engine::CurrentOrNull();
    // Awaiting a routine that has ended, or with no engine present, continues without suspending.
    return !e || !e->RoutineAlive(value);
}

void RoutineId::await_suspend(Routine::Handle parent) const {
    parent.promise().wait = {RoutineWait::Kind::Child, 0, Engine::Current().FrameCount(), {}, value};
}

// ---- timed calls ----

InvokeId Engine::AddTimedCall(Component& owner, std::function<void()> fn, double delay, double period,
                              bool repeating, std::string name) {
    auto call = std::make_unique<TimedCall>();
    call->id = next_call_id_++;
    call->owner = &owner;
    call->owner_life = owner.Life();
    call->fn = std::move(fn);
    // A negative delay counts as 0. Due times follow the scaled clock, so timed calls slow down
    // and stop with it.
    call->due = time_ + (delay < 0 ? 0 : delay);
    call->period = period;
    call->repeating = repeating;
    call->name = std::move(name);
    InvokeId id{call->id};
    timed_calls_.push_back(std::move(call));
    return id;
}

void Engine::CancelTimedCall(std::uint64_t id) {
    // Only marked, since RunTimedCalls may be walking the list; RunDestruction erases the entry.
    for (auto& t : timed_calls_)
        if (t->id == id) t->cancelled = true;
}

void Engine::CancelTimedCallsOf(const Component& owner) {
    for (auto& t : timed_calls_)
        if (t->owner == &owner) t->cancelled = true;
}

void Engine::CancelTimedCallsNamed(const Component& owner, std::string_view name) {
    for (auto& t : timed_calls_)
        if (t->owner == &owner && t->name == name) t->cancelled = true;
}

bool Engine::HasTimedCallsNamed(const Component& owner, std::string_view name) const {
    // A one-time call is marked cancelled before it runs, so from inside its own function it no
    // longer counts.
    return std::any_of(timed_calls_.begin(), timed_calls_.end(), [&](auto& t) {
        return t->owner == &owner && !t->cancelled && t->owner_life->alive && t->name == name;
    });
}

bool Engine::HasTimedCalls(const Component& owner) const {
    return std::any_of(timed_calls_.begin(), timed_calls_.end(),
                       [&](auto& t) { return t->owner == &owner && !t->cancelled; });
}

void Engine::RunTimedCalls() {
    // A call added by another call waits for the next frame, even with a delay of 0.
    std::size_t count = timed_calls_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TimedCall& t = *timed_calls_[i];
        if (t.cancelled || !t.owner_life->alive) continue;
        // The next due time is counted from the last one, not from now: due at 1.0 with period 0.5
        // and reached at 2.2, it runs once and is next due at 1.5. A period of 0 or less runs
        // every frame.
        if (time_ + kTimeSlack < t.due) continue;
        // At most once a frame: a late repeating call catches up one period per frame.
        if (t.repeating)
            t.due += t.period > 0 ? t.period : 0;
        else
            t.cancelled = true;
        auto fn = t.fn;  // the call may cancel itself or add others
        Component& owner = *t.owner;
        Guard(owner, "Invoke", [&] { fn(); });
    }
}

}  // namespace engine
