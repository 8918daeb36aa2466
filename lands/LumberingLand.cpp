/*
 * Takes one lumbering plot through its cycle of locked, building, idle, cutting and restoring.
 * Init derives the phase from the slot and timer kept under landID, so code that changes either
 * one calls Init afterwards. In the timed phases the RUN notice drives RunTick, where
 * landIsBuilding and landIsRestoring choose between building, regrowing and cutting. Cutting asks
 * the map for pigs with ADDLUMBERINGTASK, and the tree notices that arrive meanwhile change the
 * pictures. Collect grants the wood and swaps the cutting timer for the restoring phase, which
 * ends in idle.
 */
#include "lands/LumberingLand.h"

#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/CutPoints.h"
#include "lands/ExpansionParts.h"
#include "state/AchievementDataModule.h"
#include "state/AllTechnologyModule.h"
#include "state/DataModule.h"
#include "state/MyTool.h"
#include "state/RoleSeri.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/LumberingMiningData.h"
#include "world/GameScenesManager.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::SlotModule;
using KoroGame::TimerModule;
using PlotParts::Show;

namespace {

// Without a scene manager the answer is false. RestoreTree hands it to RestoreTick to say whether
// the lumbering map is the current scene.
bool LumberingShown() {
    return GameScenesManager::instance &&
           GameScenesManager::instance->sceneNow == GameScenesManager::Scene::lumbering;
}

}  // namespace

// Notices are broadcast to all listening plots, so a handler for a single plot has to drop those
// meant for others.
bool LumberingLand::Mine(const engine::Args& args) const {
    return PlotParts::IsFor(args, landID);
}

int LumberingLand::GetRole(int index) const {
    return PlotParts::Pig(landID, index);
}

void LumberingLand::Awake() {
    // The button belongs to the warehouse and has to be fetched before it is bound here and hidden
    // by Init.
    if (lumberingWarehouse) harvestButton = lumberingWarehouse->harvestButton;
    PlotParts::Rebind(harvestButton, [this] { Collect(); });
    PlotParts::Rebind(buildButton, [this] { Build(); });
    PlotParts::Rebind(adButton1, [this] { SpeedUp(AdReason::BuildingTime); });
    PlotParts::Rebind(adButton2, [this] { SpeedUp(AdReason::LumberingRestoreTime); });
    PlotParts::Rebind(startButton2, [this] { PressStart(); });
    Init();
}

void LumberingLand::Listeners(bool on) {
    PlotParts::Listen<LumberingLand>(this, on,
                                     {{NoticeEnum::LUMBERINGSTART, &LumberingLand::LumberingStart},
                                      {NoticeEnum::CUTTREE, &LumberingLand::CutTree},
                                      {NoticeEnum::SHAKETREE, &LumberingLand::ShakeTree},
                                      {NoticeEnum::STOPSHAKETREE, &LumberingLand::StopShakeTree},
                                      {NoticeEnum::UPDATELUMBERINGWAREHOUSE, &LumberingLand::UpdateWarehouse},
                                      {NoticeEnum::UPDATEBUILDBUTTON, &LumberingLand::UpdateBuildButton},
                                      {NoticeEnum::REINITGAME, &LumberingLand::ReInitGame}});
}

void LumberingLand::OnEnable() {
    Listeners(true);
    // OnDisable removes the RUN handler but leaves listeningRun_ set, so a plot disabled in a
    // timed phase picks up its ticks again here.
    if (listeningRun_) NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &LumberingLand::Run));
}

void LumberingLand::OnDisable() {
    Listeners(false);
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &LumberingLand::Run));
}

void LumberingLand::ListenToRun(bool on) {
    PlotParts::ListenToRun(this, &LumberingLand::Run, listeningRun_, on, true);
}

