#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The branch level window UI_BranchLevelMap, opened with [61, branch type]: the type's current
// adventure with its name and story text, and the start button, or the completed mark once the
// adventure is won. While open it closes on CLOSEBRANCHLEVELMAP and CLOSEOTHERADVENTUREUI.
// Starting tests no adventure team: a fight without pigs is lost.
class BranchLevelMapUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Button> startButton, completedButton, backButton;
    engine::Ref<engine::Text> branchNameText, branchMessageText;

    int branchTypeID = 0;
    int branchAdventureID = 0;

    void Init(engine::Args& args) override;
    void Close(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void StartFight();
    void Back();
};
