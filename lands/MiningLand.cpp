/*
 * Runs one plot as a state machine whose state is read back in Init from the slot and timer kept
 * under landID. Buttons and notices change the slot or timer and call Init again, which picks the
 * matching LandIs method. While a countdown lasts, each RUN notice goes through RunTick, which
 * advances building, regrowth or digging. leftMines and rightMines hold rock positions in digging
 * order; work requests, the hiding of dug rocks and the saved layout all depend on that order. The
 * table values perCutCount and inAdvanceTime are loaded by Init, so it has to come before any
 * tick.
 */
#include "lands/MiningLand.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/CacheModule.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/CutPoints.h"
#include "lands/ExpansionParts.h"
#include "state/AchievementDataModule.h"
#include "state/AllTechnologyModule.h"
#include "state/DataModule.h"
#include "state/LanguageModule.h"
#include "state/MiningLayoutModule.h"
#include "state/MyTool.h"
#include "state/RoleSeri.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/LumberingMiningData.h"
#include "world/GameScenesManager.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::MiningLayoutModule;
using KoroGame::SlotModule;
using KoroGame::TimerModule;
using PlotParts::Show;

namespace {

bool MiningShown() {
    return GameScenesManager::instance &&
           GameScenesManager::instance->sceneNow == GameScenesManager::Scene::mining;
}

std::string Where(int landID) {
    return "MiningLand " + std::to_string(landID) + ": ";
}

}  // namespace

// Picks out the notices meant for this plot. Run, ReInitGame and CheckTheLastOneTask do without it
// and react whatever id the notice carries.
bool MiningLand::Mine(const engine::Args& args) const {
    return PlotParts::IsFor(args, landID);
}

// Gives 0 when no pig works at that index, so callers must not take 0 for a pig.
int MiningLand::GetRole(int index) const {
    return PlotParts::Pig(landID, index);
}

void MiningLand::Awake() {
    // A sprite that fails to load still gets an entry under its path. This keeps the list in step
    // with kRockSprites, so saved picture indexes keep their meaning.
    for (const char* path : kRockSprites) {
        auto sprite = KoroFramework::CacheModule::Instance().LoadSprite(path);
        allMinesSprite.push_back(sprite ? sprite->path : std::string(path));
    }
    PlotParts::Rebind(harvestButton, [this] { Collect(); });
    PlotParts::Rebind(buildButton, [this] { Build(); });
    PlotParts::Rebind(adButton1, [this] { ExpansionParts::SpeedUp(landID, AdReason::BuildingTime); });
    PlotParts::Rebind(adButton2, [this] { ExpansionParts::SpeedUp(landID, AdReason::MiningRestoreTime); });
    PlotParts::Rebind(startButton2, [this] { PressStart(); });
    // The layout has to be in place before Init, because Init may go straight to LandIsRun, which
    // hides dug rocks and requests work from leftMines and rightMines.
    LoadMinesLayout();
    Init();
}

void MiningLand::Listeners(bool on) {
    PlotParts::Listen<MiningLand>(
        this, on,
        {{NoticeEnum::MININGSTART, &MiningLand::MiningStart},
         {NoticeEnum::DIGMINE, &MiningLand::DigMine},
         {NoticeEnum::UPDATEMININGWAREHOUSE, &MiningLand::UpdateWarehouse},
         {NoticeEnum::UPDATEBUILDBUTTON, &MiningLand::UpdateBuildButton},
         {NoticeEnum::REINITGAME, &MiningLand::ReInitGame},
         {NoticeEnum::CHECKMININGTHELASTONETASK, &MiningLand::CheckTheLastOneTask}});
}

void MiningLand::OnEnable() {
    Listeners(true);
    // RUN is kept apart from the other notices because it is wanted only during a countdown.
    // OnDisable unregisters it but leaves listeningRun_ as it was, so a plot disabled in
    // mid-countdown picks up its ticks again here.
    if (listeningRun_) NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &MiningLand::Run));
}

void MiningLand::OnDisable() {
    Listeners(false);
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &MiningLand::Run));
}

void MiningLand::ListenToRun(bool on) {
    PlotParts::ListenToRun(this, &MiningLand::Run, listeningRun_, on, true);
}

// --- The ore layout -----------------------------------------------------------------------------

void MiningLand::HideRocks() {
    for (const auto& rock : mines)
        Show(rock, false);
}

// Both indexes are used unchecked, so callers must pass a position within mines and a picture
// within allMinesSprite. An empty reference in mines is skipped.
void MiningLand::ShowRock(int position, int picture) {
    const auto& rock = mines[position];
    if (!rock) return;
    Show(rock, true);
    rock->sprite = allMinesSprite[picture];
}

