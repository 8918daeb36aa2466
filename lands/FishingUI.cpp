/*
 * Drives the fishing window from state that lives elsewhere, keyed by slotID: the pig at the spot
 * (RoleModule), the running period (TimerModule) and the landed fish (FishingModule). Init sets
 * slotID, Refresh re-reads who fishes there, and UpdateFish redraws the panels from pig, timer and
 * box. StartFishing and Harvest change the timer first, then broadcast a notice with the spot id
 * and redraw. A RESORTWORKINGROLE notice leads back into Refresh, so a changed pig shows while the
 * window is open.
 */
#include "lands/FishingUI.h"

#include <string>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "lands/PlotParts.h"
#include "state/FishingModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/TimerModule.h"
#include "tables/OtherTimerData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::FishingModule;
using KoroGame::RoleModule;
using KoroGame::TimerModule;
using PlotParts::Show;

namespace {
// Passed to AddTimer as the number of periods, so that fishing in practice goes on until Harvest
// or Refresh deletes the timer.
constexpr int kFishingRepeats = 99999;
}

// The spot id is argument 1. It has to be stored before Refresh, which uses it as the key for pig,
// timer and box.
void FishingUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    slotID = engine::Arg<int>(args, 1);
    Refresh();
    UpdateFish();
}

void FishingUI::OnAfterAnimation(KoroGame::FrameAniType kind) {
    KoroFrame::OnAfterAnimation(kind);
}

void FishingUI::OnEnable() {
    PlotParts::Rebind(startButton, [this] { StartFishing(); });
    PlotParts::Rebind(closeButton, [this] { Close(); });
    PlotParts::Rebind(harvestButton, [this] { Harvest(); });
    NoticeTool::RegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                               NoticeCall(this, &FishingUI::ResortWorkingRole));
}

void FishingUI::OnDisable() {
    // No timer means the pig was assigned but fishing is not running, which is also the case after
    // a harvest, so the work place is given back. A slotID of 0 means Init has not set a spot yet,
    // and nothing is released.
    if (slotID != 0 && !TimerModule::Instance().HaveKey(slotID)) {
        RoleModule::Instance().FreeWorkingPlace(slotID);
        NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE, engine::Args{});
    }
    NoticeTool::UnRegisterNotice(NoticeEnum::RESORTWORKINGROLE,
                                 NoticeCall(this, &FishingUI::ResortWorkingRole));
}

void FishingUI::ResortWorkingRole(NoticeEnum, engine::Args&) {
    Refresh();
}

// Takes the first pig of the work place as the one fishing; with no pig there, workingRoleID
// becomes 0, the value UpdateFish and StartFishing test for an empty spot.
void FishingUI::Refresh() {
    if (rolePanel) rolePanel->Init(slotID, RoleState::fishing);
    const std::vector<int> pigs = RoleModule::Instance().GetWokringRole(slotID);
    if (!pigs.empty()) {
        workingRoleID = pigs.front();
        if (rolePanel) rolePanel->Set(workingRoleID);
        UpdateFish();
        return;
    }
    // Nobody fishes here any more: the spot stops and the catch goes to the bag.
    TimerModule::Instance().DeleteTimer(slotID);
    workingRoleID = 0;
    FishingModule::Instance().ClearFishing(slotID);
    UpdateFish();
}

// A spot without a table row yields 0, which leaves the length to the minimum that GetFinalTime
// passes on.
int FishingUI::PeriodOfSpot() const {
    auto row = OtherTimerData::GetData(slotID);
    return row ? static_cast<int>(row->Time) : 0;
}

