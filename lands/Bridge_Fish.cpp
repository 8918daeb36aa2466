/*
 * Runs two independent bridges from the stored slots and timers. Init derives each bridge's look
 * from them, marks a bridge under construction and registers Run for the RUN notice. Run ticks the
 * marked bridges and passes a finished one to Unlock, which opens its slot and goes through Init
 * again. UPDATEBUILDING notices and the callback of a build request also lead to Init, so the
 * looks are set in one place.
 */
#include "lands/Bridge_Fish.h"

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

namespace {

enum { kEmpty = 0, kBuild = 1, kComplete = 2 };

}  // namespace

int Bridge_Fish::GetBuildCost(int k) const {
    // Another number costs 0 and is not looked up, as SlotOf would give slot 0 for it.
    return k == 1 || k == 2 ? ExpansionParts::BuildCost(SlotOf(k)) : 0;
}

void Bridge_Fish::Awake() {
    Init();
}

void Bridge_Fish::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEBUILDING, NoticeCall(this, &Bridge_Fish::UpdateHammer));
    ExpansionParts::Bind(
        buildButton, adButton, [this](int k) { PressBuild(k); }, [this](int k) { PressSpeedUp(k); });
}

void Bridge_Fish::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEBUILDING, NoticeCall(this, &Bridge_Fish::UpdateHammer));
}

void Bridge_Fish::UpdateHammer(NoticeEnum, engine::Args&) {
    Init();
}

void Bridge_Fish::Init() {
    SlotModule& slots = SlotModule::Instance();
    // The higher bridge wins: with only bridge 2 open, n is 2 although bridge 1 is still closed.
    const int n = slots.HaveKey(slotID2) ? 2 : slots.HaveKey(slotID1) ? 1 : 0;
    ExpansionParts::OpenParts(navParts, {slotID1, slotID2});
    NoticeTool::Broadcast(NoticeEnum::UPDATEUNLOCKPART_FISH, engine::Args{engine::Box(n)});
    for (int k = 1; k <= 2; ++k) {
        // The slot is tested before the timer, so an open bridge looks complete even if a timer
        // exists for it.
        if (slots.HaveKey(SlotOf(k))) {
            Look(k, kComplete);
        } else if (TimerModule::Instance().HaveKey(SlotOf(k))) {
            Look(k, kBuild);
            Building(k) = true;
            NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &Bridge_Fish::Run));
        } else {
            Look(k, kEmpty);
            // Counts fishFarming slots: with 5 of them bridge 1 shows its button (needs 4) and
            // bridge 2 does not (needs 8).
            PlotParts::Show(ExpansionParts::At(buildButton, k),
                            slots.GetSlotCount(SlotType::fishFarming) >= 4 * k);
        }
    }
}

void Bridge_Fish::Look(int k, int which) {
    PlotParts::Show(ExpansionParts::At(empty, k), which == kEmpty);
    PlotParts::Show(ExpansionParts::At(build, k), which == kBuild);
    PlotParts::Show(ExpansionParts::At(complete, k), which == kComplete);
}

void Bridge_Fish::PressBuild(int k) {
    // Only presses pass this check; BuildBridge1 and BuildBridge2 call Build directly.
    if (!PlotParts::CanTapMap()) return;
    Build(k);
}

void Bridge_Fish::Build(int k) {
    // Keeps the index into kSeconds valid: bridge 2 reads kSeconds[1], 3600 s.
    if (k < 1 || k > 2) return;
    // The callback holds a Ref and tests it, so it does nothing if the component is gone by the
    // time it runs.
    engine::Ref<Bridge_Fish> self(this);
    ExpansionParts::AskToBuild(SlotOf(k), kSeconds[k - 1], [self] {
        if (self) self->Init();
    });
}

void Bridge_Fish::PressSpeedUp(int k) {
    if (k >= 1 && k <= 2) ExpansionParts::SpeedUpExpansion(*this, k, AdReason::FishCoverTime);
}

void Bridge_Fish::Run(NoticeEnum, engine::Args&) {
    // The flag is tested first, so a bridge that is not being built is never ticked.
    for (int k = 1; k <= 2; ++k)
        if (Building(k) && ExpansionParts::Tick(SlotOf(k), ExpansionParts::At(buildingTimeText, k)))
            Unlock(k);
}

// The order matters: the cleared flag keeps later Run calls from unlocking the bridge again, the
// slot is opened before Init because Init reads the slots, and the rescan comes after Init has
// called OpenParts.
void Bridge_Fish::Unlock(int k) {
    Building(k) = false;
    ExpansionParts::Open(SlotOf(k), SlotType::fishBridge);
    NoticeTool::Broadcast(NoticeEnum::UPDATEBUILDBUTTON, engine::Args{engine::Box(SlotOf(k))});
    Init();
    PlotParts::PlaceEffect("Prefabs/Effect/buildingCompleteEffect", ExpansionParts::At(buildButton, k));
    engine::Navigation::Current().Rescan();
}

void Bridge_Fish::RegisterComponent() {
    using engine::Field;
    using C = Bridge_Fish;
    engine::ComponentRegistry::Register<C>(
        "Bridge_Fish",
        {Field<C>("slotID1", &C::slotID1), Field<C>("slotID2", &C::slotID2), Field<C>("empty", &C::empty),
         Field<C>("build", &C::build), Field<C>("complete", &C::complete),
         Field<C>("buildButton", &C::buildButton), Field<C>("buildingTimeText", &C::buildingTimeText),
         Field<C>("adButton", &C::adButton), Field<C>("navParts", &C::navParts)});
}