void LumberingLand::Init() {
    if (lumberingWarehouse) lumberingWarehouse->SetLandID(landID);
    Show(startButton, false);
    Show(harvestButton, false);
    // Both flags are cleared before the phase is chosen, because RunTick tests them first: a
    // leftover landIsRestoring would send a cutting plot into RestoreTree.
    landIsBuilding = false;
    landIsRestoring = false;
    if (auto row = LumberingMiningData::GetData(landID)) {
        perCutCount = row->PerCutCount;
        inAdvanceTime = row->InAdvanceTime;
    } else {
        engine::Log::Error("LumberingLand " + std::to_string(landID) + ": no LumberingMiningData row");
    }
    // Ticks stop here, and the phases that need them switch them on again, so a plot that turns
    // out locked or idle stays quiet.
    ListenToRun(false);
    const bool slot = SlotModule::Instance().HaveKey(landID);
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    // Without a slot the plot is building if its timer has kBuildPhase, and locked otherwise. With
    // a slot, no timer means idle, kRestorePhase means restoring and a timer with another itemID
    // means cutting.
    if (!slot)
        timer && timer->itemID == CutPoints::kBuildPhase ? LandIsBuilding() : LandIsLock();
    else if (!timer)
        LandIsIdle();
    else if (timer->itemID == CutPoints::kRestorePhase)
        LandIsRestore();
    else
        LandIsRun();
}

void LumberingLand::LandIsLock() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, PlotParts::Look::lock);
    Show(restoreList, false);
    // Plots are offered in order of id: plot 42 shows its button once plot 41 has a slot, while
    // the first plot needs no predecessor.
    Show(buildButton, landID == kFirstPlot || SlotModule::Instance().HaveKey(landID - 1));
}

void LumberingLand::LandIsBuilding() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, PlotParts::Look::building);
    Show(restoreList, false);
    landIsBuilding = true;
    // This first tick may already finish the building, in which case Unlock and Init have moved
    // the plot on and cleared landIsBuilding. The test below then keeps ticks from being switched
    // on for a phase that is over.
    RunTick();
    if (landIsBuilding) ListenToRun(true);
}

void LumberingLand::LandIsIdle() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, PlotParts::Look::idle);
    Show(restoreList, false);
    for (const auto& tree : trees)
        if (tree) tree->SetTree();
    if (lumberingWarehouse) lumberingWarehouse->UpdateWarehouse();
    PlotParts::Rebind(startButton, [this] { PressStart(); });
    Show(startButton, true);
    ListenToRun(false);
}

void LumberingLand::LandIsRestore() {
    // ShowLook knows four lists and none for restoring, so the idle look is taken and its list
    // then exchanged for restoreList.
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, PlotParts::Look::idle);
    Show(idleList, false);
    Show(restoreList, true);
    landIsRestoring = true;
    RestoreTree();
    // RestoreTree may have ended the phase and run Init, which clears the flag; ticks are wanted
    // only if it is still set.
    if (landIsRestoring) ListenToRun(true);
}

void LumberingLand::LandIsRun() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, PlotParts::Look::run);
    Show(restoreList, false);
    if (lumberingWarehouse) lumberingWarehouse->UpdateWarehouse();
    // The trees are set from the timer first, so a plot opened in the middle of a run shows the
    // right number of cut trees before ticks go on.
    CutTree_OffLine();
    RunTick();
    ListenToRun(true);
}

void LumberingLand::Build() {
    if (!PlotParts::CanTapMap()) return;
    CutPoints::BuyPlot(landID, "LumberingLand " + std::to_string(landID) + ": ", [this] { Init(); });
}

void LumberingLand::Unlock() {
    // The slot has to exist before the broadcast: the next plot answers with Init, and LandIsLock
    // there looks for this slot to decide on its build button.
    SlotModule::Instance().AddSlot(landID, SlotSeri(landID, 1, SlotType::lumbering));
    KoroGame::AchievementDataModule::Instance().UpdateData(AchievementType::lumberingLandCount, 1);
    NoticeTool::Broadcast(NoticeEnum::UPDATEBUILDBUTTON, engine::Args{engine::Box(landID + 1)});
    Init();
}

void LumberingLand::PressStart() {
    if (!PlotParts::CanTapMap()) return;
    PlotParts::Sound(3);
    // This only opens the worker window for the plot; the run begins when LUMBERINGSTART arrives
    // with this plot's id.
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_LumberingRole, landID, RoleState::lumbering);
}

void LumberingLand::SpeedUp(AdReason reason) {
    ExpansionParts::SpeedUp(landID, reason);
}

void LumberingLand::Run(NoticeEnum, engine::Args&) {
    RunTick();
}

