/*
 * Keeps one table for the whole program, from handler name to one entry per component class, and
 * runs the fitting entries when a clip fires an event. Add fills the table, and Dispatch looks the
 * event's name up and offers every entry found to the target's components. Handlers are free to
 * change components and registrations, so Dispatch works on copies and weighs each component's
 * handle again before each call.
 */
#include "engine/anim/AnimationEvents.h"

#include <set>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

// The table is built on the first call, so a static initializer in another source file can already
// register handlers.
std::map<std::string, std::vector<AnimationEvents::Entry>>& AnimationEvents::Table() {
    static std::map<std::string, std::vector<Entry>> table;
    return table;
}

void AnimationEvents::Add(const std::string& name, std::type_index type, Call call,
                          bool (*matches)(const Component&)) {
    auto& entries = Table()[name];
    // A class has at most one entry per name: registering it again replaces the call instead of
    // running both.
    for (auto& e : entries)
        if (e.type == type) {
            e.call = std::move(call);
            e.matches = matches;
            return;
        }
    entries.push_back({type, std::move(call), matches});
}

void AnimationEvents::Unregister(const std::string& name) {
    Table().erase(name);
}

int AnimationEvents::Dispatch(GameObject& target, const AnimationEvent& event) {
    auto found = Table().find(event.handler);
    // Handlers may add or remove components: walk a snapshot of handles.
    std::vector<Ref<Component>> components;
    for (auto& c : target.Components())
        components.emplace_back(c.get());
    Ref<GameObject> alive(target);
    int ran = 0;
    if (found != Table().end()) {
        // Copies, so that a handler registering another one does not move the list under us.
        std::vector<Entry> entries = found->second;
        for (auto& ref : components) {
            for (auto& entry : entries) {
                Component* c = ref.Get();
                if (!c || !alive) return ran;
                // The test is a dynamic_cast, so a component of a derived class also fits an entry
                // registered for its base; with both registered, both run.
                if (!entry.matches(*c)) continue;
                // Counted before the call, so a handler that throws still counts as run and the
                // event is not reported as unhandled.
                ++ran;
                try {
                    entry.call(*c, event);
                } catch (const Error& e) {
                    Log::Error("animation event " + event.handler + " of clip " + event.clip + " on " +
                               target.Path() + ": " + e.what() + "\n" + e.StackTrace());
                } catch (const std::exception& e) {
                    Log::Error("animation event " + event.handler + " of clip " + event.clip + " on " +
                               target.Path() + ": " + e.what());
                }
            }
        }
    }
    if (ran == 0 && alive) {
        static std::set<std::string> reported;
        // For clip "pig/walk" and handler "Step" the key is "pig/walk|Step"; a second object with
        // the same pair stays silent.
        if (reported.insert(event.clip + "|" + event.handler).second)
            Log::Warning("animation event " + event.handler + " of clip " + event.clip +
                         " has no handler on " + target.Path());
    }
    return ran;
}

}  // namespace engine
