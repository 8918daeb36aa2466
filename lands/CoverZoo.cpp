/*
 * Builds two zoo expansions in order, reading their state from the stored slots and timers. Init
 * broadcasts how many are open, asks ExpansionParts::InOrder which one is under construction and
 * registers Run to tick it. A finished timer leads through Unlock back to Init, which then
 * announces the higher count.
 */
#include "lands/CoverZoo.h"

#include "engine/ComponentRegistry.h"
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

int CoverZoo::GetBuildCost(int k) const {
    // Numbers other than 1 and 2 cost 0 without a price lookup.
    return k == 1 || k == 2 ? ExpansionParts::BuildCost(SlotOf(k)) : 0;
}

void CoverZoo::Awake() {
    Init();
}

void CoverZoo::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEBUILDING, NoticeCall(this, &CoverZoo::UpdateHammer));
    ExpansionParts::Bind(
        buildButton, adButton, [this](int k) { PressBuild(k); }, [this](int k) { PressSpeedUp(k); });
}

void CoverZoo::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEBUILDING, NoticeCall(this, &CoverZoo::UpdateHammer));
}

void CoverZoo::UpdateHammer(NoticeEnum, engine::Args&) {
    Init();
}

void CoverZoo::Init() {
    const std::vector<int> slots{slotID1, slotID2};
    // Sent on every Init, also when the count has not changed, so a listener may hear the same
    // number again.
    NoticeTool::Broadcast(NoticeEnum::UPDATESCROLLRANDOMSIZE_ZOO,
                          engine::Args{engine::Box(ExpansionParts::OpenCount(slots))});
    const int k = ExpansionParts::InOrder(slots, {cover, button, build, hammer}, 2, SlotType::zoo);
    // With nothing under construction Init ends here, after the looks and the count are done.
    if (k == 0) return;
    Building(k) = true;
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &CoverZoo::Run));
}

void CoverZoo::PressBuild(int k) {
    // Guards the button's path only; BuildZoo1 and BuildZoo2 go straight to Build.
    if (!PlotParts::CanTapMap()) return;
    Build(k);
}

void CoverZoo::Build(int k) {
    // Protects kSeconds[k - 1], which has entries for k = 1 (1800 s) and k = 2 (3600 s) only.
    if (k < 1 || k > 2) return;
    // Lets the callback skip Init when the component has been destroyed in the meantime.
    engine::Ref<CoverZoo> self(this);
    ExpansionParts::AskToBuild(SlotOf(k), kSeconds[k - 1], [self] {
        if (self) self->Init();
    });
}

void CoverZoo::PressSpeedUp(int k) {
    if (k >= 1 && k <= 2) ExpansionParts::SpeedUpExpansion(*this, k, AdReason::ZooCoverTIme);
}

void CoverZoo::Run(NoticeEnum, engine::Args&) {
    for (int k = 1; k <= 2; ++k)
        if (Building(k) && ExpansionParts::Tick(SlotOf(k), ExpansionParts::At(buildingTimeText, k)))
            Unlock(k);
}

void CoverZoo::Unlock(int k) {
    // Cleared before anything else, so Run does not tick this expansion again; the slot is then
    // opened ahead of Init, whose count depends on it.
    Building(k) = false;
    ExpansionParts::Open(SlotOf(k), SlotType::coverZoo);
    Init();
}

void CoverZoo::RegisterComponent() {
    using engine::Field;
    using C = CoverZoo;
    engine::ComponentRegistry::Register<C>(
        "CoverZoo",
        {Field<C>("slotID1", &C::slotID1), Field<C>("slotID2", &C::slotID2), Field<C>("cover", &C::cover),
         Field<C>("button", &C::button), Field<C>("build", &C::build), Field<C>("hammer", &C::hammer),
         Field<C>("buildButton", &C::buildButton), Field<C>("buildingTimeText", &C::buildingTimeText),
         Field<C>("adButton", &C::adButton)});
}