// Picks one of three views: no pig (idle, no start button), pig without timer (idle, start button
// and predicted period), timer running (box cells). The prediction is hidden through the parent of
// its text, so whatever shares that line goes with it.
void FishingUI::UpdateFish() {
    const bool timer = TimerModule::Instance().HaveKey(slotID);
    const engine::Ref<engine::GameObject> predictLine =
        predictTimeText ? engine::Ref<engine::GameObject>(predictTimeText->gameObject().Parent()) : nullptr;
    if (workingRoleID == 0) {
        Show(idlePanel, true);
        Show(startButton, false);
        Show(fishingPanel, false);
        Show(predictLine, false);
        return;
    }
    if (!timer) {
        Show(idlePanel, true);
        Show(startButton, true);
        Show(fishingPanel, false);
        Show(predictLine, true);
        if (predictTimeText) predictTimeText->SetText(MyTool::TimeFormat(GetFinalTime(PeriodOfSpot())));
        if (rolePanel) rolePanel->CanRemove();
        return;
    }
    Show(idlePanel, false);
    Show(startButton, false);
    Show(fishingPanel, true);
    Show(predictLine, false);
    // Cells are cleared before the early return below, so an empty box does not keep pictures of
    // the last catch.
    for (const auto& cell : fishBoxes)
        Show(cell, false);
    const auto* fish = FishingModule::Instance().dic.Find(slotID);
    if (!fish || fish->empty()) {
        if (rolePanel) rolePanel->CanRemove();
        return;
    }
    // With a fish in the box the pig is held on the card; it can be taken off again once Harvest
    // has emptied the box.
    if (rolePanel) rolePanel->CantRemove();
    for (std::size_t j = 0; j < fish->size() && j < fishBoxes.size(); ++j) {
        Show(fishBoxes[j], true);
        if (j < fishIcon.size() && fishIcon[j]) {
            auto picture = MyTool::GetItemPicture((*fish)[j]);
            fishIcon[j]->SetSprite(picture ? picture->path : std::string());
        }
    }
}

// The pig's first bonus entry shortens the period: a bonus of 0.2 gives factor 0.8, and no bonus
// gives 1. The 10 is the lower limit in seconds.
int FishingUI::GetFinalTime(int t) {
    const std::vector<float> bonus = MyTool::GetRoleAllAddition(workingRoleID);
    const float factor = 1.0f - (bonus.empty() ? 0 : bonus[0]);
    return PlotParts::FinalTime(t, factor, 10, "钓鱼鱼时间加成测试，原时间{0},gain{1},最终时间{2}");
}

void FishingUI::StartFishing() {
    if (workingRoleID == 0 || TimerModule::Instance().HaveKey(slotID)) return;
    NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(22)});
    // The length is fixed here with the pig's present bonus. The timer is added before
    // STARTFISHING goes out, so listeners can already find it.
    TimerModule::Instance().AddTimer(slotID, 0, engine::Clock::Now(), GetFinalTime(PeriodOfSpot()),
                                     kFishingRepeats, true);
    NoticeTool::Broadcast(NoticeEnum::STARTFISHING, engine::Args{engine::Box(slotID)});
    UpdateFish();
}

void FishingUI::Harvest() {
    const auto* fish = FishingModule::Instance().dic.Find(slotID);
    if (!fish || fish->empty()) return;
    // The ids are copied before ClearFishing, since fish points into the module's own store. Two
    // fish of one kind become two entries of 1.
    std::vector<RewardSeri> rewards;
    for (int id : *fish)
        rewards.emplace_back(id, 1);
    MyTool::ShowListReward(rewards);
    FishingModule::Instance().ClearFishing(slotID);
    // Collecting also ends the fishing. The pig stays, so UpdateFish offers the start button
    // again.
    TimerModule::Instance().DeleteTimer(slotID);
    NoticeTool::Broadcast(NoticeEnum::FINSHFISHING, engine::Args{engine::Box(slotID)});
    UpdateFish();
}

void FishingUI::Close() {
    NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(5)});
    HideFrame(frameEnum);
}

void FishingUI::RegisterComponent() {
    using engine::Field;
    using C = FishingUI;
    engine::ComponentRegistry::Register<C>(
        "FishingUI", {Field<C>("fishBoxes", &C::fishBoxes), Field<C>("fishIcon", &C::fishIcon),
                      Field<C>("rolePanel", &C::rolePanel), Field<C>("startButton", &C::startButton),
                      Field<C>("harvestButton", &C::harvestButton), Field<C>("closeButton", &C::closeButton),
                      Field<C>("idlePanel", &C::idlePanel), Field<C>("fishingPanel", &C::fishingPanel),
                      Field<C>("predictTimeText", &C::predictTimeText)});
}