// Restores the saved rocks, or has InsMine draw and save new ones when nothing is stored or the
// stored layout does not fit.
void MiningLand::LoadMinesLayout() {
    leftMines.clear();
    rightMines.clear();
    const auto stored = MiningLayoutModule::Instance().GetMiningLand(landID);
    if (!stored) {
        InsMine(kRocks);
        return;
    }
    const int n = static_cast<int>(mines.size());
    const int half = n / 2;
    // The first three entries must lie in the left half and the rest in the right. With 16
    // positions that means 0 to 7 for entries 0 to 2, and 8 to 15 for entries 3 to 5.
    const auto readable = [&](std::size_t i) {
        const MiningLayout& e = (*stored)[i];
        const bool left = i < kRocks / 2;
        return e.posIndex >= (left ? 0 : half) && e.posIndex < (left ? half : n) && e.picIndex >= 0 &&
               e.picIndex < static_cast<int>(allMinesSprite.size());
    };
    bool ok = stored->size() == kRocks;
    for (std::size_t i = 0; ok && i < stored->size(); ++i)
        ok = readable(i);
    if (!ok) {
        engine::Log::Error(Where(landID) +
                           "the stored ore layout does not fit the rock face; new ore is placed");
        InsMine(kRocks);
        return;
    }
    // All entries have been checked by now, so a layout with one bad entry never leaves the rock
    // face half filled.
    HideRocks();
    // The order of entries is kept, since an entry's place within its side is the rank at which it
    // is dug.
    for (std::size_t i = 0; i < stored->size(); ++i) {
        const MiningLayout& e = (*stored)[i];
        (i < kRocks / 2 ? leftMines : rightMines).push_back(e.posIndex);
        ShowRock(e.posIndex, e.picIndex);
    }
}

// Splits the rocks between the halves, with an odd one going right: 6 gives 3 and 3, 7 would give
// 3 and 4. If positions or pictures are lacking, both lists stay empty and nothing is saved.
void MiningLand::InsMine(int count) {
    HideRocks();
    const int n = static_cast<int>(mines.size());
    std::vector<int> left, right;
    for (int i = 0; i < n; ++i)
        (i < n / 2 ? left : right).push_back(i);
    leftMines.clear();
    rightMines.clear();
    if (static_cast<int>(left.size()) < count / 2 || static_cast<int>(right.size()) < count - count / 2 ||
        allMinesSprite.empty()) {
        engine::Log::Error(Where(landID) + "too few rock positions for " + std::to_string(count) + " rocks");
        return;
    }
    // Moves k random entries from one list to the other. Removing each drawn entry means no
    // position can be drawn twice, and the order of drawing becomes the digging order.
    const auto draw = [](std::vector<int>& from, std::vector<int>& into, int k) {
        for (int i = 0; i < k; ++i) {
            const int at = engine::Random::Range(0, static_cast<int>(from.size()));
            into.push_back(from[at]);
            from.erase(from.begin() + at);
        }
    };
    draw(left, leftMines, count / 2);
    draw(right, rightMines, count - count / 2);
    // Written left side first, because LoadMinesLayout tells the sides apart by entry number
    // alone. It also accepts only layouts of exactly kRocks entries.
    std::vector<MiningLayout> layout;
    for (const std::vector<int>* side : {&leftMines, &rightMines})
        for (int position : *side) {
            const int picture = engine::Random::Range(0, static_cast<int>(allMinesSprite.size()));
            ShowRock(position, picture);
            layout.emplace_back(position, picture);
        }
    MiningLayoutModule::Instance().ChangeMiningLand(landID, layout);
}

// --- The life cycle -----------------------------------------------------------------------------

void MiningLand::Init() {
    Show(startButton, false);
    Show(harvestButton, false);
    Show(sliderTimeCanvas, false);
    Show(finishEffect, false);
    landIsBuilding = false;
    landIsRestoring = false;
    if (auto row = LumberingMiningData::GetData(landID)) {
        perCutCount = row->PerCutCount;
        inAdvanceTime = row->InAdvanceTime;
    } else {
        engine::Log::Error(Where(landID) + "no LumberingMiningData row");
    }
    // Listening stops for every state; those with a countdown switch it on again themselves.
    ListenToRun(false);
    const bool slot = SlotModule::Instance().HaveKey(landID);
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    // Without a slot the plot is locked, unless a build timer is running. With a slot, no timer
    // means idle, a restore timer means regrowth, and any other timer means digging.
    if (!slot)
        timer && timer->itemID == CutPoints::kBuildPhase ? LandIsBuilding() : LandIsLock();
    else if (!timer)
        LandIsIdle();
    else if (timer->itemID == CutPoints::kRestorePhase)
        LandIsRestore();
    else
        LandIsRun();
}

