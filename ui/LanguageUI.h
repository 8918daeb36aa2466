#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"

// The language window UI_Language: the button at position i selects language code i (0
// Simplified Chinese, 1 English, 2 Traditional Chinese, 3 Japanese, 4 Korean, 5 Spanish, 6
// Portuguese), saved at once as the global preference "LANGUAGESAVE". A choice closes the
// settings window and this one and shows the advice to restart in the new language; the close
// button closes only this window.
class LanguageUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::Button>> languageButtons;
    engine::Ref<engine::Button> closeButton;

    // The choice of the button at position code.
    void Choose(int code);
    void Close();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
