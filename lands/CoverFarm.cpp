/*
 * Takes three farm expansions through building one after another, with the stored slots and timers
 * as the source of truth. Init announces the open count and has ExpansionParts::InOrder work out
 * which expansion is being built. That one is flagged, and Run ticks its timer on RUN notices
 * until Unlock opens the slot and calls Init for the next stage.
 */
#include "lands/CoverFarm.h"

#include "engine/ComponentRegistry.h"
#include "engine/nav/Navigation.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/ExpansionParts.h"
#include "lands/PlotParts.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::SlotModule;
using KoroGame::TimerModule;

int CoverFarm::SlotOf(int k) const {
    return k == 1 ? slotID1 : k == 2 ? slotID2 : k == 3 ? slotID3 : 0;
}

int CoverFarm::GetBuildCost(int k) const {
    // Checks the number first, so an unknown expansion costs 0 instead of being priced as slot 0.
    return k >= 1 && k <= 3 ? ExpansionParts::BuildCost(SlotOf(k)) : 0;
}

bool& CoverFarm::Building(int k) {
    // Anything but 1 or 2 lands on the third flag, so callers must keep k within 1 to 3. The
    // reference lets them set the flag as well as read it.
    return k == 1 ? bridge1IsBuilding : k == 2 ? bridge2IsBuilding : bridge3IsBuilding;
}

void CoverFarm::Awake() {
    Init();
}

void CoverFarm::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEBUILDING, NoticeCall(this, &CoverFarm::UpdateHammer));
    ExpansionParts::Bind(
        buildButton, adButton, [this](int k) { PressBuild(k); }, [this](int k) { PressSpeedUp(k); });
}

void CoverFarm::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEBUILDING, NoticeCall(this, &CoverFarm::UpdateHammer));
}

void CoverFarm::UpdateHammer(NoticeEnum, engine::Args&) {
    Init();
}

void CoverFarm::Init() {
    const std::vector<int> slots{slotID1, slotID2, slotID3};
    // Done on every Init, so expansions that are already open when the component awakes get their
    // walkable parts too.
    ExpansionParts::OpenParts(navParts, {slotID1, slotID2, slotID3});
    NoticeTool::Broadcast(NoticeEnum::UPDATEUNLOCKPART_FARM,
                          engine::Args{engine::Box(ExpansionParts::OpenCount(slots))});
    const int k = ExpansionParts::InOrder(slots, {cover, button, build, hammer}, 4, SlotType::planting);
    // 0 means that no expansion is being built, so there is no flag to set and no timer to tick.
    if (k == 0) return;
    Building(k) = true;
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &CoverFarm::Run));
}

void CoverFarm::PressBuild(int k) {
    if (!PlotParts::CanTapMap()) return;
    Build(k);
}

void CoverFarm::Build(int k) {
    // kSeconds has three entries; k = 3 reads the last one, 7200 s, and a larger k would read past
    // the end.
    if (k < 1 || k > 3) return;
    // A Ref instead of a bare this, so that the callback can notice that the component no longer
    // exists.
    engine::Ref<CoverFarm> self(this);
    ExpansionParts::AskToBuild(SlotOf(k), kSeconds[k - 1], [self] {
        if (self) self->Init();
    });
}

void CoverFarm::PressSpeedUp(int k) {
    if (k >= 1 && k <= 3) ExpansionParts::SpeedUpExpansion(*this, k, AdReason::FarmCoverTime);
}

void CoverFarm::Run(NoticeEnum, engine::Args&) {
    for (int k = 1; k <= 3; ++k)
        if (Building(k) && ExpansionParts::Tick(SlotOf(k), ExpansionParts::At(buildingTimeText, k)))
            Unlock(k);
}

void CoverFarm::Unlock(int k) {
    Building(k) = false;
    // Must come before Init, which counts the open slots: after expansion 2 opens, the count it
    // announces is 2.
    ExpansionParts::Open(SlotOf(k), SlotType::coverFarm);
    // Listeners receive the slot ID, not the expansion number k.
    NoticeTool::Broadcast(NoticeEnum::UPDATEBUILDBUTTON, engine::Args{engine::Box(SlotOf(k))});
    Init();
    PlotParts::PlaceEffect("Prefabs/Effect/buildingCompleteEffect", ExpansionParts::At(hammer, k));
    ExpansionParts::OpenParts(navParts, {slotID1, slotID2, slotID3});
    // Comes after the parts are opened, so that the graph takes in the new ground.
    engine::Navigation::Current().Rescan();
}

void CoverFarm::RegisterComponent() {
    using engine::Field;
    using C = CoverFarm;
    engine::ComponentRegistry::Register<C>(
        "CoverFarm",
        {Field<C>("slotID1", &C::slotID1), Field<C>("slotID2", &C::slotID2), Field<C>("slotID3", &C::slotID3),
         Field<C>("cover", &C::cover), Field<C>("button", &C::button), Field<C>("build", &C::build),
         Field<C>("hammer", &C::hammer), Field<C>("buildButton", &C::buildButton),
         Field<C>("buildingTimeText", &C::buildingTimeText), Field<C>("adButton", &C::adButton),
         Field<C>("navParts", &C::navParts)});
}
