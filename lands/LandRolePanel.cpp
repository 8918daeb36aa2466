/*
 * Switches one card between an empty look and the data of a single pig. Init ties the card to a
 * work place and empties it, Set then puts a pig in, and UpdatePP redraws that pig's stamina
 * alone. The shared state is roleID_, where 0 means an empty card, and both UpdatePP and Remove do
 * nothing while it is 0. Init has to run before Set: it stores the place and state that the
 * buttons use, and a later call would wipe the pig again.
 */
#include "lands/LandRolePanel.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/NumberText.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/PlotParts.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"

using KoroFramework::NoticeTool;
using KoroGame::RoleModule;

void LandRolePanel::Init(int workingPlaceID, RoleState state) {
    workingPlaceID_ = workingPlaceID;
    state_ = state;
    roleID_ = 0;
    PlotParts::Show(emptyLook, true);
    PlotParts::Show(roleLook, false);
    if (messageText) messageText->SetText("");
    // The handlers read workingPlaceID_ and state_ when pressed, not when bound, so they follow
    // the values of the latest Init.
    PlotParts::Rebind(addButton, [this] {
        NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(3)});
        KoroFramework::OpenWindow(FrameData::FrameEnum::UI_ShowRoles, workingPlaceID_, state_);
    });
    PlotParts::Rebind(removeButton, [this] { Remove(); });
}

void LandRolePanel::Set(int roleID) {
    auto role = RoleModule::Instance().GetRole(roleID);
    // An unknown id returns before anything changes, so the card keeps showing what it showed
    // before.
    if (!role) return;
    roleID_ = roleID;
    PlotParts::Show(emptyLook, false);
    PlotParts::Show(roleLook, true);
    if (roleImage) {
        auto picture = MyTool::GetItemPicture(roleID);
        roleImage->SetSprite(picture ? picture->path : std::string());
    }
    if (nameText) nameText->SetText(MyTool::GetItemName(roleID));
    if (attributeText)
        attributeText->SetText(engine::NumberText::Format("{0}  {1}  {2}  {3}", role->power,
                                                          role->intelligence, role->diligent, role->luck));
    UpdatePP();
}

void LandRolePanel::UpdatePP() {
    if (roleID_ == 0) return;
    RoleModule& roles = RoleModule::Instance();
    const int pp = roles.GetPP(roleID_);
    const int max = roles.GetPP_Max(roleID_);
    if (ppText) ppText->SetText(engine::NumberText::Format("{0}/{1}", pp, max));
    // The casts keep the fraction, which integer division would lose: 30 of 120 gives 0.25 instead
    // of 0. A maximum of 0 gives an empty bar rather than a division by zero.
    if (ppSlider) ppSlider->SetValue(max > 0 ? static_cast<float>(pp) / static_cast<float>(max) : 0);
}

void LandRolePanel::CanRemove() {
    PlotParts::Show(removeButton, true);
}

void LandRolePanel::CantRemove() {
    PlotParts::Show(removeButton, false);
}

void LandRolePanel::Remove() {
    // The id is copied because a listener of the broadcasts below may call Init on this card,
    // which sets roleID_ to 0 before the second broadcast uses it. The pig is freed first so that
    // listeners who read RoleModule again find the new assignment.
    const int pig = roleID_;
    if (pig == 0) return;
    RoleModule::Instance().FreeRole(pig);
    NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE, engine::Args{});
    if (state_ == RoleState::planting || state_ == RoleState::fishFarming || state_ == RoleState::fishing) {
        NoticeTool::Broadcast(NoticeEnum::REMOVEPIGINSCENES, engine::Args{engine::Box(pig)});
        NoticeTool::Broadcast(NoticeEnum::CLOSEFISHROLEUI, engine::Args{});
    }
}

void LandRolePanel::RegisterComponent() {
    using engine::Field;
    using C = LandRolePanel;
    // The private place, state and pig id are left out, as Init and Set supply them at run time.
    engine::ComponentRegistry::Register<C>(
        "LandRolePanel", {Field<C>("emptyLook", &C::emptyLook), Field<C>("roleLook", &C::roleLook),
                          Field<C>("roleImage", &C::roleImage), Field<C>("nameText", &C::nameText),
                          Field<C>("attributeText", &C::attributeText), Field<C>("stateText", &C::stateText),
                          Field<C>("messageText", &C::messageText), Field<C>("ppText", &C::ppText),
                          Field<C>("ppSlider", &C::ppSlider), Field<C>("addButton", &C::addButton),
                          Field<C>("removeButton", &C::removeButton)});
}