void LumberingLand::RunTick() {
    if (landIsBuilding) {
        if (CutPoints::BuildTick(landID, slider, isBuildingTimeText)) {
            // The flag is dropped before Unlock, whose Init chooses the next phase. The return
            // then ends this tick, so that it does not go on into the cutting part.
            landIsBuilding = false;
            Unlock();
        }
        return;
    }
    if (landIsRestoring) {
        RestoreTree();
        return;
    }
    if (lumberingWarehouse) lumberingWarehouse->UpdateWarehouse();
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    if (!timer) return;
    const int left = TimerModule::Instance().GetNextTime(landID);
    // The last argument is the number of requests in a whole run: 4 trees with a perCutCount of 3
    // make 12. DueNow yields the numbers of those that fall due at this moment.
    for (int j : CutPoints::DueNow(left, timer->timeNeed, inAdvanceTime, perCutCount * TreeCount()))
        Request(j);
}

void LumberingLand::Request(int j) {
    // Integer division sends all requests of one tree to the same target: with a perCutCount of 3,
    // j = 0 to 2 give target 0 and j = 3 to 5 give target 1. Each plot after the first is shifted
    // by a further kTargetsPerPlot, because the map keeps the points of all plots in one list.
    const int target = j / perCutCount + (landID - kFirstPlot) * kTargetsPerPlot;
    NoticeTool::Broadcast(NoticeEnum::ADDLUMBERINGTASK,
                          engine::Args{engine::Box(landID), engine::Box(target)});
}

// Rebuilds the pictures from the timer alone, without relying on notices received earlier. A tree
// counts as cut once progress reaches its share of the run, and the requests named by CatchUp are
// then sent again so that pigs appear for the work in progress.
void LumberingLand::CutTree_OffLine() {
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    if (!timer) return;
    const int left = TimerModule::Instance().GetNextTime(landID);
    const double p = CutPoints::Progress(left, timer->timeNeed);
    const int n = TreeCount();
    for (int i = 0; i < n; ++i) {
        if (!trees[i]) continue;
        if (p >= CutPoints::R(static_cast<double>(i + 1) / n))
            trees[i]->SetTreeEmpty();
        else
            trees[i]->SetTree();
    }
    for (int j : CutPoints::CatchUp(left, timer->timeNeed, inAdvanceTime, perCutCount * n))
        Request(j);
}

void LumberingLand::LumberingStart(NoticeEnum, engine::Args& args) {
    // The order of the tests matters: StartRun is reached only for this plot's own notice, so
    // other plots do not start a run as well.
    if (!Mine(args) || !CutPoints::StartRun(landID, "LumberingLand " + std::to_string(landID) + ": ")) return;
    KoroGame::DataModule::Instance().AddDataCount(DataType::lumberingCount, 1);
    if (lumberingWarehouse) lumberingWarehouse->UpdateWarehouse();
    Init();
}

void LumberingLand::CutTree(NoticeEnum, engine::Args& args) {
    if (!Mine(args)) return;
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    if (!timer) return;
    // Tree i is emptied when the share f reaches (i + 1) / n. With 4 trees and f = 0.6 the marks
    // 0.25 and 0.5 are passed, so the first two go. Trees whose picture is already hidden are
    // skipped.
    const float f = CutPoints::Share(TimerModule::Instance().GetNextTime(landID), timer);
    const int n = TreeCount();
    for (int i = 0; i < n; ++i)
        if (trees[i] && static_cast<float>(i + 1) / n <= f && PlotParts::Shown(trees[i]->tree))
            trees[i]->SetTreeEmpty();
}

void LumberingLand::ShakeTree(NoticeEnum, engine::Args& args) {
    if (!Mine(args)) return;
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    if (!timer || timer->itemID == CutPoints::kRestorePhase) return;
    // Only the first active tree in list order shakes, hence the return inside the loop.
    for (const auto& tree : trees)
        if (tree && tree->isActive) {
            tree->TreeShake();
            return;
        }
}

void LumberingLand::StopShakeTree(NoticeEnum, engine::Args& args) {
    if (!Mine(args)) return;
    // The notice does not say which tree was shaking, so the shake is cancelled on all of them.
    for (const auto& tree : trees)
        if (tree) tree->CancelTreeShake();
}

void LumberingLand::UpdateWarehouse(NoticeEnum, engine::Args& args) {
    if (Mine(args) && lumberingWarehouse) lumberingWarehouse->UpdateWarehouse();
}

void LumberingLand::UpdateBuildButton(NoticeEnum, engine::Args& args) {
    if (Mine(args)) Init();
}

void LumberingLand::ReInitGame(NoticeEnum, engine::Args&) {
    Init();
}

