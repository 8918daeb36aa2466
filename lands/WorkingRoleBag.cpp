/*
 * Shows the first pig of a work place on a card and decides whether it may be removed. Init stores
 * the place and the state, and Refresh rebuilds the card from them, both on opening and on each
 * RESORTWORKINGROLE notice. CLOSEFISHROLEUI and the close button both end in Close.
 */
#include "lands/WorkingRoleBag.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/PlotParts.h"
#include "state/TimerModule.h"
#include "tables/LandAndSlotData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void WorkingRoleBag::Init(engine::Args& args) {
    KoroFrame::Init(args);
    slotID = engine::Arg<int>(args, 1);
    roleState = engine::Arg<RoleState>(args, 2);
    Refresh();
}

void WorkingRoleBag::OnAfterAnimation(KoroGame::FrameAniType kind) {
    KoroFrame::OnAfterAnimation(kind);
}

void WorkingRoleBag::Refresh() {
    // The card is reset before the pig is looked up, so an empty work place leaves it in its reset
    // state.
    if (rolePanel) rolePanel->Init(slotID, roleState);
    roleID = PlotParts::FirstPig(slotID);
    if (roleID == 0) return;
    if (rolePanel) rolePanel->Set(roleID);
    // Only planting and fish farming have plots that can block removal; for other states the card
    // stays as Set left it.
    if (roleState != RoleState::planting && roleState != RoleState::fishFarming) return;
    // One running timer among the first two plots is enough: with plot 0 idle and plot 1 growing,
    // removal is blocked. A missing table row counts as not growing, so removal is allowed.
    bool growing = false;
    if (auto row = LandAndSlotData::GetData(slotID))
        for (std::size_t i = 0; i < 2 && i < row->CorrespondingID.size(); ++i)
            growing = growing || KoroGame::TimerModule::Instance().HaveKey(row->CorrespondingID[i]);
    if (!rolePanel) return;
    if (growing)
        rolePanel->CantRemove();
    else
        rolePanel->CanRemove();
}

void WorkingRoleBag::OnEnable() {
    // The click reads slotID and roleState from the window at that moment, so binding before Init
    // has set them does no harm.
    PlotParts::Rebind(roleButton, [this] {
        KoroFramework::OpenWindow(FrameData::FrameEnum::UI_ShowRoles, slotID, roleState);
    });
    PlotParts::Rebind(closeButton, [this] { Close(); });
    NoticeTool::RegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                               NoticeCall(this, &WorkingRoleBag::ResortWorkingRole));
    NoticeTool::RegisterNotice(NoticeEnum::CLOSEFISHROLEUI,
                               NoticeCall(this, &WorkingRoleBag::CloseFishRoleUI));
}

void WorkingRoleBag::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                                 NoticeCall(this, &WorkingRoleBag::ResortWorkingRole));
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEFISHROLEUI,
                                 NoticeCall(this, &WorkingRoleBag::CloseFishRoleUI));
}

void WorkingRoleBag::ResortWorkingRole(NoticeEnum, engine::Args&) {
    Refresh();
}

void WorkingRoleBag::CloseFishRoleUI(NoticeEnum, engine::Args&) {
    Close();
}

void WorkingRoleBag::Close() {
    NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(5)});
    HideFrame(frameEnum);
}

void WorkingRoleBag::RegisterComponent() {
    using engine::Field;
    using C = WorkingRoleBag;
    engine::ComponentRegistry::Register<C>(
        "WorkingRoleBag", {Field<C>("rolePanel", &C::rolePanel), Field<C>("roleButton", &C::roleButton),
                           Field<C>("closeButton", &C::closeButton)});
}
