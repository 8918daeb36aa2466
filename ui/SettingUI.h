#pragma once
#include <functional>
#include <vector>

#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"

// The settings window UI_Setting: the music and sound-effect switches (two buttons each: on and
// off, either one toggles), the language window, the players' group, the user terms and the
// privacy policy. The switches belong to
// the sound manager and are global preferences ("MusicState", "SoundState": 0 on, 1 off); the
// window reads them on opening and after each toggle and keeps no copy.
//
// The group button acts only while the home map is in its normal mode; it calls the join hook
// that the platform services register (the desktop has no group client and only logs).
class SettingUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::Button>> musicButtons;  // [0] shown while on, [1] while off
    std::vector<engine::Ref<engine::Button>> soundButtons;
    engine::Ref<engine::Button> LanguageButton;
    engine::Ref<engine::Button> qqButton;
    engine::Ref<engine::Button> closeButton;
    // The user terms and the privacy policy (UI_UTPR with true and false).
    engine::Ref<engine::Button> utButton, prButton;

    // Joins the players' group; set by the platform services.
    static inline std::function<void()> joinGroup;

    void Init(engine::Args& args) override;
    void SetMusicButtonState();
    void SetSoundButtonState();
    void Close();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
