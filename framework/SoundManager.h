#pragma once
#include <cstdint>

#include "engine/AudioSource.h"
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"

// The music and sound effects of the "home" scene. Code asks for a sound by broadcasting
// PLAYSOUND with a SoundData id; the row's Type decides how it plays:
//   1  on the music source, unless that already holds the clip (the music then runs on);
//   2  on the second source, from its start, every time;
//   3  once, as a one-shot sound at the main camera, unless sound effects are off;
//   any other type plays nothing.
// STOPAUDIOSOURCE 1 stops the music source, 2 the second source.
//
// The two switches of the settings window are global entries of the store: "MusicState" (0 music
// on, 1 off) and "SoundState" (0 effects on, 1 off); a missing entry reads as on. Music off is
// volume 0 on both sources: they keep playing and taking new clips, silently, and are heard where
// they have got to when music is on again. Effects off blocks type 3 only.
//
// Template fields: audioSource (the music source) and audioSource2. A source not set in the
// template is made on the manager's own object (the music one looping).
class SoundManager : public engine::Component {
  public:
    // The manager, set when it starts; the settings window reaches it through this.
    static engine::Ref<SoundManager> instance;

    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> audioSource2;
    int musicState = 0;
    int soundState = 0;

    void LoadMessage();
    void SaveMessage();
    // The settings window's toggles: each flips its switch, saves both and reads them again.
    void ChangeMusicState();
    void ChangeSoundState();

    // The three ways a clip plays (clip: an asset path as the cache gives it; empty for none).
    void PlaySound_AudioSource(const std::string& clip);
    void PlaySound_AudioSource2(const std::string& clip);
    void PlaySound_Point(const std::string& clip);

    static void RegisterComponent();

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    // PLAYSOUND [0] sound id (int). An id without a SoundData row throws engine::Error, which the
    // notice bus logs: nothing plays.
    void OnPlaySound(NoticeEnum id, engine::Args& args);
    // STOPAUDIOSOURCE [0] source number (int).
    void OnStopAudioSource(NoticeEnum id, engine::Args& args);
    void SetVolumes();
};
