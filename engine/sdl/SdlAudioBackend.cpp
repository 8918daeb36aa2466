/*
 * Plays sound clips through SDL_mixer and hands out voices as handles to them. A voice maps to a
 * channel, and the channel records its latest voice, so a handle counts only while both agree;
 * this keeps an old handle from touching a newer sound on a reused channel. Decoded clips stay
 * cached until the backend is destroyed.
 */
#include "engine/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("no sound device: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
}

SdlAudioBackend::~SdlAudioBackend() {
    // Channels stop before the clips they read are freed, and the clips go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Chunk(const AudioPlayRequest& request) {
    std::string file = request.file.string();
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::Error("sound " + request.clip + " cannot be loaded: " + Mix_GetError());
    // A failure is stored as null too, so that file is neither tried nor logged again.
    chunks_[file] = chunk;
    return chunk;
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
    auto it = channels_.find(voice);
    if (it == channels_.end()) return -1;
    int channel = it->second;
    return owner_[channel] == voice ? channel : -1;
}

AudioBackend::Voice SdlAudioBackend::Play(const AudioPlayRequest& request) {
    Mix_Chunk* chunk = Chunk(request);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, request.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) {
        Log::Warning("sound " + request.clip + " not played: " + Mix_GetError());
        return 0;
    }
    // A channel keeps the volume of its previous sound, so it is set for every play; 0.5 gives 64
    // of 128.
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(request.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    Voice voice = NextVoice();
    // Forget voices whose channel has gone to another sound.
    for (auto it = channels_.begin(); it != channels_.end();)
        it = owner_[it->second] == it->first ? std::next(it) : channels_.erase(it);
    // The sweep above keeps this channel's previous voice, because the channel still names it as
    // owner until the next line.
    channels_.erase(owner_[channel]);
    owner_[channel] = voice;
    channels_[voice] = channel;
    return voice;
}

void SdlAudioBackend::Stop(Voice voice) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_HaltChannel(channel);
    channels_.erase(voice);
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool SdlAudioBackend::IsPlaying(Voice voice) const {
    int channel = ChannelOf(voice);
    // A sound that ran to its end keeps its entry until its channel is reused, so the mixer is
    // asked as well.
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void SdlAudioBackend::StopAll() {
    Mix_HaltChannel(-1);
    channels_.clear();
}

}  // namespace engine
