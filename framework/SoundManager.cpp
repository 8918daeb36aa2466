/*
 * Turns sound notices into playback on two audio sources or at a point. A request goes from the
 * notice handler to its table row, then to the clip in the cache, and the row's type picks one of
 * three play methods. Waking makes sure both sources exist before enabling registers the handlers;
 * starting publishes the instance and loads the two stored switches. The music switch acts through
 * the sources' volume, while the effects switch is read at each point sound.
 */
#include "framework/SoundManager.h"

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "framework/CacheModule.h"
#include "framework/DataTools.h"
#include "framework/NoticeTool.h"
#include "tables/SoundData.h"

using KoroFramework::CacheModule;
using KoroFramework::DataTools;
using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
namespace GlobalKey = KoroFramework::GlobalKey;

engine::Ref<SoundManager> SoundManager::instance;

void SoundManager::Awake() {
    auto make = [this] {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        source.loop = true;
        return engine::Ref<engine::AudioSource>(source);
    };
    // A source the template has set is kept; only an empty reference gets a new, looping one.
    if (!audioSource) audioSource = make();
    if (!audioSource2) audioSource2 = make();
}

void SoundManager::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::PLAYSOUND, NoticeCall(this, &SoundManager::OnPlaySound));
    NoticeTool::RegisterNotice(NoticeEnum::STOPAUDIOSOURCE,
                               NoticeCall(this, &SoundManager::OnStopAudioSource));
}

void SoundManager::Start() {
    instance = this;
    LoadMessage();
}

void SoundManager::OnDisable() {
    // Takes back both notices that OnEnable registered; a notice added there needs its line here.
    NoticeTool::UnRegisterNotice(NoticeEnum::PLAYSOUND, NoticeCall(this, &SoundManager::OnPlaySound));
    NoticeTool::UnRegisterNotice(NoticeEnum::STOPAUDIOSOURCE,
                                 NoticeCall(this, &SoundManager::OnStopAudioSource));
}

void SoundManager::OnDestroy() {
    // Another manager may have started since and taken the reference; it must not be cleared then.
    if (instance.Get() == this) instance.Reset();
}

void SoundManager::LoadMessage() {
    musicState = DataTools::LoadInt(GlobalKey::MusicState);
    // Needs musicState freshly read; soundState has nothing to apply, as PlaySound_Point tests it
    // on each call.
    SetVolumes();
    soundState = DataTools::LoadInt(GlobalKey::SoundState);
}

void SoundManager::SaveMessage() {
    DataTools::SaveInt(GlobalKey::MusicState, musicState);
    DataTools::SaveInt(GlobalKey::SoundState, soundState);
}

void SoundManager::ChangeMusicState() {
    // Any non-zero state counts as off and goes to 0, so the switch leaves here as 0 or 1.
    musicState = musicState != 0 ? 0 : 1;
    SetVolumes();
    SaveMessage();
    LoadMessage();
}

void SoundManager::ChangeSoundState() {
    soundState = soundState == 0 ? 1 : 0;
    SaveMessage();
    LoadMessage();
}

void SoundManager::SetVolumes() {
    const float volume = musicState == 0 ? 1.0f : 0.0f;
    for (auto* source : {audioSource.Get(), audioSource2.Get()})
        if (source) source->SetVolume(volume);
}

void SoundManager::PlaySound_AudioSource(const std::string& clip) {
    engine::AudioSource* source = audioSource.Get();
    if (!source || source->clip == clip) return;
    source->clip = clip;
    source->Play();  // an empty clip plays nothing: the music stops
}

void SoundManager::PlaySound_AudioSource2(const std::string& clip) {
    engine::AudioSource* source = audioSource2.Get();
    if (!source) return;
    source->clip = clip;
    source->Play();
}

void SoundManager::PlaySound_Point(const std::string& clip) {
    if (soundState == 1 || clip.empty()) return;
    engine::Camera* camera = engine::Camera::Main();
    // With no main camera the sound is placed at a default Vec3.
    engine::Vec3 at = camera ? camera->transform().Position() : engine::Vec3{};
    engine::AudioSource::PlayClipAtPoint(clip, at, 1);
}

void SoundManager::OnPlaySound(NoticeEnum, engine::Args& args) {
    const int sound = engine::Arg<int>(args, 0);
    std::shared_ptr<const SoundData> row = SoundData::GetData(sound);  // a missing id is logged
    // Thrown before a source is touched, so what is playing goes on.
    if (!row) throw engine::Error("PLAYSOUND: no SoundData row for the sound id " + std::to_string(sound));
    // A clip that cannot be loaded is logged by the cache and leaves the request silent.
    std::shared_ptr<const CacheModule::Clip> clip =
        CacheModule::Instance().Load<CacheModule::Clip>(row->Path);
    // An empty path still reaches the play methods: for type 1 it replaces the current music with
    // silence, for type 3 it returns at once.
    const std::string path = clip ? clip->path : std::string();
    switch (row->Type.Value()) {
        case 1:
            PlaySound_AudioSource(path);
            break;
        case 2:
            PlaySound_AudioSource2(path);
            break;
        case 3:
            PlaySound_Point(path);
            break;
        default:
            break;
    }
}

void SoundManager::OnStopAudioSource(NoticeEnum, engine::Args& args) {
    const int number = engine::Arg<int>(args, 0);
    // Numbers other than 1 and 2 select no source and are ignored.
    engine::AudioSource* source = number == 1   ? audioSource.Get()
                                  : number == 2 ? audioSource2.Get()
                                                : nullptr;
    if (source) source->Stop();
}

void SoundManager::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<SoundManager>(
        "SoundManager", {Field<SoundManager>("audioSource", &SoundManager::audioSource),
                         Field<SoundManager>("audioSource2", &SoundManager::audioSource2)});
}
