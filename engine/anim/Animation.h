#pragma once
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/UpdateMode.h"

namespace engine {

// A player of named clips: Play(name) starts a clip from its beginning on this object; it moves
// the clip's curves and fires its events each frame (in LateUpdate) until a clip that does not
// loop reaches its end, where the end event fires and the player stops.
class Animation : public Component {
  public:
    struct NamedClip {
        std::string name;
        std::string path;  // "clips/<path>.json"
    };

    // Template fields.
    std::vector<NamedClip> clips;
    std::string clip;                // the default clip's name (the first one when empty)
    bool play_automatically = true;  // play the default clip whenever the object is enabled
    float speed = 1;
    UpdateMode update_mode = UpdateMode::Normal;

    // Adds (or replaces) a clip under a name.
    void AddClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);
    // Loads "clips/<path>.json" under a name; false (logged) when it is missing or refused.
    bool AddClip(const std::string& path, const std::string& name);
    bool HasClip(const std::string& name) const;
    int ClipCount() const { return static_cast<int>(loaded_.size()); }

    // Starts the default clip, or the named one, from its beginning; false (logged) when there is
    // no such clip.
    bool Play();
    bool Play(const std::string& name);
    void Stop();

    bool IsPlaying() const { return playing_; }
    bool IsPlaying(const std::string& name) const;
    // The clip playing or played last; empty before any.
    const std::string& CurrentClipName() const;
    // Seconds since the current clip started, and that over its length (1 at its end; a looping
    // clip goes on counting).
    double Time() const { return time_; }
    double NormalizedTime() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

  private:
    int Find(const std::string& name) const;
    void Warn(const std::string& what);

    std::vector<std::pair<std::string, std::shared_ptr<const AnimationClip>>> loaded_;
    bool template_clips_loaded_ = false;
    int current_ = -1;
    bool playing_ = false;
    bool fresh_ = false;
    double time_ = 0;
    std::set<std::string> warned_;
};

}  // namespace engine