void LumberingLand::Collect() {
    if (!CutPoints::CanCollect(landID, "LumberingLand " + std::to_string(landID) + ": ")) return;
    // The wood is granted while the run's timer still exists. Ticks are stopped before the timer
    // is deleted, and Restore comes last because its Init reads the phase from the timer left by
    // StartRestore.
    GetWood();
    if (lumberingWarehouse) lumberingWarehouse->GetEffect();
    ListenToRun(false);
    TimerModule::Instance().DeleteTimer(landID);
    Restore();
}

void LumberingLand::Restore() {
    CutPoints::StartRestore(landID);
    Init();
    Init();
}

int LumberingLand::GetFinalCount(int normalCount) {
    // The technology gain and the bonuses of both workers are added up, not multiplied: 0.1, 0.05
    // and 0.05 make a gain of 0.2.
    const float gain = KoroGame::AllTechnologyModule::Instance().count_Lumbering +
                       CutPoints::Bonus(GetRole(0), 0) + CutPoints::Bonus(GetRole(1), 0);
    return PlotParts::FinalCount(normalCount, gain, "普通木材加成测试，原数量{0},gain{1},最终数量{2}");
}

int LumberingLand::GetWoodCount() {
    auto row = LumberingMiningData::GetData(landID);
    if (!row) return 0;
    // The chance for extra wood depends on the plot, the technology value and both workers. A plot
    // without a table row gives 0 pieces.
    const int chance = CutPoints::ExtraChance(
        landID, KoroGame::AllTechnologyModule::Instance().wood_Lumbering, GetRole(0), GetRole(1));
    return CutPoints::ExtraPieces(chance, row->MaxCount, 0);
}

int LumberingLand::RateAdd(int level) {
    return CutPoints::RateAdd(CutPoints::LevelRates(landID), level);
}

void LumberingLand::GetWood() {
    auto row = LumberingMiningData::GetData(landID);
    if (!row) return;
    // The ordinary wood, raised by the gain, and the extra pieces are worked out separately and
    // handed over in one collection. Without a table row nothing is granted.
    MyTool::AddListItem(CutPoints::Collection(kWood, GetFinalCount(row->ResourcesCount), landID,
                                              GetWoodCount(), "wood", AchievementType::levelWood));
}

void LumberingLand::RestoreTree() {
    TimerModule& timers = TimerModule::Instance();
    const int left = CutPoints::RestoreTick(landID, LumberingShown(), restoreSlider, restoreText);
    // The share is taken while the timer is still there, as the end of this method deletes it.
    // With 4 trees and x = 0.5 the first two stand whole, and the other two are emptied and then
    // given their restoring look.
    const float x = CutPoints::Share(left, timers.GetTimerData(landID));
    const int n = TreeCount();
    for (int i = 0; i < n; ++i) {
        if (!trees[i]) continue;
        if (static_cast<float>(i + 1) / n <= x) {
            trees[i]->SetTree();
        } else {
            trees[i]->SetTreeEmpty();
            trees[i]->SetTreeRestore();
        }
    }
    // The timer has to be deleted before Init: if it were still there, Init would choose
    // LandIsRestore again, which calls this method, and the two would call each other without end.
    if (left <= 0) {
        timers.DeleteTimer(landID);
        ListenToRun(false);
        landIsRestoring = false;
        Init();
    }
}

void LumberingLand::RestoreComplete() {
    landIsRestoring = false;
    Init();
}

void LumberingLand::RegisterComponent() {
    using engine::Field;
    using C = LumberingLand;
    // The harvest button is not a template field, since Awake takes it from the warehouse;
    // perCutCount and inAdvanceTime come from the table row in Init.
    engine::ComponentRegistry::Register<C>(
        "LumberingLand",
        {Field<C>("landID", &C::landID), Field<C>("isBuildingTimeText", &C::isBuildingTimeText),
         Field<C>("slider", &C::slider), Field<C>("lockList", &C::lockList),
         Field<C>("buildingList", &C::buildingList), Field<C>("idleList", &C::idleList),
         Field<C>("restoreList", &C::restoreList), Field<C>("runList", &C::runList),
         Field<C>("trees", &C::trees), Field<C>("lumberingWarehouse", &C::lumberingWarehouse),
         Field<C>("startButton", &C::startButton), Field<C>("startButton2", &C::startButton2),
         Field<C>("buildButton", &C::buildButton), Field<C>("adButton1", &C::adButton1),
         Field<C>("adButton2", &C::adButton2), Field<C>("restoreSlider", &C::restoreSlider),
         Field<C>("restoreText", &C::restoreText)});
}
