/*
 * Holds the one installed audio backend and implements the silent one, which makes no sound but
 * tracks voices as if it did. Play probes the clip's length and notes the start time; later
 * queries compare both with the clock, so no update call is needed to end a sound.
 */
#include "engine/AudioBackend.h"

#include <algorithm>
#include <set>

#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> backend;
    return backend;
}

// Without a current engine the time stays at 0.
double EngineRealTime() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->UnscaledTime() : 0;
}

}  // namespace

AudioBackend& AudioBackend::Current() {
    auto& backend = Installed();
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    return *backend;
}

// Null installs the silent backend. The caller receives the former one, which is null if none was
// installed or created yet.
std::unique_ptr<AudioBackend> AudioBackend::Install(std::unique_ptr<AudioBackend> backend) {
    auto previous = std::move(Installed());
    Installed() = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    return previous;
}

// One counter serves all backends, so an id from a replaced backend does not match a voice of the
// new one.
AudioBackend::Voice AudioBackend::NextVoice() {
    static Voice next = 1;
    return next++;
}

NullAudioBackend::NullAudioBackend() : NullAudioBackend(Clock{}) {}

NullAudioBackend::NullAudioBackend(Clock clock) : clock_(clock ? std::move(clock) : Clock(&EngineRealTime)) {}

bool NullAudioBackend::Running(const Live& live) const {
    if (live.stopped) return false;
    if (live.played.loop) return true;
    // A sound of 0.5 s started at 2.0 has ended at 2.5; the tiny margin also ends it when rounding
    // leaves the clock a hair short.
    return clock_() + 1e-9 < live.played.started + live.played.seconds;
}

AudioBackend::Voice NullAudioBackend::Play(const AudioPlayRequest& request) {
    // Forget sounds that have ended, so a long run of one-shots does not pile up.
    for (auto it = voices_.begin(); it != voices_.end();)
        it = Running(it->second) ? std::next(it) : voices_.erase(it);

    Played played;
    played.voice = NextVoice();
    played.clip = request.clip;
    played.volume = std::clamp(request.volume, 0.0f, 1.0f);
    played.loop = request.loop;
    played.one_shot = request.one_shot;
    played.started = clock_();
    std::string why;
    if (auto info = AudioClip::Probe(request.file, &why)) {
        played.seconds = info->seconds;
    } else {
        // The set is static, so each clip is warned about once per process, whichever backend
        // plays it.
        static std::set<std::string> reported;
        if (reported.insert(request.clip).second)
            Log::Warning("sound " + request.clip + " has no readable length (" + why + "); it ends at once");
    }
    Live live;
    live.played = played;
    live.volume = played.volume;
    voices_[played.voice] = live;
    // The history keeps its own copy, which stopping or later volume changes do not alter.
    history_.push_back(played);
    return played.voice;
}

void NullAudioBackend::Stop(Voice voice) {
    voices_.erase(voice);
}

void NullAudioBackend::SetVolume(Voice voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end())
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
}

bool NullAudioBackend::IsPlaying(Voice voice) const {
    auto it = voices_.find(voice);
    // Being found is not enough: an ended sound stays in voices_ until the next Play or a stop
    // removes it.
    return it != voices_.end() && Running(it->second);
}

void NullAudioBackend::StopAll() {
    voices_.clear();
}

float NullAudioBackend::VolumeOf(Voice voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && Running(it->second) ? it->second.volume : 0.0f;
}

int NullAudioBackend::PlayingCount() const {
    int n = 0;
    for (auto& [voice, live] : voices_)
        if (Running(live)) ++n;
    return n;
}

}  // namespace engine
