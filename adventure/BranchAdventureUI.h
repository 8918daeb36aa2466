#pragma once
#include <vector>

#include "adventure/AdventureFrame.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

// A picker of the branch adventure types, UI_BranchAdventure (no arguments): one button per
// type (type id = index + 1), shown only for the types opened; the start opens the chosen type's
// level window with the adventure team's panel. It starts on type 1, also while type 1 is not
// open. Closes on CLOSEBRANCHADVENTURE.
class BranchAdventureUI : public AdventureFrame {
  public:
    // The type buttons that the set-up shows or hides.
    static constexpr int kShownTypes = 3;

    BranchAdventureUI() : AdventureFrame({NoticeEnum::CLOSEBRANCHADVENTURE}) {}

    // Template fields.
    std::vector<engine::Ref<engine::Button>> branchAdventureButton;
    engine::Ref<engine::Button> StartButton, closeButton;
    engine::Ref<engine::GameObject> selectedSign;

    int branchTypeID = 1;

    void Init(engine::Args& args) override;
    void Select(int index);
    void StartBranch();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
