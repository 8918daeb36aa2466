#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ComponentRegistry.h"
#include "engine/Math.h"

namespace engine {

class GameObject;

// A named moment of a clip that calls a handler on the animated object (see AnimationEvents).
struct AnimationEvent {
    double time = 0;
    std::string handler;
    std::string text;   // optional argument
    double number = 0;  // optional argument
    std::string clip;   // the clip it belongs to, for messages
};

template <typename T>
struct Keyframe {
    double time = 0;
    T value{};
};

// A clip: its length, curves on the local position, the local scale, the opacity and the sprite
// of the animated object or of objects below it, events at times, and an end event.
//
// File format, "clips/<path>.json" under the asset root:
//
//   {"length": 1.0,                       seconds, > 0
//    "loop": false,                       optional
//    "tracks": [                          optional
//      {"path": "Body",                   optional: a child path of the animated object
//       "position": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]}],
//       "scale":    [{"time": 0, "value": [1, 1, 1]}],
//       "opacity":  [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}],
//       "sprite":   [{"time": 0, "value": "pig/walk_0"}, {"time": 0.25, "value": "pig/walk_1"}]}],
//    "events": [{"time": 0.5, "handler": "RandomMark", "text": "", "number": 0}],   optional
//    "endEvent": "OnClipEnd"}             optional: a handler called at each end of the clip
//
// Positions, scales and opacities are interpolated linearly between keys; sprites hold from one
// key to the next. Before the first key a curve holds the first value, after the last the last.
// The opacity goes to a UI graphic's opacity or a sprite renderer's alpha, the sprite to a
// sprite renderer or a UI image.
class AnimationClip {
  public:
    struct Track {
        std::string path;
        std::vector<Keyframe<Vec3>> position;
        std::vector<Keyframe<Vec3>> scale;
        std::vector<Keyframe<float>> opacity;
        std::vector<Keyframe<std::string>> sprite;
    };

    std::string name;
    double length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events;  // in time order
    std::string end_event;

    // Reads a clip; throws engine::Error naming `label` and the field at fault.
    static AnimationClip FromJson(const TemplateJson& json, const std::string& label);
    // "clips/<path>.json" of the current engine's assets, read once; nothing when it is missing
    // or refused (logged).
    static std::shared_ptr<const AnimationClip> Load(const std::string& path);

    // Sets every curve's value at `time` seconds into the clip (clamped to the clip).
    void Sample(GameObject& target, double time) const;

    // Moves the playhead from `from` to `to` seconds since the clip started (to >= from): calls
    // the handlers of the events passed on the way, in order and in every cycle of a looping
    // clip, and the end event at every end of the clip, then samples the curves at `to`. Events
    // exactly at `from` are included only when `include_from` (the first step after a start).
    // Returns false when the target was destroyed by a handler.
    bool Advance(GameObject& target, double from, double to, bool include_from) const;

    // The time within one cycle for `elapsed` seconds since the start.
    double CycleTime(double elapsed) const;
};

}  // namespace engine