void MiningLand::LandIsLock() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, PlotParts::Look::lock);
    Show(restoreList, false);
    Show(miningWarehouse, false);
    // Plots open in sequence: 61 can be bought from the start, while 62 shows its button only once
    // 61 has a slot.
    Show(buildButton, landID == kFirstPlot || SlotModule::Instance().HaveKey(landID - 1));
}

void MiningLand::LandIsBuilding() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, PlotParts::Look::building);
    Show(restoreList, false);
    Show(miningWarehouse, false);
    // The flag must be set before RunTick, which branches on it. If the building time is already
    // over, that tick unlocks the plot and runs Init inside this call, clearing the flag. The test
    // afterwards then keeps the finished plot from listening to RUN.
    landIsBuilding = true;
    RunTick();
    if (landIsBuilding) ListenToRun(true);
}

void MiningLand::LandIsIdle() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, PlotParts::Look::idle);
    Show(restoreList, false);
    Show(miningWarehouse, true);
    PlotParts::Rebind(startButton, [this] { PressStart(); });
    Show(startButton, true);
    ListenToRun(false);
}

void MiningLand::LandIsRestore() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, PlotParts::Look::idle);
    // Regrowth has no look of its own: it borrows the idle one, then swaps the idle objects for
    // those of restoreList.
    Show(idleList, false);
    Show(restoreList, true);
    Show(miningWarehouse, true);
    landIsRestoring = true;
    // This may find regrowth finished and run Init within the call, so listening starts only if
    // the flag is still set.
    RestoreTree();
    if (landIsRestoring) ListenToRun(true);
}

void MiningLand::LandIsRun() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, PlotParts::Look::run);
    Show(restoreList, false);
    Show(miningWarehouse, true);
    // Brings the rocks and overdue requests up to date first; the tick after it handles what is
    // due now.
    DigMine_OffLine();
    RunTick();
    ListenToRun(true);
}

void MiningLand::Build() {
    if (!PlotParts::CanTapMap()) return;
    CutPoints::BuyPlot(landID, "MiningLand " + std::to_string(landID) + ": ", [this] { Init(); });
}

void MiningLand::Unlock() {
    // The slot has to exist before the notice goes out. Unlocking 61 notifies 62, whose LandIsLock
    // looks for the slot of 61 to decide whether to show its build button.
    SlotModule::Instance().AddSlot(landID, SlotSeri(landID, 1, SlotType::mining));
    KoroGame::AchievementDataModule::Instance().UpdateData(AchievementType::miningLandCount, 1);
    NoticeTool::Broadcast(NoticeEnum::UPDATEBUILDBUTTON, engine::Args{engine::Box(landID + 1)});
    Init();
}

// Only opens the role window; the run starts when MININGSTART reaches MiningStart.
void MiningLand::PressStart() {
    if (!PlotParts::CanTapMap()) return;
    PlotParts::Sound(1);
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_LumberingRole, landID, RoleState::mining);
}

void MiningLand::Run(NoticeEnum, engine::Args&) {
    RunTick();
}

void MiningLand::RunTick() {
    TimerModule& timers = TimerModule::Instance();
    const KoroGame::Timer* timer = timers.GetTimerData(landID);
    if (landIsBuilding) {
        if (CutPoints::BuildTick(landID, slider, isBuildingTimeText)) {
            landIsBuilding = false;
            Unlock();
        }
        return;
    }
    if (landIsRestoring) {
        RestoreTree();
        return;
    }
    if (!timer) return;
    NoticeTool::Broadcast(NoticeEnum::UPDATEMININGWAREHOUSE, engine::Args{engine::Box(landID)});
    // Listeners to the broadcast may have changed the timers, so the earlier pointer is not relied
    // on and the timer is looked up again.
    timer = timers.GetTimerData(landID);
    if (!timer) return;
    // Each rank of rocks takes perCutCount cuts. With three ranks and a perCutCount of 2, c is 6.
    const int c = perCutCount * static_cast<int>(leftMines.size());
    for (int j : CutPoints::DueNow(timers.GetNextTime(landID), timer->timeNeed, inAdvanceTime, c))
        Request(j);
}

