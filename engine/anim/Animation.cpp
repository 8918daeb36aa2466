/*
 * Plays one clip at a time on its object. Play picks a loaded clip by index, shows its first pose
 * and resets the time; LateUpdate then moves the time on and hands the span covered to the clip's
 * Advance, which fires events and sets the curves. Handlers may call back into this player during
 * Advance, so the state is stored before that call and checked again after it. Stop leaves the
 * current clip and time readable.
 */
#include "engine/anim/Animation.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

namespace {
// CurrentClipName returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNone;
}  // namespace

void Animation::AddClip(std::shared_ptr<const AnimationClip> made, const std::string& name) {
    if (!made) return;
    int at = Find(name);
    if (at >= 0) {
        // Replaced in place, which keeps current_ and the other indexes valid. A clip replaced
        // while current stops, as time_ was measured on the old one.
        loaded_[at].second = std::move(made);
        if (at == current_) playing_ = false;
    } else {
        loaded_.emplace_back(name, std::move(made));
    }
}

bool Animation::AddClip(const std::string& path, const std::string& name) {
    auto made = AnimationClip::Load(path);
    if (!made) {
        Log::Error("Animation on " + gameObject().Path() + ": clip \"" + path + "\" for \"" + name +
                   "\" is missing");
        return false;
    }
    AddClip(std::move(made), name);
    return true;
}

bool Animation::HasClip(const std::string& name) const {
    return Find(name) >= 0;
}

int Animation::Find(const std::string& name) const {
    for (std::size_t i = 0; i < loaded_.size(); ++i)
        if (loaded_[i].first == name) return static_cast<int>(i);
    return -1;
}

bool Animation::Play() {
    if (!clip.empty()) return Play(clip);
    if (loaded_.empty()) {
        Warn("has no clips to play");
        return false;
    }
    return Play(loaded_.front().first);
}

bool Animation::Play(const std::string& name) {
    int at = Find(name);
    // An unknown name leaves whatever is playing untouched.
    if (at < 0) {
        Warn("has no clip \"" + name + "\"");
        return false;
    }
    current_ = at;
    playing_ = true;
    // Events at time 0 do not fire here; this flag makes the next LateUpdate include them.
    fresh_ = true;
    time_ = 0;
    loaded_[at].second->Sample(gameObject(), 0);
    return true;
}

void Animation::Stop() {
    playing_ = false;
}

bool Animation::IsPlaying(const std::string& name) const {
    return playing_ && current_ >= 0 && loaded_[current_].first == name;
}

const std::string& Animation::CurrentClipName() const {
    return current_ >= 0 ? loaded_[current_].first : kNone;
}

double Animation::NormalizedTime() const {
    if (current_ < 0) return 0;
    // A looping clip of 1 s gives 2.5 after 2.5 s.
    return time_ / loaded_[current_].second->length;
}

void Animation::Awake() {
    if (template_clips_loaded_) return;
    template_clips_loaded_ = true;
    for (const auto& c : clips)
        AddClip(c.path, c.name);
}

void Animation::OnEnable() {
    if (play_automatically && !loaded_.empty()) Play();
}

void Animation::LateUpdate() {
    if (!playing_ || current_ < 0) return;
    Engine& engine = Engine::Current();
    // Held here: a handler may replace the clip or stop the player.
    std::shared_ptr<const AnimationClip> playing = loaded_[current_].second;
    double dt =
        (update_mode == UpdateMode::UnscaledTime ? engine.UnscaledDeltaTime() : engine.DeltaTime()) * speed;
    // Written this way round so that NaN becomes 0 as well as a negative speed; time does not run
    // backwards.
    if (!(dt > 0)) dt = 0;
    double from = time_;
    double to = from + dt;
    // Snaps to a cycle boundary so rounding does not build up: with a length of 0.5, 0.4999999999
    // gives whole = 1 and becomes 0.5.
    double whole = std::round(to / playing->length);
    if (std::fabs(to - whole * playing->length) < 1e-9) to = whole * playing->length;
    if (!playing->loop && to > playing->length) to = playing->length;
    time_ = to;
    bool include_from = fresh_;
    // Cleared before Advance, so finding it set afterwards means a handler called Play.
    fresh_ = false;
    int current = current_;
    Ref<Animation> self(this);
    bool alive = playing->Advance(gameObject(), from, to, include_from);
    // After a handler destroys the object or this component, no member may be touched.
    if (!alive || !self) return;
    // Stops at the end unless a handler started something else meanwhile.
    if (!playing->loop && to >= playing->length && current_ == current && !fresh_) playing_ = false;
}

void Animation::Warn(const std::string& what) {
    // The set lets each distinct message through once per component.
    if (warned_.insert(what).second) Log::Warning("Animation on " + gameObject().Path() + ": " + what);
}

}  // namespace engine
