/*
 * Moves the mining map's pigs and carts by answering notices. AddMiningTask either makes a plot's
 * pigs or starts Resend for those already in `roles`, and both ways end in SendToRock. GoToMineCar
 * and PutMine add the map's own points to a report and pass it on to the pig or the cart. Resend
 * pauses between its steps, and `roles` may change meanwhile through the other handlers.
 */
#include "lands/Mining.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "framework/NoticeTool.h"
#include "lands/MapPigs.h"
#include "lands/MiningLand.h"
#include "lands/PlotParts.h"
#include "lands/ResourceMapParts.h"
#include "state/RoleModule.h"
#include "world/Pig.h"
#include "world/RequestRoleType.h"

namespace {

// Two rocks share one digging point: index 4 is dug from lands[2] facing up, index 5 from the same
// point facing down.
RequestRoleType Facing(int index) {
    return index % 2 == 1 ? RequestRoleType::mining_Down : RequestRoleType::mining_Up;
}

// Fills a short or empty list up with 0, so that 0 means no pig at that place.
std::pair<int, int> PigsOf(int landID) {
    const std::vector<int> pigs = KoroGame::RoleModule::Instance().GetWokringRole(landID);
    return {pigs.size() > 0 ? pigs[0] : 0, pigs.size() > 1 ? pigs[1] : 0};
}

}  // namespace

// One table serves both registering and unregistering, so the two cannot drift apart.
void Mining::Listeners(bool on) {
    PlotParts::Listen<Mining>(this, on,
                              {{NoticeEnum::ADDMININGTASK, &Mining::AddMiningTask},
                               {NoticeEnum::DIGMINE, &Mining::GoToMineCar},
                               {NoticeEnum::PUTMINE, &Mining::PutMine},
                               {NoticeEnum::UPDATEWALKINGROLES, &Mining::UpdateWakingRoles},
                               {NoticeEnum::ASKFORVISITORTARGET, &Mining::SendVisitorTarget},
                               {NoticeEnum::REINITGAME, &Mining::ReInitGame},
                               {NoticeEnum::MININGREINITGAME, &Mining::ReInitGame}});
}

void Mining::OnEnable() {
    Listeners(true);
    UpdateUnlockPart();
}

void Mining::OnDisable() {
    Listeners(false);
}

// Reads the points afresh at each enable and keeps them, so that SendVisitorTarget can answer
// later requests from the stored lists.
void Mining::UpdateUnlockPart() {
    using ResourceMapParts::ChildOf;
    engine::GameObject* parts = targetParts.Get();
    visitorScrollNormalTargets = ResourceMapParts::ChildPoints(ChildOf(ChildOf(parts, 0), 0));
    visitorScrollSpecialTargets = ResourceMapParts::ChildPoints(ChildOf(ChildOf(parts, 1), 1));
    ResourceMapParts::SendVisitorTargets(visitorScrollNormalTargets, visitorScrollSpecialTargets);
}

void Mining::SendVisitorTarget(NoticeEnum, engine::Args&) {
    ResourceMapParts::SendVisitorTargets(visitorScrollNormalTargets, visitorScrollSpecialTargets);
}

// The sign is tested on its own because -1 / 2 is 0 in C++ and would pass as the first point.
bool Mining::HasPoint(int index) const {
    return index >= 0 && index / 2 < static_cast<int>(lands.size());
}

// Null for a plot outside the list or an unset entry, so callers must test the result. Plot 63
// reads entry 63 - 61 = 2.
engine::GameObject* Mining::PlotPoint(const std::vector<engine::Ref<engine::GameObject>>& points,
                                      int landID) const {
    const int i = landID - MiningLand::kFirstPlot;
    return i >= 0 && i < static_cast<int>(points.size()) ? points[i].Get() : nullptr;
}

void Mining::SendToRock(Pig& pig, int roleID, int landID, int index) {
    pig.SetTarget_2(roleID, MapPigs::PositionOf(home), MapPigs::PositionOf(lands[index / 2]), landID,
                    Facing(index));
}

