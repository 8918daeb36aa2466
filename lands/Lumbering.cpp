/*
 * Answers the notices of the lumbering plots by putting pigs on the map and telling them where to
 * go. A plot's request passes through AddLumberingTask, which looks up the workers and adds their
 * pig objects to roles; a later CUTTREE passes through LumberingBack, which answers with the
 * position of the warehouse. The list roles is shared by the handlers that add pigs, drop those
 * that are gone and clear the map. Visitor targets are read from the scene on enabling and then
 * served from the stored copies.
 */
#include "lands/Lumbering.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "lands/LumberingLand.h"
#include "lands/MapPigs.h"
#include "lands/PlotParts.h"
#include "lands/ResourceMapParts.h"
#include "state/RoleModule.h"
#include "world/Pig.h"
#include "world/RequestRoleType.h"

void Lumbering::Listeners(bool on) {
    // One table serves both switching on and switching off, so a handler added here is also
    // removed when the component is disabled.
    PlotParts::Listen<Lumbering>(this, on,
                                 {{NoticeEnum::ADDLUMBERINGTASK, &Lumbering::AddLumberingTask},
                                  {NoticeEnum::CUTTREE, &Lumbering::LumberingBack},
                                  {NoticeEnum::UPDATEWALKINGROLES, &Lumbering::UpdateWakingRoles},
                                  {NoticeEnum::ASKFORVISITORTARGET, &Lumbering::SendVisitorTarget},
                                  {NoticeEnum::REINITGAME, &Lumbering::ReInitGame}});
}

void Lumbering::OnEnable() {
    Listeners(true);
    UpdateUnlockPart();
}

void Lumbering::OnDisable() {
    Listeners(false);
}

// Reads the points anew and publishes them at once. SendVisitorTarget repeats these stored
// positions, so points moved later show up only after this has run again.
void Lumbering::UpdateUnlockPart() {
    visitorScrollNormalTargets =
        ResourceMapParts::ChildPoints(ResourceMapParts::ChildOf(targetParts.Get(), 0));
    visitorScrollSpecialTargets =
        ResourceMapParts::ChildPoints(ResourceMapParts::ChildOf(targetParts.Get(), 1));
    ResourceMapParts::SendVisitorTargets(visitorScrollNormalTargets, visitorScrollSpecialTargets);
}

void Lumbering::SendVisitorTarget(NoticeEnum, engine::Args&) {
    ResourceMapParts::SendVisitorTargets(visitorScrollNormalTargets, visitorScrollSpecialTargets);
}

void Lumbering::AddLumberingTask(NoticeEnum, engine::Args& args) {
    if (args.size() < 2) return;
    const int landID = engine::Arg<int>(args, 0);
    const int k = engine::Arg<int>(args, 1);
    // The pair uses points k and k + 2, so the larger index is the one tested against the size.
    // With 8 points k may be 0 to 5: k = 5 uses points 5 and 7, while k = 6 would read past the
    // end.
    if (k < 0 || k + 2 >= static_cast<int>(lands.size())) {
        engine::Log::Error("Lumbering: plot " + std::to_string(landID) + " asks for cutting point " +
                           std::to_string(k) + ", which the map does not have");
        return;
    }
    const std::vector<int> pigs = KoroGame::RoleModule::Instance().GetWokringRole(landID);
    // A plot with fewer than two workers passes 0 as the id of the absent pig.
    const int p0 = pigs.size() > 0 ? pigs[0] : 0;
    const int p1 = pigs.size() > 1 ? pigs[1] : 0;
    const engine::Vec3 from = MapPigs::PositionOf(home);
    // The two pigs start kPairGap above and below the home point, 0.3 apart, so that they do not
    // stand on the same spot.
    ResourceMapParts::SendNew(roles, p0, from + engine::Vec3{0, kPairGap, 0}, from,
                              MapPigs::PositionOf(lands[k + 2]), landID,
                              static_cast<int>(RequestRoleType::lumbering_Left));
    ResourceMapParts::SendNew(roles, p1, from + engine::Vec3{0, -kPairGap, 0}, from,
                              MapPigs::PositionOf(lands[k]), landID,
                              static_cast<int>(RequestRoleType::lumbering_Right));
}

void Lumbering::LumberingBack(NoticeEnum, engine::Args& args) {
    if (args.empty()) return;
    const int landID = engine::Arg<int>(args, 0);
    // Plot ids start at kFirstPlot, so plot 41 uses warehouse point 0 and plot 42 point 1. An id
    // below the first plot gives a negative index and is refused too.
    const int index = landID - LumberingLand::kFirstPlot;
    if (index < 0 || index >= static_cast<int>(wareHouse.size())) {
        engine::Log::Error("Lumbering: plot " + std::to_string(landID) + " has no warehouse point");
        return;
    }
    KoroFramework::NoticeTool::Broadcast(
        NoticeEnum::LUMBERINGBACK,
        engine::Args{engine::Box(landID), engine::Box(MapPigs::PositionOf(wareHouse[index]))});
}

void Lumbering::UpdateWakingRoles(NoticeEnum, engine::Args&) {
    ResourceMapParts::DropGone(roles);
}

void Lumbering::ReInitGame(NoticeEnum, engine::Args&) {
    ResourceMapParts::RemovePigs(roles);
}

void Lumbering::RegisterComponent() {
    using engine::Field;
    using C = Lumbering;
    // The visitor targets and roles are not template fields, since they are filled at run time.
    engine::ComponentRegistry::Register<C>(
        "Lumbering", {Field<C>("home", &C::home), Field<C>("lands", &C::lands),
                      Field<C>("wareHouse", &C::wareHouse), Field<C>("targetParts", &C::targetParts)});
}
