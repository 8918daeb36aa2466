/*
 * Lists the pigs of one work place in a fixed set of rows. Init stores the place and calls
 * Refresh, which also answers RESORTWORKINGROLE, the notice a row sends after removing its pig.
 * The close button only broadcasts CLOSEWORKINGPLACEUI; this window's own handler for that notice
 * does the closing.
 */
#include "lands/WorkingPlaceBag.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/PlotParts.h"
#include "state/RoleModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void WorkingPlaceBag::Init(engine::Args& args) {
    KoroFrame::Init(args);
    workingPlaceID = engine::Arg<int>(args, 1);
    Refresh();
}

void WorkingPlaceBag::OnAfterAnimation(KoroGame::FrameAniType kind) {
    KoroFrame::OnAfterAnimation(kind);
}

void WorkingPlaceBag::Refresh() {
    // Every row is reset before any is filled, so a row whose pig has left does not keep showing
    // it.
    for (const auto& row : roleButtons)
        if (row) row->Init(workingPlaceID);
    const std::vector<int> pigs = KoroGame::RoleModule::Instance().GetWokringRole(workingPlaceID);
    // The shorter list sets the limit: 2 pigs and 4 rows fill rows 0 and 1, while pigs beyond the
    // last row are not shown. An unset row is skipped together with its pig.
    for (std::size_t j = 0; j < pigs.size() && j < roleButtons.size(); ++j) {
        if (!roleButtons[j]) continue;
        roleButtons[j]->gameObject().SetActive(true);
        roleButtons[j]->Set(pigs[j]);
    }
}

void WorkingPlaceBag::OnEnable() {
    PlotParts::Rebind(closeButton,
                      [] { NoticeTool::Broadcast(NoticeEnum::CLOSEWORKINGPLACEUI, engine::Args{}); });
    NoticeTool::RegisterNotice(NoticeEnum::CLOSEWORKINGPLACEUI, NoticeCall(this, &WorkingPlaceBag::CloseUI));
    NoticeTool::RegisterNotice(NoticeEnum::RESORTWORKINGROLE, NoticeCall(this, &WorkingPlaceBag::Resort));
}

void WorkingPlaceBag::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEWORKINGPLACEUI,
                                 NoticeCall(this, &WorkingPlaceBag::CloseUI));
    NoticeTool::UnRegisterNotice(NoticeEnum::RESORTWORKINGROLE, NoticeCall(this, &WorkingPlaceBag::Resort));
}

void WorkingPlaceBag::Resort(NoticeEnum, engine::Args&) {
    Refresh();
}

void WorkingPlaceBag::CloseUI(NoticeEnum, engine::Args&) {
    // The sound belongs to the handler, so it plays whoever sent the notice.
    NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(5)});
    HideFrame(frameEnum);
}

void WorkingPlaceBag::RegisterComponent() {
    using engine::Field;
    using C = WorkingPlaceBag;
    engine::ComponentRegistry::Register<C>("WorkingPlaceBag", {Field<C>("roleButtons", &C::roleButtons),
                                                               Field<C>("closeButton", &C::closeButton)});
}
