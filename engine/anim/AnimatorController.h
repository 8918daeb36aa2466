#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"

namespace engine {

class AnimationClip;

// The state machine an Animator runs: states with clips, triggers, and transitions fired by a
// trigger, by the end of a state's clip (an exit time), or by both.
//
// File format, "controllers/<path>.json" under the asset root:
//
//   {"defaultState": "idle",                      optional: the first state otherwise
//    "triggers": ["Walk", "Hit"],
//    "states": [{"name": "idle", "clip": "pig/idle", "speed": 1},      clip and speed optional
//               {"name": "walk", "clip": "pig/walk"}, {"name": "hit", "clip": "pig/hit"}],
//    "transitions": [{"from": "idle", "to": "walk", "trigger": "Walk"},
//                    {"from": "*", "to": "hit", "trigger": "Hit"},     "*": from any state
//                    {"from": "hit", "to": "idle", "exitTime": 1}]}    normalized time
//
// A transition needs a trigger, an exit time, or both (then the trigger counts only once the
// exit time is reached). Transitions from any state are tried before those of the current state,
// each group in file order; the first that can fire does, at once (no blending), and consumes
// its trigger. A trigger that no transition consumes stays set until one does or it is reset.
// A state without a clip lasts one second.
class AnimatorController {
  public:
    struct State {
        std::string name;
        std::string clip_path;
        std::shared_ptr<const AnimationClip> clip;  // none: an empty state
        float speed = 1;
        double Length() const;
        bool Loops() const;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::string trigger;  // empty: none
        std::optional<double> exit_time;
    };
    using ClipSource = std::function<std::shared_ptr<const AnimationClip>(const std::string& path)>;

    std::string name;
    std::vector<State> states;
    int default_state = 0;
    std::vector<std::string> triggers;
    std::vector<Transition> transitions;

    // Reads a controller; clips are asked of `clips` (the current engine's library by default).
    // A missing clip is logged and leaves its state empty; any other fault throws engine::Error
    // naming `label` and the field.
    static AnimatorController FromJson(const TemplateJson& json, const std::string& label,
                                       ClipSource clips = {});
    // "controllers/<path>.json" of the current engine's assets, read once; nothing when it is
    // missing or refused (logged).
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);

    int FindState(const std::string& state) const;
    bool HasTrigger(const std::string& trigger) const;
};

}  // namespace engine
