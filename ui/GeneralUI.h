#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "state/MyTool.h"

// The announcement window UI_General, opened with [UI_General, list of GeneralSeri, optional
// bool home level-up]: one page per record, titled by the record's kind, paged by the next
// button (sound 1). After the last page the window closes and, for a home level-up, broadcasts
// UNLOCKNEWAREA so that the home map plays its level-up. A kind outside 0..7 keeps the title of
// the page before; an empty list closes at once.
class GeneralUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> generalBox;
    engine::Ref<engine::Text> titleText, subtitleText, messageText;
    engine::Ref<engine::Button> nextButton;

    std::vector<GeneralSeri> generals;
    GeneralType generalType = GeneralType::unlockScene;
    bool isHomeLevelUp = false;
    int indexNow = 0;

    void Init(engine::Args& args) override;
    void Show();
    void Close();

    // The language key of a kind's page title; empty for a value outside the kinds.
    static const char* TitleKey(GeneralType type);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
