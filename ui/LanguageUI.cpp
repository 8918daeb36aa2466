/*
 * Offers a row of language buttons and a close button, both wired in OnEnable. A tap on a language
 * runs Choose, which stores the code, announces the change and ends in the same Close that the
 * close button uses.
 */
#include "ui/LanguageUI.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeTool;

void LanguageUI::OnEnable() {
    for (std::size_t i = 0; i < languageButtons.size(); ++i) {
        // An empty slot is skipped without shifting the others: with slot 2 unset, the button in
        // slot 3 still selects code 3.
        if (!languageButtons[i]) continue;
        const int code = static_cast<int>(i);
        // Clearing first keeps one listener per button when the window is enabled again.
        languageButtons[i]->onClick.RemoveAllListeners();
        languageButtons[i]->onClick.AddListener([this, code] { Choose(code); });
    }
    if (closeButton) {
        closeButton->onClick.RemoveAllListeners();
        closeButton->onClick.AddListener([this] {
            KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
            Close();
        });
    }
}

void LanguageUI::Choose(int code) {
    KoroFramework::PlaySound(KoroFramework::Sound::settingButton);
    KoroGame::LanguageModule& language = KoroGame::LanguageModule::Instance();
    // Must precede the broadcast and the GetLanguage call below, so that listeners and the restart
    // advice use the new language.
    language.SetLanguageState(code);
    NoticeTool::Broadcast(NoticeEnum::CHANGELANGUAGESTATE);
    HideFrame(FrameData::FrameEnum::UI_Setting);
    MyTool::ShowMessage(language.GetLanguage("切换语言后建议重启游戏"));
    Close();
}

void LanguageUI::Close() {
    HideFrame(frameEnum);
}

void LanguageUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<LanguageUI>(
        "LanguageUI", {Field<LanguageUI>("languageButtons", &LanguageUI::languageButtons),
                       Field<LanguageUI>("closeButton", &LanguageUI::closeButton)});
}
