/*
 * Reads clips from JSON and plays them onto objects. FromJson checks everything up front and
 * throws on the first fault, so the playing code can count on a positive length, curves whose keys
 * are in time order and sorted events. A clip holds no playhead: the caller passes a span of time
 * to Advance, which fires the events inside it and then calls Sample to set the curves. Handlers
 * can destroy the target, so Advance checks it after each one and gives up with false.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Times this close to a key, an end or a cycle boundary count as on it, so that frames of
// 1/60 s add up to a clip of 0.5 s exactly.
constexpr double kSlack = 1e-9;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw Error(where + ": " + what);
}

// NaN has to be refused here because it would pass range checks such as time < 0, where
// comparisons with it are false.
double ReadNumber(const TemplateJson& j, const std::string& where) {
    if (!j.is_number()) Fail(where, "expected a number");
    double v = j.get<double>();
    if (!std::isfinite(v)) Fail(where, "expected a finite number");
    return v;
}

Vec3 ReadVec3(const TemplateJson& j, const std::string& where) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) Fail(where, "expected a list of 2 or 3 numbers");
    // With two numbers z stays 0, so [1, 2] reads as (1, 2, 0); a scale is read the same way.
    float v[3] = {0, 0, 0};
    for (std::size_t i = 0; i < j.size(); ++i)
        v[i] = static_cast<float>(ReadNumber(j[i], where + "[" + std::to_string(i) + "]"));
    return {v[0], v[1], v[2]};
}

// Reads one curve. read_value turns a key's value into T and gets the field's place for its error
// message. The result has at least one key, which KeyAt and Interpolate need in order to index it.
template <typename T, typename ReadValue>
std::vector<Keyframe<T>> ReadKeys(const TemplateJson& j, const std::string& where, double length,
                                  ReadValue read_value) {
    if (!j.is_array() || j.empty()) Fail(where, "expected a list of keys {\"time\": t, \"value\": v}");
    std::vector<Keyframe<T>> keys;
    for (std::size_t i = 0; i < j.size(); ++i) {
        std::string at = where + "[" + std::to_string(i) + "]";
        const auto& k = j[i];
        // The size test refuses extra fields, so a misspelt one is reported rather than ignored.
        if (!k.is_object() || !k.contains("time") || !k.contains("value") || k.size() != 2)
            Fail(at, "expected {\"time\": t, \"value\": v}");
        Keyframe<T> key;
        key.time = ReadNumber(k["time"], at + ".time");
        if (key.time < 0 || key.time > length + kSlack) Fail(at + ".time", "outside the clip's length");
        // KeyAt searches by halves and needs this order. Equal times are allowed and make the
        // curve jump, as KeyAt picks the last of them.
        if (!keys.empty() && key.time < keys.back().time) Fail(at + ".time", "keys must be in time order");
        key.value = read_value(k["value"], at + ".value");
        keys.push_back(std::move(key));
    }
    return keys;
}

// The index of the last key at or before `time`, or 0.
template <typename T>
std::size_t KeyAt(const std::vector<Keyframe<T>>& keys, double time) {
    // Finds the first key later than the time, then steps back one. For keys at 0, 0.25 and 0.5
    // and a time of 0.3 it finds index 2 and returns 1.
    auto it = std::upper_bound(keys.begin(), keys.end(), time + kSlack,
                               [](double t, const Keyframe<T>& k) { return t < k.time; });
    return it == keys.begin() ? 0 : static_cast<std::size_t>(it - keys.begin() - 1);
}

// Linear between two keys: from 0 at time 0 to 10 at time 1, a time of 0.25 gives 2.5.
template <typename T>
T Interpolate(const std::vector<Keyframe<T>>& keys, double time) {
    std::size_t i = KeyAt(keys, time);
    // The second test covers a time before the first key, and a key that KeyAt accepted within
    // kSlack though it lies slightly ahead; the share would be negative there.
    if (i + 1 >= keys.size() || time <= keys[i].time) return keys[i].value;
    const auto& a = keys[i];
    const auto& b = keys[i + 1];
    double span = b.time - a.time;
    float f = span <= 0 ? 1.0f : static_cast<float>((time - a.time) / span);
    return a.value + (b.value - a.value) * f;
}

// Sample can run each frame, so a missing child is reported once for a given clip, object path and
// child path. The set is shared by all clips and lasts as long as the program.
void ReportMissingChild(const AnimationClip& clip, const GameObject& target, const std::string& path) {
    static std::set<std::string> reported;
    std::string key = clip.name + "|" + target.Path() + "|" + path;
    if (reported.insert(key).second)
        Log::Warning("clip " + clip.name + ": no object \"" + path + "\" under " + target.Path());
}

}  // namespace

AnimationClip AnimationClip::FromJson(const TemplateJson& json, const std::string& label) {
    if (!json.is_object()) Fail(label, "expected an object");
    static const std::set<std::string> known = {"length", "loop", "tracks", "events", "endEvent"};
    // Unknown fields are errors, so a typing mistake in an optional field does not pass silently.
    for (auto it = json.begin(); it != json.end(); ++it)
        if (!known.count(it.key())) Fail(label + ": " + it.key(), "unknown field");

    AnimationClip clip;
    clip.name = label;
    // Read before tracks and events, whose times are checked against it.
    if (!json.contains("length")) Fail(label, "missing field \"length\"");
    clip.length = ReadNumber(json["length"], label + ": length");
    if (clip.length <= 0) Fail(label + ": length", "must be above 0");
    if (json.contains("loop")) {
        if (!json["loop"].is_boolean()) Fail(label + ": loop", "expected true or false");
        clip.loop = json["loop"].get<bool>();
    }
    if (json.contains("tracks")) {
        const auto& tracks = json["tracks"];
        if (!tracks.is_array()) Fail(label + ": tracks", "expected a list");
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            std::string where = label + ": tracks[" + std::to_string(t) + "]";
            const auto& tj = tracks[t];
            if (!tj.is_object()) Fail(where, "expected an object");
            Track track;
            // Walks the fields present instead of asking for each known one, which catches unknown
            // names in the same pass. Curves that are absent stay empty, and Sample leaves those
            // properties alone.
            for (auto it = tj.begin(); it != tj.end(); ++it) {
                const std::string& key = it.key();
                std::string at = where + "." + key;
                if (key == "path") {
                    if (!it->is_string()) Fail(at, "expected a text");
                    track.path = it->get<std::string>();
                } else if (key == "position" || key == "scale") {
                    auto keys = ReadKeys<Vec3>(*it, at, clip.length, ReadVec3);
                    (key == "position" ? track.position : track.scale) = std::move(keys);
                } else if (key == "opacity") {
                    track.opacity = ReadKeys<float>(*it, at, clip.length,
                                                    [](const TemplateJson& v, const std::string& w) {
                                                        return static_cast<float>(ReadNumber(v, w));
                                                    });
                } else if (key == "sprite") {
                    track.sprite = ReadKeys<std::string>(*it, at, clip.length,
                                                         [](const TemplateJson& v, const std::string& w) {
                                                             if (!v.is_string())
                                                                 Fail(w, "expected a sprite path");
                                                             return v.get<std::string>();
                                                         });
                } else {
                    Fail(at, "unknown field");
                }
            }
            clip.tracks.push_back(std::move(track));
        }
    }
    if (json.contains("events")) {
        const auto& events = json["events"];
        if (!events.is_array()) Fail(label + ": events", "expected a list");
        for (std::size_t i = 0; i < events.size(); ++i) {
            std::string where = label + ": events[" + std::to_string(i) + "]";
            const auto& ej = events[i];
            if (!ej.is_object()) Fail(where, "expected an object");
            AnimationEvent e;
            e.clip = label;
            // Needed because 0 is a valid time and also the default, so the value alone cannot
            // show that the field was given.
            bool has_time = false;
            for (auto it = ej.begin(); it != ej.end(); ++it) {
                const std::string& key = it.key();
                if (key == "time") {
                    e.time = ReadNumber(*it, where + ".time");
                    has_time = true;
                } else if (key == "handler" || key == "text") {
                    if (!it->is_string()) Fail(where + "." + key, "expected a text");
                    (key == "handler" ? e.handler : e.text) = it->get<std::string>();
                } else if (key == "number") {
                    e.number = ReadNumber(*it, where + ".number");
                } else {
                    Fail(where + "." + key, "unknown field");
                }
            }
            if (!has_time) Fail(where, "missing field \"time\"");
            if (e.handler.empty()) Fail(where, "missing field \"handler\"");
            if (e.time < 0 || e.time > clip.length + kSlack)
                Fail(where + ".time", "outside the clip's length");
            clip.events.push_back(std::move(e));
        }
        // The file may list events in any order, but Advance stops at the first one past its span
        // and so needs them sorted. A stable sort keeps events with equal times in file order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
    // An empty name is accepted and means no end event.
    if (json.contains("endEvent")) {
        if (!json["endEvent"].is_string()) Fail(label + ": endEvent", "expected a handler name");
        clip.end_event = json["endEvent"].get<std::string>();
    }
    return clip;
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& path) {
    return AnimationLibrary::Current().Clip(path);
}

void AnimationClip::Sample(GameObject& target, double time) const {
    // Clamps and does not wrap, so a looping clip's time must go through CycleTime first.
    time = std::clamp(time, 0.0, length);
    for (const Track& track : tracks) {
        // Looked up on each call, so a child added or replaced between frames is picked up. A
        // missing one skips its own track and the others still apply.
        GameObject* object = track.path.empty() ? &target : target.ChildByName(track.path);
        if (!object) {
            ReportMissingChild(*this, target, track.path);
            continue;
        }
        Transform& t = object->transform();
        if (!track.position.empty()) t.SetLocalPosition(Interpolate(track.position, time));
        if (!track.scale.empty()) t.SetLocalScale(Interpolate(track.scale, time));
        if (!track.opacity.empty()) {
            float a = std::clamp(Interpolate(track.opacity, time), 0.0f, 1.0f);
            // An object with both components gets the opacity on both.
            if (auto* g = object->GetComponent<Graphic>()) g->SetOpacity(a);
            if (auto* s = object->GetComponent<SpriteRenderer>()) s->color.a = a;
        }
        if (!track.sprite.empty()) {
            // Takes the value of the key in force without blending, since paths cannot be
            // interpolated.
            const std::string& sprite = track.sprite[KeyAt(track.sprite, time)].value;
            if (auto* s = object->GetComponent<SpriteRenderer>()) s->sprite = sprite;
            if (auto* i = object->GetComponent<Image>()) i->sprite = sprite;
        }
    }
}

// With a loop of 0.5 s, 1.2 s is 2.4 cycles, so two whole ones are taken off and 0.2 remains.
// Exactly 1.0 s gives 0, the start of the next cycle and not the end of the last. The slack can
// round up to the next cycle and leave a tiny negative rest, which also becomes 0.
double AnimationClip::CycleTime(double elapsed) const {
    if (elapsed <= 0) return 0;
    if (!loop) return std::min(elapsed, length);
    double cycles = elapsed / length;
    double whole = std::floor(cycles + kSlack);
    double t = elapsed - whole * length;
    return t < kSlack ? 0 : std::min(t, length);
}

bool AnimationClip::Advance(GameObject& target, double from, double to, bool include_from) const {
    Ref<GameObject> alive(target);
    // A backward step is treated as an empty one.
    if (to < from) to = from;
    // Fires the events after lo and up to hi, with lo itself included on request. Leaving lo out
    // keeps adjoining steps from firing twice: an event at 0.25 belongs to the step 0 to 0.25 and
    // not to 0.25 to 0.5.
    auto fire = [&](double lo, double hi, bool include_lo) {
        for (const AnimationEvent& e : events) {
            if (e.time > hi + kSlack) break;
            bool after_lo = include_lo ? e.time >= lo - kSlack : e.time > lo + kSlack;
            if (!after_lo) continue;
            AnimationEvents::Dispatch(target, e);
            if (!alive) return false;
        }
        return true;
    };
    // The end event is not in the events list, so it is built here, with the clip's length as its
    // time. Returns false when its handler destroyed the target.
    auto end = [&] {
        if (end_event.empty()) return true;
        AnimationEvent e;
        e.time = length;
        e.handler = end_event;
        e.clip = name;
        AnimationEvents::Dispatch(target, e);
        return static_cast<bool>(alive);
    };

    if (!loop) {
        if (from <= length + kSlack) {
            if (!fire(from, std::min(to, length), include_from)) return false;
            // True for the step that arrives at the end and not for later ones: with a length of
            // 1, 0.9 to 1.0 counts and 1.0 to 1.0 does not.
            bool reaches_end =
                to + kSlack >= length && (from + kSlack < length || (include_from && from <= kSlack));
            if (reaches_end && !end()) return false;
        }
        // Sampled after the handlers, so they still see the pose of the previous step, and the
        // curves have the last word on what they animate.
        Sample(target, std::min(to, length));
        return true;
    }

    // A looping clip: one pass per cycle crossed, at most a bounded number in one step.
    constexpr double kMaxCycles = 64;
    // Cycle numbers of both ends of the step. With a length of 1, going from 0.9 to 2.1 gives 0
    // and 2: the rest of cycle 0, all of cycle 1, then cycle 2 up to 0.1, with an end event after
    // each of the first two.
    double c0 = std::floor(from / length + kSlack);
    double c1 = std::floor(to / length + kSlack);
    // After a very long step the oldest cycles are dropped and their events do not fire; the last
    // 64 ends and the current cycle remain.
    if (c1 - c0 > kMaxCycles) c0 = c1 - kMaxCycles;
    for (double c = c0; c <= c1; c += 1) {
        bool first = c == c0;
        double lo = first ? std::max(0.0, from - c * length) : 0.0;
        double hi = c == c1 ? std::max(0.0, to - c * length) : length;
        // Later cycles include their own start. A step landing exactly on a boundary therefore
        // fires the events at the length, the end event and then those at 0; the next step begins
        // there without include_from and does not repeat them.
        if (!fire(lo, hi, first ? include_from : true)) return false;
        if (c < c1 && !end()) return false;
    }
    // Wrapped into one cycle, because Sample would hold the last pose for a time beyond the
    // length.
    Sample(target, CycleTime(to));
    return true;
}

}  // namespace engine
