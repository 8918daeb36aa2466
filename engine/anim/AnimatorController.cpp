/*
 * Turns a controller's JSON into states, triggers and transitions, checking each field on the way.
 * FromJson reads triggers and states before the default state and the transitions, since those
 * refer to them by name and are resolved to indices or checked at once. The first fault throws an
 * Error that names the place, and the half-built controller is dropped. Only a missing clip is
 * tolerated: it is logged and its state stays empty. Load goes through the AnimationLibrary, so
 * Animators that use the same path share one controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationLibrary.h"

namespace engine {

namespace {

// Never returns, so code after a failed check can rely on the checked condition.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw Error(where + ": " + what);
}

std::string Text(const TemplateJson& j, const std::string& where) {
    if (!j.is_string() || j.get<std::string>().empty()) Fail(where, "expected a non-empty text");
    return j.get<std::string>();
}

// Refuses misspelled optional fields, which would otherwise be ignored silently: "exittime" fails
// here instead of leaving the transition without its exit time.
void OnlyKnown(const TemplateJson& j, const std::set<std::string>& known, const std::string& where) {
    if (!j.is_object()) Fail(where, "expected an object");
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!known.count(it.key())) Fail(where + "." + it.key(), "unknown field");
}

}  // namespace

double AnimatorController::State::Length() const {
    // The one second for an empty state gives normalized time and exit times something to be
    // measured against.
    return clip ? clip->length : 1.0;
}

bool AnimatorController::State::Loops() const {
    return clip && clip->loop;
}

AnimatorController AnimatorController::FromJson(const TemplateJson& json, const std::string& label,
                                                ClipSource clips) {
    OnlyKnown(json, {"defaultState", "triggers", "states", "transitions"}, label);
    // The library is looked up when a clip is asked for; a caller that passes its own source can
    // parse without a current engine.
    if (!clips) clips = [](const std::string& path) { return AnimationLibrary::Current().Clip(path); };
    AnimatorController c;
    c.name = label;

    if (json.contains("triggers")) {
        const auto& t = json["triggers"];
        if (!t.is_array()) Fail(label + ": triggers", "expected a list of names");
        for (std::size_t i = 0; i < t.size(); ++i) {
            std::string name = Text(t[i], label + ": triggers[" + std::to_string(i) + "]");
            // Compares with the names read so far, so the error points at the second occurrence.
            if (c.HasTrigger(name))
                Fail(label + ": triggers[" + std::to_string(i) + "]", "\"" + name + "\" twice");
            c.triggers.push_back(name);
        }
    }

    if (!json.contains("states") || !json["states"].is_array() || json["states"].empty())
        Fail(label + ": states", "expected a list of at least one state");
    const auto& states = json["states"];
    for (std::size_t i = 0; i < states.size(); ++i) {
        std::string where = label + ": states[" + std::to_string(i) + "]";
        const auto& sj = states[i];
        OnlyKnown(sj, {"name", "clip", "speed"}, where);
        if (!sj.contains("name")) Fail(where, "missing field \"name\"");
        State s;
        s.name = Text(sj["name"], where + ".name");
        // Names must be unique because FindState returns the first match; a second state of that
        // name could not be reached by name.
        if (c.FindState(s.name) >= 0) Fail(where + ".name", "state \"" + s.name + "\" twice");
        if (sj.contains("speed")) {
            if (!sj["speed"].is_number() || !std::isfinite(sj["speed"].get<double>()))
                Fail(where + ".speed", "expected a number");
            s.speed = sj["speed"].get<float>();
        }
        if (sj.contains("clip")) {
            s.clip_path = Text(sj["clip"], where + ".clip");
            s.clip = clips(s.clip_path);
            if (!s.clip)
                Log::Error(where + ": clip \"" + s.clip_path + "\" is missing; the state stays empty");
        }
        // A state's position in the list is its identity from here on: default_state,
        // Transition::from and Transition::to hold this index, so the list must not be reordered
        // later.
        c.states.push_back(std::move(s));
    }

    if (json.contains("defaultState")) {
        std::string name = Text(json["defaultState"], label + ": defaultState");
        // With states idle, walk and hit, "hit" gives 2. Without the field, default_state stays 0,
        // the first state.
        c.default_state = c.FindState(name);
        if (c.default_state < 0) Fail(label + ": defaultState", "no state \"" + name + "\"");
    }

    if (json.contains("transitions")) {
        const auto& ts = json["transitions"];
        if (!ts.is_array()) Fail(label + ": transitions", "expected a list");
        for (std::size_t i = 0; i < ts.size(); ++i) {
            std::string where = label + ": transitions[" + std::to_string(i) + "]";
            const auto& tj = ts[i];
            OnlyKnown(tj, {"from", "to", "trigger", "exitTime"}, where);
            Transition t;
            if (!tj.contains("from")) Fail(where, "missing field \"from\"");
            if (!tj.contains("to")) Fail(where, "missing field \"to\"");
            std::string from = Text(tj["from"], where + ".from");
            // For "*" the field keeps its initial -1, any state. An unknown name also gives -1
            // from FindState, so it must fail here or it would pass as "*".
            if (from != "*") {
                t.from = c.FindState(from);
                if (t.from < 0) Fail(where + ".from", "no state \"" + from + "\"");
            }
            std::string to = Text(tj["to"], where + ".to");
            t.to = c.FindState(to);
            if (t.to < 0) Fail(where + ".to", "no state \"" + to + "\"");
            if (tj.contains("trigger")) {
                t.trigger = Text(tj["trigger"], where + ".trigger");
                if (!c.HasTrigger(t.trigger)) Fail(where + ".trigger", "no trigger \"" + t.trigger + "\"");
            }
            if (tj.contains("exitTime")) {
                // The type is tested first, because get<double> on a text would throw the JSON
                // library's own exception instead of an Error naming the field.
                if (!tj["exitTime"].is_number() || tj["exitTime"].get<double>() < 0 ||
                    !std::isfinite(tj["exitTime"].get<double>()))
                    Fail(where + ".exitTime", "expected a normalized time of 0 or more");
                t.exit_time = tj["exitTime"].get<double>();
            }
            // With neither condition the transition would fire at the first try after its state is
            // entered.
            if (t.trigger.empty() && !t.exit_time) Fail(where, "needs a trigger or an exit time");
            // With an exit time alone it would fire from every state that reaches that time, its
            // own target included, which would then restart over and over.
            if (t.from < 0 && t.trigger.empty()) Fail(where, "a transition from any state needs a trigger");
            // File order is kept, since the Animator takes the first transition that can fire.
            c.transitions.push_back(std::move(t));
        }
    }
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    return AnimationLibrary::Current().Controller(path);
}

// Returns -1 when no state has the name; callers must test for it before using the result as an
// index.
int AnimatorController::FindState(const std::string& state) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::HasTrigger(const std::string& trigger) const {
    return std::find(triggers.begin(), triggers.end(), trigger) != triggers.end();
}

}  // namespace engine
