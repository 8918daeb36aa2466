/*
 * Lets the player pick a branch type and passes the pick on to the level window. OnEnable binds
 * the buttons, Init presses the first one and then hides the types not yet opened, and Select
 * keeps the choice in branchTypeID, which StartBranch reads.
 */
#include "adventure/BranchAdventureUI.h"

#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "state/BranchAdventureModule.h"

using KoroFramework::NoticeTool;
using FrameEnum = FrameData::FrameEnum;

void BranchAdventureUI::OnEnable() {
    AdventureFrame::OnEnable();
    MapButtons::Bind(closeButton, [] {
        MapButtons::PlaySound(5);
        NoticeTool::Broadcast(NoticeEnum::CLOSEBRANCHADVENTURE);
    });
    MapButtons::Bind(StartButton, [this] { StartBranch(); });
    for (int i = 0; i < static_cast<int>(branchAdventureButton.size()); ++i)
        MapButtons::Bind(branchAdventureButton[i], [this, i] { Select(i); });
}

void BranchAdventureUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    branchTypeID = 1;
    // Goes through the button, so the handler bound in OnEnable runs Select(0) and the sign moves
    // as on a real press.
    if (!branchAdventureButton.empty() && branchAdventureButton[0])
        branchAdventureButton[0]->onClick.Invoke();
    auto& branches = KoroGame::BranchAdventureModule::Instance();
    // Type ids start at 1, so button 0 asks for key 1. With five buttons, the last two keep the
    // visibility of the template.
    for (int i = 0; i < kShownTypes && i < static_cast<int>(branchAdventureButton.size()); ++i)
        if (branchAdventureButton[i])
            branchAdventureButton[i]->gameObject().SetActive(branches.HaveKey(i + 1));
}

void BranchAdventureUI::Select(int index) {
    MapButtons::PlaySound(14);
    if (selectedSign && branchAdventureButton[index])
        selectedSign->transform().SetPosition(
            branchAdventureButton[index]->gameObject().transform().Position());
    branchTypeID = index + 1;
}

void BranchAdventureUI::StartBranch() {
    MapButtons::PlaySound(3);
    // The level window listens to neither of the two close notices sent below, so it stays open
    // while the picker and the area map go.
    ShowFrame(FrameEnum::UI_BranchLevelMap, branchTypeID);
    ShowFrame(FrameEnum::UI_AdventureRole);
    NoticeTool::Broadcast(NoticeEnum::CLOSEBRANCHADVENTURE);
    NoticeTool::Broadcast(NoticeEnum::CLOSEADVENTUREAREAMAP);
}

void BranchAdventureUI::RegisterComponent() {
    using engine::Field;
    using T = BranchAdventureUI;
    engine::ComponentRegistry::Register<T>(
        "BranchAdventureUI",
        {Field<T>("branchAdventureButton", &T::branchAdventureButton),
         Field<T>("StartButton", &T::StartButton), Field<T>("selectedSign", &T::selectedSign),
         Field<T>("closeButton", &T::closeButton)});
}