// Turns a cut number into a pair of rocks, one per side. With a perCutCount of 2, cuts 2 and 3
// both give rank 1. Numbers past the last rank on either side are dropped.
void MiningLand::Request(int j) {
    const int rank = j / perCutCount;
    if (rank >= static_cast<int>(leftMines.size()) || rank >= static_cast<int>(rightMines.size())) return;
    // Gives each plot its own block of 16 target numbers: position 5 on plot 62 becomes 1 * 16 + 5
    // = 21.
    const int offset = (landID - kFirstPlot) * kTargetsPerPlot;
    NoticeTool::Broadcast(NoticeEnum::ADDMININGTASK,
                          engine::Args{engine::Box(landID), engine::Box(leftMines[rank] + offset),
                                       engine::Box(rightMines[rank] + offset)});
}

void MiningLand::DigMine_OffLine() {
    ShowWarehouse();
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    if (!timer) return;
    const int left = TimerModule::Instance().GetNextTime(landID);
    const double p = CutPoints::Progress(left, timer->timeNeed);
    const int s = static_cast<int>(leftMines.size());
    for (int i = 0; i < s && i < static_cast<int>(rightMines.size()); ++i) {
        // Three ranks have their thresholds at one third, two thirds and the whole, each passed
        // through CutPoints::R. Rocks are set both ways here, so one that should still stand is
        // shown again, whereas DigMine only hides.
        const bool dug = p >= CutPoints::R(static_cast<double>(i + 1) / s);
        Show(mines[leftMines[i]], !dug);
        Show(mines[rightMines[i]], !dug);
    }
    for (int j : CutPoints::CatchUp(left, timer->timeNeed, inAdvanceTime, perCutCount * s))
        Request(j);
}

void MiningLand::MiningStart(NoticeEnum, engine::Args& args) {
    // The plot test comes first so that a notice for another plot cannot start a run here. The
    // count rises only after StartRun has succeeded.
    if (!Mine(args) || !CutPoints::StartRun(landID, Where(landID))) return;
    KoroGame::DataModule::Instance().AddDataCount(DataType::miningCount, 1);
    Init();
}

void MiningLand::DigMine(NoticeEnum, engine::Args& args) {
    if (!Mine(args) || args.size() < 2) return;
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    if (!timer) return;
    const int role = engine::Arg<int>(args, 1);
    // A pig clears only its own side. The test against 0 matters because GetRole also returns 0
    // for an empty place, and a report with role 0 would otherwise match it.
    const std::vector<int>* side = nullptr;
    if (role != 0 && role == GetRole(0))
        side = &leftMines;
    else if (role != 0 && role == GetRole(1))
        side = &rightMines;
    if (!side) return;
    const float x = CutPoints::Share(TimerModule::Instance().GetNextTime(landID), timer);
    const int s = static_cast<int>(side->size());
    // Hides each rank whose share of the run is complete: with three ranks, a share of 0.5 clears
    // the first (0.33) but not the second (0.67).
    for (int i = 0; i < s; ++i)
        if (x >= static_cast<float>(i + 1) / s && PlotParts::Shown(mines[(*side)[i]]))
            Show(mines[(*side)[i]], false);
}

void MiningLand::ShowWarehouse() {
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    // Building and regrowth timers share the plot's id, so the phase test keeps their countdowns
    // off the warehouse display.
    if (!timer || timer->itemID != CutPoints::kRunPhase) return;
    const int left = TimerModule::Instance().GetNextTime(landID);
    Show(sliderTimeCanvas, true);
    if (wareHouseSlider) wareHouseSlider->SetSlider(CutPoints::Share(left, timer));
    if (timeText)
        timeText->SetText(left <= 0 ? KoroGame::LanguageModule::Instance().GetLanguage("即将完成")
                                    : MyTool::TimeFormat(left));
    if (left != 0) {
        Show(harvestButton, false);
    } else if (CutPoints::CollectDue(*timer)) {
        Show(harvestButton, true);
        Show(finishEffect, true);
        NoticeTool::Broadcast(NoticeEnum::SETREDDOT, engine::Args{engine::Box(0)});
    }
}

// RunTick's own broadcast comes back to the plot here, which is how the warehouse display moves
// with each tick.
void MiningLand::UpdateWarehouse(NoticeEnum, engine::Args& args) {
    if (Mine(args)) ShowWarehouse();
}

void MiningLand::UpdateBuildButton(NoticeEnum, engine::Args& args) {
    if (Mine(args)) Init();
}

void MiningLand::ReInitGame(NoticeEnum, engine::Args&) {
    Init();
}

