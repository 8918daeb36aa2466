/*
 * Fills the cells of the adventure team window from the list of members that RoleModule gives for
 * the work place. Init collects the cells of both views once, then opening, a view switch and
 * RESORTWORKINGROLE all end in InitBoxs, the one place that draws. Cells never change the layout
 * themselves: they change RoleModule and broadcast, and this window redraws. Only the view shown
 * is filled, so the other may hold old content until ShowView switches to it.
 */
#include "adventure/AdventureRoleBag.h"

#include <algorithm>
#include <string>

#include "adventure/AdventureRoleBox.h"
#include "adventure/AdventureWindows.h"
#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/AdventureModule.h"
#include "state/RoleModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::AdventureModule;

namespace {

constexpr int kViewSound = 20;

// Appends the children of `panel` whose names contain "Role" that `cells` lacks, in child order.
void CollectCells(const engine::Ref<engine::GameObject>& panel,
                  std::vector<engine::Ref<engine::GameObject>>& cells) {
    if (!panel) return;
    for (int i = 0; i < panel->ChildCount(); ++i) {
        engine::Ref<engine::GameObject> child(panel->Child(i));
        // The match is a case-sensitive part of the name: a child called "Role3" is taken, one
        // called "Title" is not.
        if (child->Name().find("Role") == std::string::npos) continue;
        // Skipping known cells lets Init run again without doubling the list, which would shift
        // members to wrong cells.
        if (std::find(cells.begin(), cells.end(), child) == cells.end()) cells.push_back(child);
    }
}

// Gives null for an index past the end, an empty reference or an object without the component, so
// callers can walk both views by the small view's size.
AdventureRoleBox* CellAt(const std::vector<engine::Ref<engine::GameObject>>& cells, std::size_t i) {
    return i < cells.size() && cells[i] ? cells[i]->GetComponent<AdventureRoleBox>() : nullptr;
}

}  // namespace

void AdventureRoleBag::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                               NoticeCall(this, &AdventureRoleBag::ResortWorkingRole));
    AdventureWindows::CloseOn(this, {NoticeEnum::CLOSEOTHERADVENTUREUI, NoticeEnum::CLOSEADVENTUREROLEBAG},
                              true);
    MapButtons::Bind(showDetailButton, [this] { ShowView(BoxType::detail); });
    MapButtons::Bind(showMiniButton, [this] { ShowView(BoxType::mini); });
}

void AdventureRoleBag::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                                 NoticeCall(this, &AdventureRoleBag::ResortWorkingRole));
    // The notice list must stay the same as in OnEnable, or a notice would remain subscribed after
    // the window is disabled.
    AdventureWindows::CloseOn(this, {NoticeEnum::CLOSEOTHERADVENTUREUI, NoticeEnum::CLOSEADVENTUREROLEBAG},
                              false);
}

void AdventureRoleBag::Init(engine::Args& args) {
    KoroFrame::Init(args);
    CollectCells(miniPanel, adventureRoleBoxes_Mini);
    CollectCells(detailPanel, adventureRoleBoxes_Detail);
    if (adventureRoleBoxes_Mini.size() != adventureRoleBoxes_Detail.size())
        engine::Log::Error("UI_AdventureRole: the views hold " +
                           std::to_string(adventureRoleBoxes_Mini.size()) + " and " +
                           std::to_string(adventureRoleBoxes_Detail.size()) + " cells");
    // Must be set before InitBoxs, which asks for the members by this id.
    workingPlaceID = AdventureModule::adventureSlotID;
    InitBoxs();
}

void AdventureRoleBag::ShowView(BoxType view) {
    MapButtons::PlaySound(kViewSound);
    boxType = view;
    InitBoxs();
}

// Redraws in two passes: first each cell is reset to empty or locked, then the members are laid
// over the first cells. With 6 cells, a team size of 4 and 2 members, cells 0 to 3 are emptied, 4
// and 5 locked, then 0 and 1 filled.
void AdventureRoleBag::InitBoxs() {
    const std::vector<int> members = KoroGame::RoleModule::Instance().GetWokringRole(workingPlaceID);
    const bool detail = boxType == BoxType::detail;
    MapButtons::SetShown(miniPanel, !detail);
    MapButtons::SetShown(detailPanel, detail);
    const auto& cells = detail ? adventureRoleBoxes_Detail : adventureRoleBoxes_Mini;
    for (std::size_t i = 0; i < adventureRoleBoxes_Mini.size(); ++i) {
        AdventureRoleBox* cell = CellAt(cells, i);
        if (!cell) continue;
        // The team size is read anew at each redraw, so a grown team unlocks its cells at the next
        // one.
        if (static_cast<int>(i) < AdventureModule::Instance().GetAdventureRoleCount())
            cell->Init();
        else
            cell->Lock();
    }
    if (members.size() > adventureRoleBoxes_Mini.size())
        engine::Log::Error("UI_AdventureRole: " + std::to_string(members.size()) + " members for " +
                           std::to_string(adventureRoleBoxes_Mini.size()) + " cells");
    // Runs after the reset pass because Init sets roleID back to 0 and would wipe a member already
    // placed.
    for (std::size_t i = 0; i < members.size() && i < adventureRoleBoxes_Mini.size(); ++i)
        if (AdventureRoleBox* cell = CellAt(cells, i)) cell->SetRoleID(members[i]);
}

void AdventureRoleBag::ResortWorkingRole(NoticeEnum, engine::Args&) {
    InitBoxs();
}

void AdventureRoleBag::Close(NoticeEnum, engine::Args&) {
    HideFrame(frameEnum);
}

void AdventureRoleBag::RegisterComponent() {
    using engine::Field;
    using T = AdventureRoleBag;
    // This BoxType and the one in AdventureRoleBox are separate types with the same names, so each
    // class registers its own.
    engine::EnumNames::Register<BoxType>({{"mini", BoxType::mini}, {"detail", BoxType::detail}});
    engine::ComponentRegistry::Register<T>(
        "AdventureRoleBag",
        {Field<T>("miniPanel", &T::miniPanel), Field<T>("detailPanel", &T::detailPanel),
         Field<T>("showDetailButton", &T::showDetailButton), Field<T>("showMiniButton", &T::showMiniButton),
         Field<T>("boxType", &T::boxType)});
}
