/*
 * Carries a boss fight from its banner into the battle and a finished fight from its result panel
 * to the clearing of the field. Both steps only broadcast a notice and close their own frame;
 * spawning and cleaning up belong to whoever listens.
 */
#include "adventure/FightPanels.h"

#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"

using KoroFramework::NoticeTool;

namespace {
constexpr int kSoundClick = 5;
}

void BossRoundUI::Update() {
    // NormalizedTime reaches 1 when the state has played once; stopCheck then keeps later frames
    // from sending the start again.
    if (stopCheck || !animator || animator->NormalizedTime() < 1) return;
    stopCheck = true;
    NoticeTool::Broadcast(NoticeEnum::FIGHTBEGIN2);
    HideFrame(frameEnum);
}

void BossRoundUI::RegisterComponent() {
    engine::ComponentRegistry::Register<BossRoundUI>(
        "BossRoundUI", {engine::Field<BossRoundUI>("animator", &BossRoundUI::animator)});
}

void FightResultUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    MapButtons::PlaySound(OpenSound());
    MapButtons::Bind(comfirmButton, [this] { Confirm(); });
}

void FightResultUI::Confirm() {
    MapButtons::PlaySound(kSoundClick);
    NoticeTool::Broadcast(NoticeEnum::FIGHTCLEAR);
    HideFrame(frameEnum);
}

void FightWinUI::RegisterComponent() {
    engine::ComponentRegistry::Register<FightWinUI>(
        "FightWinUI", {engine::Field<FightWinUI>("comfirmButton", &FightWinUI::comfirmButton)});
}

void FightFailUI::RegisterComponent() {
    engine::ComponentRegistry::Register<FightFailUI>(
        "FightFailUI", {engine::Field<FightFailUI>("comfirmButton", &FightFailUI::comfirmButton)});
}
