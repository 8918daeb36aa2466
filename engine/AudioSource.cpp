/*
 * Starts and stops sounds for a component through the current audio backend. A source holds one
 * main voice, replaced on each Play, and a list of one-shot voices kept so that disabling can
 * silence them too. Every sound begins in Start, which resolves the clip's file first and returns
 * 0 when there is nothing to play.
 */
#include "engine/AudioSource.h"

#include <algorithm>

#include "engine/Assets.h"
#include "engine/AudioClip.h"
#include "engine/Engine.h"

namespace engine {

AudioBackend::Voice AudioSource::Start(const std::string& clip_path, float volume, bool loop, bool one_shot) {
    if (clip_path.empty()) return 0;
    // A missing or refused clip is logged by the asset lookup, once per path.
    auto file = Assets::Current().Resolve(AudioClip::File(clip_path));
    if (!file) return 0;
    AudioPlayRequest request;
    request.clip = clip_path;
    request.file = *file;
    request.volume = volume;
    request.loop = loop;
    request.one_shot = one_shot;
    return AudioBackend::Current().Play(request);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (voice_) AudioBackend::Current().SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    if (voice_) AudioBackend::Current().Stop(voice_);
    // The old sound is already stopped, so a clip that fails to start leaves silence and voice 0.
    voice_ = Start(clip, volume_, loop, false);
}

void AudioSource::Stop() {
    if (voice_) AudioBackend::Current().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    // A sound that ends by itself leaves voice_ set, so the backend has to be asked.
    return voice_ && AudioBackend::Current().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const std::string& clip_path, float volume_scale) {
    auto& backend = AudioBackend::Current();
    // Forget ended voices first, or the list would grow with every one-shot.
    one_shots_.erase(std::remove_if(one_shots_.begin(), one_shots_.end(),
                                    [&](AudioBackend::Voice v) { return !backend.IsPlaying(v); }),
                     one_shots_.end());
    // Volume 0.5 with scale 0.4 plays at 0.2; a negative scale counts as 0.
    if (auto v = Start(clip_path, volume_ * std::max(0.0f, volume_scale), false, true))
        one_shots_.push_back(v);
}

void AudioSource::PlayClipAtPoint(const std::string& clip_path, Vec3, float volume) {
    Start(clip_path, std::clamp(volume, 0.0f, 1.0f), false, true);
}

void AudioSource::OnEnable() {
    if (play_on_awake) Play();
}

void AudioSource::OnDisable() {
    auto& backend = AudioBackend::Current();
    Stop();
    for (auto v : one_shots_)
        backend.Stop(v);
    one_shots_.clear();
}

}  // namespace engine
