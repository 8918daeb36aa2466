/*
 * Drives the settings window by reading the sound switches from SoundManager and binding the
 * buttons. Init draws both switches from the manager's state; a toggle asks the manager to change
 * and then draws that switch again from the manager. The remaining buttons open other windows,
 * call the joinGroup hook or close this one.
 */
#include "ui/SettingUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/GameStateManager.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "framework/SoundManager.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeTool;

namespace {

// Shows element 0 while the switch is on (0) and element 1 while it is off (1).
void ShowSwitch(const std::vector<engine::Ref<engine::Button>>& buttons, int state) {
    // The index is compared with the state: state 1 hides button 0 and shows button 1. Any value
    // other than 0 or 1 would hide both.
    for (std::size_t i = 0; i < buttons.size() && i < 2; ++i)
        if (buttons[i]) buttons[i]->gameObject().SetActive(static_cast<int>(i) == state);
}

}  // namespace

void SettingUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    SetMusicButtonState();
    SetSoundButtonState();
}

// Without a sound manager the state counts as 0, so the switch is drawn as on.
void SettingUI::SetMusicButtonState() {
    SoundManager* sound = SoundManager::instance.Get();
    ShowSwitch(musicButtons, sound ? sound->musicState : 0);
}

void SettingUI::SetSoundButtonState() {
    SoundManager* sound = SoundManager::instance.Get();
    ShowSwitch(soundButtons, sound ? sound->soundState : 0);
}

void SettingUI::OnEnable() {
    // Both buttons of a pair get this same handler, since it flips the state instead of setting a
    // given one. The redraw must follow the change because it reads the manager's new state.
    auto toggleMusic = [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::settingButton);
        if (SoundManager* sound = SoundManager::instance.Get()) sound->ChangeMusicState();
        SetMusicButtonState();
    };
    auto toggleSound = [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::settingButton);
        if (SoundManager* sound = SoundManager::instance.Get()) sound->ChangeSoundState();
        SetSoundButtonState();
    };
    for (const auto& button : musicButtons)
        PanelButtons::Rebind(button, toggleMusic);
    for (const auto& button : soundButtons)
        PanelButtons::Rebind(button, toggleSound);
    PanelButtons::Rebind(LanguageButton, [] {
        KoroFramework::PlaySound(KoroFramework::Sound::tap);
        ShowFrame(FrameData::FrameEnum::UI_Language);
    });
    PanelButtons::Rebind(qqButton, [] {
        const GameStateManager* states = GameStateManager::Instance();
        // Outside NormalState the press is ignored without a message; with no state manager at all
        // it goes through.
        if (states && states->gameState != GameState::NormalState) return;
        if (joinGroup)
            joinGroup();
        else
            engine::Log::Warning("SettingUI: no way to join the players' group is registered");
    });
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        Close();
    });
    // Makes one handler per document. terms is copied into the inner lambda because the parameter
    // ends when openText returns.
    auto openText = [](bool terms) {
        return [terms] {
            KoroFramework::PlaySound(KoroFramework::Sound::tap);
            ShowFrame(FrameData::FrameEnum::UI_UTPR, terms);
        };
    };
    PanelButtons::Rebind(utButton, openText(true));
    PanelButtons::Rebind(prButton, openText(false));
}

void SettingUI::Close() {
    HideFrame(frameEnum);
}

void SettingUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<SettingUI>(
        "SettingUI", {Field<SettingUI>("musicButtons", &SettingUI::musicButtons),
                      Field<SettingUI>("soundButtons", &SettingUI::soundButtons),
                      Field<SettingUI>("LanguageButton", &SettingUI::LanguageButton),
                      Field<SettingUI>("qqButton", &SettingUI::qqButton),
                      Field<SettingUI>("closeButton", &SettingUI::closeButton),
                      Field<SettingUI>("utButton", &SettingUI::utButton),
                      Field<SettingUI>("prButton", &SettingUI::prButton)});
}
