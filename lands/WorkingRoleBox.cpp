/*
 * Draws one worker row that is either empty with an add button or filled with a pig's name and
 * attributes. Init makes the row empty and Set fills it, so the owner calls them in that order.
 * Removing a pig changes the role data and then sends notices; the row does not redraw itself.
 */
#include "lands/WorkingRoleBox.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/PlotParts.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"

using KoroFramework::NoticeTool;

void WorkingRoleBox::Init(int place) {
    workingPlaceID = place;
    roleID = 0;
    PlotParts::Show(addButton, true);
    PlotParts::Show(rolePanel, false);
}

void WorkingRoleBox::Set(int pig) {
    auto role = KoroGame::RoleModule::Instance().GetRole(pig);
    // An unknown pig changes nothing, so after Init the row simply stays empty.
    if (!role) return;
    roleID = pig;
    PlotParts::Show(rolePanel, true);
    PlotParts::Show(addButton, false);
    if (nameText) nameText->SetText(MyTool::GetItemName(pig));
    if (strText) strText->SetText(std::to_string(role->power));
    if (intText) intText->SetText(std::to_string(role->intelligence));
    if (dilText) dilText->SetText(std::to_string(role->diligent));
    if (lucText) lucText->SetText(std::to_string(role->luck));
    // The pig id is captured by value, so the button acts on the pig it was bound for. FreeRole
    // comes before RESORTWORKINGROLE because listeners rebuild their lists from the role data and
    // would otherwise still find the pig.
    PlotParts::Rebind(removeButton, [pig] {
        KoroGame::RoleModule::Instance().FreeRole(pig);
        NoticeTool::Broadcast(NoticeEnum::REMOVEPIGINSCENES, engine::Args{engine::Box(pig)});
        NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE, engine::Args{});
    });
}

void WorkingRoleBox::OnEnable() {
    PlotParts::Rebind(addButton, [this] {
        // The place is read at click time, so one binding serves whichever place Init set last.
        KoroFramework::OpenWindow(FrameData::FrameEnum::UI_ShowRoles, workingPlaceID, RoleState::planting);
    });
}

void WorkingRoleBox::OnDisable() {
    if (addButton) addButton->onClick.RemoveAllListeners();
}

void WorkingRoleBox::RegisterComponent() {
    using engine::Field;
    using C = WorkingRoleBox;
    engine::ComponentRegistry::Register<C>(
        "WorkingRoleBox", {Field<C>("nameText", &C::nameText), Field<C>("strText", &C::strText),
                           Field<C>("intText", &C::intText), Field<C>("dilText", &C::dilText),
                           Field<C>("lucText", &C::lucText), Field<C>("addButton", &C::addButton),
                           Field<C>("removeButton", &C::removeButton), Field<C>("rolePanel", &C::rolePanel)});
}