void MiningLand::CheckTheLastOneTask(NoticeEnum, engine::Args&) {
    // A plot with plenty of time left is passed over: with an inAdvanceTime of 10, 10 left does
    // nothing and 9 goes on. For a running plot, Init then repeats the catch-up in
    // DigMine_OffLine.
    if (TimerModule::Instance().GetNextTime(landID) >= inAdvanceTime) return;
    Init();
    NoticeTool::Broadcast(NoticeEnum::MININGREINITGAME, engine::Args{});
}

// --- Collecting and regrowth --------------------------------------------------------------------

void MiningLand::Collect() {
    if (!CutPoints::CanCollect(landID, Where(landID))) return;
    GetOre();
    ListenToRun(false);
    // The finished run's timer must go before regrowth begins, since both phases are kept under
    // the same id.
    TimerModule::Instance().DeleteTimer(landID);
    Restore();
}

void MiningLand::Restore() {
    // With the saved layout gone, LoadMinesLayout below finds nothing stored and places new rocks.
    MiningLayoutModule::Instance().DeleteMiningLand(landID);
    CutPoints::StartRestore(landID);
    Init();
    LoadMinesLayout();
    Init();
}

// The technology value and both pigs' bonuses are added into one factor, not multiplied in turn:
// 1.2 + 0.1 + 0.1 turns 10 into 14.
int MiningLand::GetFinalCount(int normalCount) {
    const float gain = KoroGame::AllTechnologyModule::Instance().count_Mining +
                       CutPoints::Bonus(GetRole(0), 0) + CutPoints::Bonus(GetRole(1), 0);
    return PlotParts::FinalCount(normalCount, gain, "普通石材加成测试，原数量{0},gain{1},最终数量{2}");
}

int MiningLand::GetOreCount() {
    auto row = LumberingMiningData::GetData(landID);
    if (!row) return 0;
    const int chance = CutPoints::ExtraChance(
        landID, KoroGame::AllTechnologyModule::Instance().oreRate_Mining, GetRole(0), GetRole(1));
    return CutPoints::ExtraPieces(chance, row->MaxCount, kChanceDrop);
}

int MiningLand::RateAdd(int level) {
    return CutPoints::RateAdd(CutPoints::LevelRates(landID), level);
}

void MiningLand::GetOre() {
    auto row = LumberingMiningData::GetData(landID);
    if (!row) return;
    MyTool::AddListItem(CutPoints::Collection(kStone, GetFinalCount(row->ResourcesCount), landID,
                                              GetOreCount(), "ore", AchievementType::levelOre));
}

void MiningLand::RestoreTree() {
    TimerModule& timers = TimerModule::Instance();
    const int left = CutPoints::RestoreTick(landID, MiningShown(), restoreSlider, restoreText);
    if (left <= 0) {
        // Deleted before Init, which would otherwise read the restore phase again and enter
        // LandIsRestore, which calls back here without end.
        timers.DeleteTimer(landID);
        ListenToRun(false);
        landIsRestoring = false;
        Init();
    }
}

void MiningLand::RestoreComplete() {
    landIsRestoring = false;
    Init();
}

void MiningLand::RegisterComponent() {
    using engine::Field;
    using C = MiningLand;
    // Only the template fields are listed; run-time state such as the rock lists is filled by
    // Awake and Init.
    engine::ComponentRegistry::Register<C>("MiningLand",
                                           {Field<C>("landID", &C::landID),
                                            Field<C>("isBuildingTimeText", &C::isBuildingTimeText),
                                            Field<C>("slider", &C::slider),
                                            Field<C>("lockList", &C::lockList),
                                            Field<C>("buildingList", &C::buildingList),
                                            Field<C>("idleList", &C::idleList),
                                            Field<C>("restoreList", &C::restoreList),
                                            Field<C>("runList", &C::runList),
                                            Field<C>("mines", &C::mines),
                                            Field<C>("miningWarehouse", &C::miningWarehouse),
                                            Field<C>("startButton", &C::startButton),
                                            Field<C>("startButton2", &C::startButton2),
                                            Field<C>("buildButton", &C::buildButton),
                                            Field<C>("adButton1", &C::adButton1),
                                            Field<C>("adButton2", &C::adButton2),
                                            Field<C>("harvestButton", &C::harvestButton),
                                            Field<C>("restoreSlider", &C::restoreSlider),
                                            Field<C>("wareHouseSlider", &C::wareHouseSlider),
                                            Field<C>("restoreText", &C::restoreText),
                                            Field<C>("timeText", &C::timeText),
                                            Field<C>("sliderTimeCanvas", &C::sliderTimeCanvas),
                                            Field<C>("finishEffect", &C::finishEffect)});
}
