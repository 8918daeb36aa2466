/*
 * Drives the enclosure window from the animal and role modules: Init takes the enclosure id and
 * fills the cells and keeper card, and a role notice fills them again. Nothing is edited here; the
 * player's choices are read back from the modules on each refresh. On leaving, only the id goes
 * out, as a ZOOCHECK notice.
 */
#include "buildings/ZooUI.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/PlotParts.h"
#include "state/AnimalModule.h"
#include "state/RoleModule.h"
#include "state/RoleSeri.h"
#include "tables/FrameData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;

void ZooUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // Index 0 holds the window's own enum, so the enclosure id is at index 1.
    zooID = engine::Arg<int>(args, 1);
    Refresh();
}

void ZooUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::CLOSEZOOUI, NoticeCall(this, &ZooUI::Close));
    NoticeTool::RegisterNotice(NoticeEnum::RESORTWORKINGROLE, NoticeCall(this, &ZooUI::ResortWorkingRole));
    // The handler captures this, so zooID is read at the press and may be set after binding.
    PlotParts::Rebind(roleButton, [this] {
        PlotParts::Sound(3);
        KoroFramework::OpenWindow(FrameData::FrameEnum::UI_ShowRoles, zooID, RoleState::feeding);
    });
    PlotParts::Rebind(closeButton, [this] {
        PlotParts::Sound(5);
        engine::Args none;
        Close(NoticeEnum::CLOSEZOOUI, none);
    });
}

void ZooUI::OnDisable() {
    Check();
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEZOOUI, NoticeCall(this, &ZooUI::Close));
    NoticeTool::UnRegisterNotice(NoticeEnum::RESORTWORKINGROLE, NoticeCall(this, &ZooUI::ResortWorkingRole));
}

void ZooUI::Check() {
    // An id of 0 means Init has not named an enclosure yet, so no notice is sent.
    if (zooID != 0) NoticeTool::Broadcast(NoticeEnum::ZOOCHECK, engine::Args{engine::Box(zooID)});
}

void ZooUI::Close(NoticeEnum, engine::Args&) {
    Check();
    HideFrame(GetFrameEnum());
}

void ZooUI::ResortWorkingRole(NoticeEnum, engine::Args&) {
    Refresh();
}

void ZooUI::Refresh() {
    const std::vector<int> animals = KoroGame::AnimalModule::Instance().FindAnimals(zooID);
    // Every cell is reset before any is set, so cells beyond the last animal do not keep an
    // earlier one.
    for (const auto& cell : animalButton)
        if (cell) cell->Init(zooID);
    for (std::size_t k = 0; k < animals.size() && k < animalButton.size(); ++k)
        if (animalButton[k]) animalButton[k]->Set(animals[k]);
    if (rolePanel) rolePanel->Init(zooID, RoleState::feeding);
    const std::vector<int> keepers = KoroGame::RoleModule::Instance().GetWokringRole(zooID);
    // Only the first keeper found is shown; 0 stands for none and leaves the card as Init made it.
    workingRoleID = keepers.empty() ? 0 : keepers[0];
    if (rolePanel && workingRoleID != 0) rolePanel->Set(workingRoleID);
}

void ZooUI::RegisterComponent() {
    using engine::Field;
    using C = ZooUI;
    engine::ComponentRegistry::Register<C>(
        "ZooUI", {Field<C>("animalButton", &C::animalButton), Field<C>("rolePanel", &C::rolePanel),
                  Field<C>("roleButton", &C::roleButton), Field<C>("closeButton", &C::closeButton)});
}
