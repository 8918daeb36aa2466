/*
 * Shows one branch adventure and leads from it into the fight or back to the map. Init looks up
 * the type's current adventure and keeps both ids, which StartFight and Back later pass on.
 * Closing runs through notices that are listened to only while the window is active.
 */
#include "adventure/BranchLevelMapUI.h"

#include "adventure/AdventureWindows.h"
#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "state/BranchAdventureModule.h"
#include "state/MyTool.h"

using KoroFramework::NoticeTool;
using KoroGame::BranchAdventureModule;

void BranchLevelMapUI::OnEnable() {
    AdventureWindows::CloseOn(this, {NoticeEnum::CLOSEBRANCHLEVELMAP, NoticeEnum::CLOSEOTHERADVENTUREUI},
                              true);
    MapButtons::Bind(startButton, [this] { StartFight(); });
    MapButtons::Bind(backButton, [this] { Back(); });
}

void BranchLevelMapUI::OnDisable() {
    // Must list the same notices as OnEnable: one missing here would stay registered for a window
    // that is no longer active.
    AdventureWindows::CloseOn(this, {NoticeEnum::CLOSEBRANCHLEVELMAP, NoticeEnum::CLOSEOTHERADVENTUREUI},
                              false);
}

void BranchLevelMapUI::Close(NoticeEnum, engine::Args&) {
    HideFrame(frameEnum);
}

void BranchLevelMapUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    branchTypeID = engine::Arg<int>(args, 1);
    auto& branches = BranchAdventureModule::Instance();
    branchAdventureID = branches.GetAdventureIDNow(branchTypeID);
    if (branchNameText) branchNameText->SetText(MyTool::GetItemName(branchAdventureID));
    if (branchMessageText) branchMessageText->SetText(MyTool::GetItemMessage(branchAdventureID));
    // Exactly one of the two marks is shown, so a completed adventure offers no start button.
    const bool completed = branches.IsCompleted(branchTypeID, branchAdventureID);
    if (startButton) startButton->gameObject().SetActive(!completed);
    if (completedButton) completedButton->gameObject().SetActive(completed);
}

void BranchLevelMapUI::StartFight() {
    // The type travels as id1 and the adventure as id2. The window is not hidden here, because
    // BeginFight broadcasts the close notice passed to it and Close does the hiding.
    AdventureWindows::BeginFight(branchTypeID, branchAdventureID, AdventureType::branch,
                                 NoticeEnum::CLOSEBRANCHLEVELMAP);
}

void BranchLevelMapUI::Back() {
    AdventureWindows::BackToAreaMap(AdventureType::branch, branchTypeID);
    HideFrame(frameEnum);
}

void BranchLevelMapUI::RegisterComponent() {
    using engine::Field;
    using T = BranchLevelMapUI;
    engine::ComponentRegistry::Register<T>(
        "BranchLevelMapUI",
        {Field<T>("startButton", &T::startButton), Field<T>("completedButton", &T::completedButton),
         Field<T>("backButton", &T::backButton), Field<T>("branchNameText", &T::branchNameText),
         Field<T>("branchMessageText", &T::branchMessageText)});
}
