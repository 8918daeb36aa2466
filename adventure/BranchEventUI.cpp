/*
 * Fills an announcement from the branch type it is opened with. Init turns the type into its
 * current adventure id, and that id selects both the animated object and the story text. The two
 * buttons either hide the window or hand the type on by notice.
 */
#include "adventure/BranchEventUI.h"

#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "framework/ObjTools.h"
#include "state/BranchAdventureModule.h"
#include "state/MyTool.h"
#include "tables/BranchAdventureData.h"

void BranchEventUI::OnEnable() {
    MapButtons::Bind(lateButton, [this] { Late(); });
    MapButtons::Bind(nowButton, [this] { Now(); });
}

void BranchEventUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // Argument 0 is the window's own id, so the branch type is read from index 1.
    branchTypeID = engine::Arg<int>(args, 1);
    branchAdventureID = KoroGame::BranchAdventureModule::Instance().GetAdventureIDNow(branchTypeID);
    // Without a table row no object is created, but the text is still set. Without an eventParent
    // the object hangs under the window itself.
    if (auto row = BranchAdventureData::GetData(branchAdventureID))
        KoroFramework::ObjTools::CreatePrefab(eventParent ? eventParent.Get() : &gameObject(),
                                              row->EventAnim);
    if (messageText) messageText->SetText(MyTool::GetItemMessage(branchAdventureID));
}

void BranchEventUI::Late() {
    MapButtons::PlaySound(5);
    HideFrame(frameEnum);
}

// The scene manager switches to the adventure map and closes every window, this one too; on the
// adventure map already it ignores the notice and the announcement stays.
void BranchEventUI::Now() {
    MapButtons::PlaySound(1);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::NOTICEBRANCHADVENTURE,
                                         engine::Args{engine::Box(branchTypeID)});
}

void BranchEventUI::RegisterComponent() {
    using engine::Field;
    using T = BranchEventUI;
    engine::ComponentRegistry::Register<T>(
        "BranchEventUI", {Field<T>("messageText", &T::messageText), Field<T>("eventParent", &T::eventParent),
                          Field<T>("lateButton", &T::lateButton), Field<T>("nowButton", &T::nowButton)});
}
