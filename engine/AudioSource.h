#pragma once
#include <string>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A player of one sound clip on a scene object (music, a sound effect channel), and of one-shot
// sounds on top. Disabling or destroying it stops what it plays. Volume changes reach the sound
// already playing, so a muted source keeps playing silently and is heard again where it has got
// to when its volume comes back.
class AudioSource : public Component {
  public:
    // Template fields ("volume" too, through SetVolume).
    std::string clip;  // asset path: "audio/<path>.wav"
    bool loop = false;
    bool play_on_awake = false;  // play whenever the object is enabled

    float Volume() const { return volume_; }
    // Clamped to 0..1; applies to the sound playing now.
    void SetVolume(float volume);

    // Plays `clip` from its start (stopping what it played); nothing, with a log line, when the
    // clip is missing.
    void Play();
    void Stop();
    bool IsPlaying() const;
    // Plays a clip once at volume x volume_scale, beside the main clip; it ends by itself.
    void PlayOneShot(const std::string& clip_path, float volume_scale = 1);
    // A one-shot sound at a place, without a source (this engine has no distance fall-off, so
    // the place does not change the sound).
    static void PlayClipAtPoint(const std::string& clip_path, Vec3 position, float volume = 1);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static AudioBackend::Voice Start(const std::string& clip_path, float volume, bool loop, bool one_shot);

    float volume_ = 1;
    AudioBackend::Voice voice_ = 0;
    std::vector<AudioBackend::Voice> one_shots_;
};

}  // namespace engine