void Mining::AddMiningTask(NoticeEnum, engine::Args& args) {
    if (args.size() < 3) return;
    const int landID = engine::Arg<int>(args, 0);
    const int a = engine::Arg<int>(args, 1);
    const int b = engine::Arg<int>(args, 2);
    // Checked before any pig is made or sent, since SendToRock indexes `lands` without a test of
    // its own.
    if (!HasPoint(a) || !HasPoint(b)) {
        engine::Log::Error("Mining: plot " + std::to_string(landID) + " asks for rocks " + std::to_string(a) +
                           " and " + std::to_string(b) + ", which the map does not have");
        return;
    }
    const auto [p0, p1] = PigsOf(landID);
    bool found = false;
    for (auto it = roles.rbegin(); it != roles.rend(); ++it)
        if (Pig* pig = it->Get(); pig && p0 != 0 && pig->roleID == p0) {
            StartRoutine(Resend(landID, p0, p1, a, b));
            found = true;
        }
    if (found) return;
    const engine::Vec3 from = MapPigs::PositionOf(home);
    const engine::Vec3 at = from + engine::Vec3{kPairGap, 0, 0};
    engine::Ref<Pig> first = p0 != 0 ? MapPigs::MakePig(at) : engine::Ref<Pig>();
    engine::Ref<Pig> second = p1 != 0 ? MapPigs::MakePig(at) : engine::Ref<Pig>();
    // The second pig goes in first: Resend walks the list backwards and so reaches the first pig
    // ahead of its partner.
    if (second) roles.push_back(second);
    if (first) roles.push_back(first);
    if (first) SendToRock(*first, p0, landID, a);
    if (second) SendToRock(*second, p1, landID, b);
}

// Sends p0 to rock a and p1 to rock b, pausing 1 to 3 s after each pig so that the two do not set
// off together.
engine::Routine Mining::Resend(int landID, int p0, int p1, int a, int b) {
    for (int i = static_cast<int>(roles.size()) - 1; i >= 0; --i) {
        // The list may have shrunk during a pause, so the index is tested again. The copied
        // reference is tested once more after the wake-up wait, as the pig may be gone by then.
        if (i >= static_cast<int>(roles.size())) continue;
        engine::Ref<Pig> pig = roles[i];
        // The test for 0 keeps a missing partner, whose id is passed as 0, from matching a pig
        // object that has no role yet.
        if (!pig || (pig->roleID != p0 && pig->roleID != p1) || pig->roleID == 0) continue;
        if (pig->anim && pig->anim->IsName(kSleepState)) {
            pig->anim->Play("SleepAwake");
            co_await engine::WaitSeconds{1};
            if (!pig) continue;
        }
        const bool left = pig->roleID == p0;
        SendToRock(*pig, pig->roleID, landID, left ? a : b);
        co_await engine::WaitSeconds{engine::Random::Range(1.0f, 3.0f)};
    }
}

void Mining::GoToMineCar(NoticeEnum, engine::Args& args) {
    if (args.size() < 2) return;
    const int landID = engine::Arg<int>(args, 0);
    engine::GameObject* point = PlotPoint(unloadingPos, landID);
    if (!point) {
        engine::Log::Error("Mining: plot " + std::to_string(landID) + " has no unloading point");
        return;
    }
    // The second argument is passed on untouched; what this step adds is the position of the
    // plot's unloading point.
    KoroFramework::NoticeTool::Broadcast(
        NoticeEnum::GOTOMINECAR, engine::Args{engine::Box(landID), engine::Box(engine::Arg<int>(args, 1)),
                                              engine::Box(point->transform().Position())});
}

void Mining::PutMine(NoticeEnum, engine::Args& args) {
    if (args.empty()) return;
    const int landID = engine::Arg<int>(args, 0);
    const int i = landID - MiningLand::kFirstPlot;
    engine::GameObject* park = PlotPoint(mineCarPos, landID);
    engine::GameObject* warehouse = PlotPoint(wareHousePos, landID);
    // The cart list is checked by itself, as its length need not match that of the point lists. A
    // plot lacking its cart or either point is logged and left alone.
    if (i < 0 || i >= static_cast<int>(mineCars.size()) || !mineCars[i] || !park || !warehouse) {
        engine::Log::Error("Mining: plot " + std::to_string(landID) + " has no cart to load");
        return;
    }
    mineCars[i]->SetWareHouseTarget(park->transform().Position(), warehouse->transform().Position());
}

void Mining::UpdateWakingRoles(NoticeEnum, engine::Args&) {
    ResourceMapParts::DropGone(roles);
}

void Mining::ReInitGame(NoticeEnum, engine::Args&) {
    ResourceMapParts::RemovePigs(roles);
}

void Mining::RegisterComponent() {
    using engine::Field;
    using C = Mining;
    engine::ComponentRegistry::Register<C>(
        "Mining",
        {Field<C>("home", &C::home), Field<C>("lands", &C::lands), Field<C>("targetParts", &C::targetParts),
         Field<C>("unloadingPos", &C::unloadingPos), Field<C>("mineCarPos", &C::mineCarPos),
         Field<C>("wareHousePos", &C::wareHousePos), Field<C>("mineCars", &C::mineCars)});
}
