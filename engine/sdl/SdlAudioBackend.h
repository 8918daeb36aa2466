#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays sounds on the sound device through SDL2_mixer: each sound on a mixing channel of its
// own, clips decoded once and kept.
class SdlAudioBackend : public AudioBackend {
  public:
    // Opens the sound device; nothing (with the reason logged) when there is none.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;

    Voice Play(const AudioPlayRequest& request) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void StopAll() override;

    static constexpr int kChannels = 32;

  private:
    SdlAudioBackend() = default;
    Mix_Chunk* Chunk(const AudioPlayRequest& request);
    // The channel a voice plays on, or -1 when it has ended or was taken over.
    int ChannelOf(Voice voice) const;

    std::map<std::string, Mix_Chunk*> chunks_;  // by file; null for a file that failed
    std::array<Voice, kChannels> owner_{};      // the voice each channel was last given
    std::map<Voice, int> channels_;
};

}  // namespace engine
