#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound to start: the clip's asset path (for records and messages) and its file.
struct AudioPlayRequest {
    std::string clip;
    std::filesystem::path file;
    float volume = 1;
    bool loop = false;
    bool one_shot = false;
};

// Where sounds play: the sound device in the window, or nowhere (a record) without one. One
// backend serves the process; audio sources reach it through Current().
class AudioBackend {
  public:
    // A playing sound; 0 is none. Ids are never reused, whichever backend made them.
    using Voice = std::uint64_t;

    virtual ~AudioBackend() = default;
    // Starts a sound; 0 when it cannot be played (logged by the backend).
    virtual Voice Play(const AudioPlayRequest& request) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // Whether the sound still plays: a looping one until stopped, another until its end.
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void StopAll() = 0;

    // The installed backend; a NullAudioBackend until another is installed.
    static AudioBackend& Current();
    // Installs a backend (none: a fresh NullAudioBackend) and returns the one it replaces.
    static std::unique_ptr<AudioBackend> Install(std::unique_ptr<AudioBackend> backend);

  protected:
    static Voice NextVoice();
};

// Plays nothing, but keeps what would play and for how long, so that headless runs and tests see
// sounds start and end: a sound's length is read from its WAV header, and it plays for that
// much real (unscaled) time of the current engine.
class NullAudioBackend : public AudioBackend {
  public:
    struct Played {
        Voice voice = 0;
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool one_shot = false;
        double started = 0;  // unscaled engine time
        double seconds = 0;  // the clip's length; 0 when its header could not be read
    };
    // The clock sounds run on; the current engine's unscaled time by default.
    using Clock = std::function<double()>;

    NullAudioBackend();
    explicit NullAudioBackend(Clock clock);

    Voice Play(const AudioPlayRequest& request) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;
    void StopAll() override;

    // Every sound started, oldest first.
    const std::vector<Played>& History() const { return history_; }
    void ClearHistory() { history_.clear(); }
    // The volume a sound plays at now; 0 for a sound that is not playing.
    float VolumeOf(Voice voice) const;
    int PlayingCount() const;

  private:
    struct Live {
        Played played;
        float volume = 1;
        bool stopped = false;
    };
    bool Running(const Live& live) const;

    Clock clock_;
    std::map<Voice, Live> voices_;
    std::vector<Played> history_;
};

}  // namespace engine
