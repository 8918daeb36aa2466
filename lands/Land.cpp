/*
 * Runs a farm plot from locked through building and idle to a growing crop and back to idle. Init
 * chooses the look from two stored facts, the slot and the timer under landID, so handlers change
 * those first and then call it. While building or growing, the RUN notice drives RunTick, which
 * moves the progress and raises tasks for the pigs by broadcast; their answers come back as
 * notices that carry the plot id. Planting starts the timer, ListenRun shows the crop,
 * LandIsCompeleted asks for the harvest, InsHarvestBox takes the answer, and Harvest pays out and
 * resets the plot.
 */
#include "lands/Land.h"

#include <set>
#include <string>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/CacheModule.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "state/AchievementDataModule.h"
#include "state/AllTechnologyModule.h"
#include "state/BagType.h"
#include "state/DataModule.h"
#include "state/GameAnalyticsModule.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/FertilizerFodderData.h"
#include "tables/ItemsData.h"
#include "world/GameScenesManager.h"
#include "world/RequestRoleType.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::RoleModule;
using KoroGame::SlotModule;
using KoroGame::TimerModule;
using PlotParts::Look;
using PlotParts::Show;

namespace {

using PlotParts::Sound;

// Gates the unlock and planting sounds, so that a plot changing while another scene is shown stays
// silent.
bool FarmShown() {
    return GameScenesManager::instance &&
           GameScenesManager::instance->sceneNow == GameScenesManager::Scene::planting;
}

// The farm plots alive now, for KindOf.
std::set<const Land*>& LivePlots() {
    // Built on the first call, so a plot may register in Awake whatever the order of static setup.
    // It holds plain pointers: OnDestroy must erase the plot, or KindOf would read a dead one.
    static std::set<const Land*> plots;
    return plots;
}

}  // namespace

// Gives nullopt when no living plot has the id, which callers must tell apart from a normal plot.
std::optional<Land::FarmLandType> Land::KindOf(int id) {
    for (const Land* plot : LivePlots())
        if (plot->landID == id) return plot->farmLandType;
    return std::nullopt;
}

bool Land::Mine(const engine::Args& args) const {
    return PlotParts::IsFor(args, landID);
}

int Land::WorkPlace() const {
    return PlotParts::WorkPlaceOf(landID);
}

void Land::Awake() {
    LivePlots().insert(this);
    Show(harvestSign, false);
    Show(hungrySign, false);
    Show(harvestButton, false);
    Show(inAction, false);
    Show(harvestBox, true);
    // The fertilizer of a growing crop is kept in the slot's otherID; without reading it back, a
    // reloaded plot would lose its count bonus at harvest.
    if (const SlotSeri* slot = SlotModule::Instance().dic.Find(landID)) fertilizerID = slot->otherID;
    // Plots with an even id have the harvest box mirrored: on plot 2 a local x of 1.5 becomes
    // -1.5.
    if (landID % 2 == 0 && harvestBox) {
        engine::Transform& t = harvestBox->transform();
        engine::Vec3 p = t.LocalPosition();
        p.x = -p.x;
        t.SetLocalPosition(p);
    }
    if (landID == kFirstPlot)
        NoticeTool::RegisterNotice(NoticeEnum::TUTORIALPLANT, NoticeCall(this, &Land::TutorialPlant));
    Init();
}

// One table serves both directions, so a notice added here is registered and unregistered
// together. RUN stands here for the planting watchdog; the growth tick is a separate RUN handler,
// switched by ListenToRun.
void Land::Listeners(bool on) {
    PlotParts::Listen<Land>(this, on,
                            {{NoticeEnum::RUN, &Land::CheckInAction},
                             {NoticeEnum::PLANTING, &Land::Planting},
                             {NoticeEnum::APPLYFERTILIZER, &Land::ApplyFertilizer},
                             {NoticeEnum::UNLOCKBUILDBUTTON, &Land::UnlockBuildButton},
                             {NoticeEnum::LISTENFEED, &Land::ListenWater},
                             {NoticeEnum::LISTENHARVEST, &Land::ListenHarvest},
                             {NoticeEnum::LISTENRUN, &Land::ListenRun},
                             {NoticeEnum::CLOSEHARVESTBUTTON, &Land::CloseHarvestButton},
                             {NoticeEnum::LISTENFARMROLEBUTTON, &Land::ListenRoleButton},
                             {NoticeEnum::REINITGAME, &Land::ReInitGame}});
}

void Land::OnEnable() {
    PlotParts::Rebind(harvestButton, [this] { Harvest(false); });
    PlotParts::Rebind(showLandDetailButton, [this] { PressDetail(); });
    PlotParts::Rebind(buildButton, [this] { PressBuild(); });
    PlotParts::Rebind(plantingButton, [this] { PressPlanting(); });
    Listeners(true);
    if (listeningRun_) NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &Land::Run));
}

void Land::OnDisable() {
    Listeners(false);
    // The per-second tick stops with the plot; it comes back with the plot when it was on.
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &Land::Run));
}

void Land::OnDestroy() {
    LivePlots().erase(this);
}

void Land::ListenToRun(bool on) {
    PlotParts::ListenToRun(this, &Land::Run, listeningRun_, on);
}

void Land::Disarm() {
    autoFixInAction = false;
    autoFixInActionTime = 0;
}

// Neither slot nor timer means locked, a timer alone means building, a slot alone idle, and both a
// growing crop. Building and growing use the same timer key, so the slot is what tells them apart.
// The watchdog and the tick are switched off first, and the chosen look turns the tick on again if
// it needs it.
void Land::Init() {
    Disarm();
    ListenToRun(false);
    const bool slot = SlotModule::Instance().HaveKey(landID);
    const bool timer = TimerModule::Instance().HaveKey(landID);
    if (!slot && !timer)
        LandIsLock();
    else if (!slot)
        LandIsBuilding();
    else if (!timer)
        LandIsIdle();
    else
        LandIsRun();
}

void Land::LandIsLock() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, Look::lock);
    // Plots are bought in order: plot 5 offers its button once plot 4 has a slot, and the first
    // plot needs no predecessor.
    Show(buildButton, landID == kFirstPlot || SlotModule::Instance().HaveKey(landID - 1));
}

void Land::LandIsBuilding() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, Look::building);
    landIsBuilding = true;
    ListenToRun(true);
    // Ticks once at once, so the countdown text does not wait for the next RUN.
    RunTick();
}

void Land::LandIsIdle() {
    Show(harvestSign, false);
    Show(hungrySign, false);
    Show(harvestButton, false);
    Show(inAction, false);
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, Look::idle);
    // Planting is offered while a pig is at the work place; ListenRoleButton runs Init again when
    // that may have changed.
    Show(plantingButton, RoleModule::Instance().HaveWorkingRole(WorkPlace()));
    ListenToRun(false);
}

// Rebuilds the running look from the timer alone, so it serves both a fresh planting and a
// reloaded game. itemID comes from the timer because Planting does not set it.
void Land::LandIsRun() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, Look::run);
    Show(inAction, false);
    Show(slider, true);
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    itemID = timer ? timer->itemID : 0;
    GetHarvastCount();
    const int left = TimerModule::Instance().GetNextTime(landID);
    // Every round is finished and waits for collection, so the plot goes straight to the harvest
    // box and leaves the tick off.
    if (left <= 0 && timer && harvestCount >= timer->count) {
        allHarvested = true;
        InsHarvestBox();
        return;
    }
    // Growth stages start at 1, so 0 makes the next RunTick draw the picture whatever the stage
    // is.
    state = 0;
    RunTick();
    ListenToRun(true);
}

void Land::Run(NoticeEnum, engine::Args&) {
    RunTick();
}

// One step of the plot, called from RUN and directly when a look is entered. It must bear being
// called at any moment: a missing timer sends the plot back to Init, and a pending harvest or a
// finished crop ends the step early.
void Land::RunTick() {
    TimerModule& timers = TimerModule::Instance();
    if (landIsBuilding) {
        if (PlotParts::BuildTick(landID, isBuildingTimeText)) Unlock();
        return;
    }
    const KoroGame::Timer* timer = timers.GetTimerData(landID);
    if (!timer) {
        // The crop's timer went away under the plot (a wipe, a developer tool): back to idle.
        engine::Log::Warning("No timer data found for landID: " + std::to_string(landID));
        Init();
        return;
    }
    const int left = timers.GetNextTime(landID);
    // Without this test a ripe crop would raise a new harvest task on each tick until a pig
    // answers.
    if (haveRequest || allHarvested) return;
    if (left <= 0) {
        LandIsCompeleted();
        return;
    }
    // A crop with several rounds can have finished ones waiting while the next grows, so the
    // harvest button is brought up to date during growth.
    if (SeedRound() > 1 && timers.GetTimes(landID) > 0) GetHarvastCount();
    // Share of the round that has passed: with 600 s needed and 450 left, v is 0.25. A timer
    // without length counts as fully grown and avoids the division by zero.
    const float v =
        timer->timeNeed > 0 ? 1.0f - static_cast<float>(left) / static_cast<float>(timer->timeNeed) : 1.0f;
    if (slider) slider->SetSlider(v);
    // Asks for a pig at each full minute left, such as 120 or 60.
    if (left > 30 && left % 60 == 0) RequestPig();
    // A normal crop has four stages of a quarter each, a tree six of a sixth each. Limits belong
    // to the later stage: v of 0.25 is stage 2 on a normal plot, and 0.5 is stage 4 on a tree.
    int stage;
    if (farmLandType == FarmLandType::normal)
        stage = v < 0.25f ? 1 : v < 0.5f ? 2 : v < 0.75f ? 3 : 4;
    else
        stage = v < 1.0f / 6 ? 1 : v < 1.0f / 3 ? 2 : v < 0.5f ? 3 : v < 2.0f / 3 ? 4 : v < 5.0f / 6 ? 5 : 6;
    if (stage != state) {
        SetCropPic(stage);
        state = stage;
    }
}

// Raises one of two tasks at random. The sign is hidden first because it belongs to watering
// alone; a recorded task must not leave an older one standing.
void Land::RequestPig() {
    Show(hungrySign, false);
    if (engine::Random::Range(0, 2) == 0) {
        Show(hungrySign, true);
        AddTask(static_cast<int>(RequestRoleType::watering));
    } else {
        AddTask(static_cast<int>(RequestRoleType::recorded));
    }
}

void Land::AddTask(int type) {
    // The int is turned back into RequestRoleType before boxing, so the notice carries the enum
    // type and not a plain int. CancelTask sends the same pair.
    NoticeTool::Broadcast(NoticeEnum::ADDFARMTASK,
                          engine::Args{engine::Box(landID), engine::Box(static_cast<RequestRoleType>(type))});
}

void Land::CancelTask(int type) {
    NoticeTool::Broadcast(NoticeEnum::CANCELFARMTASK,
                          engine::Args{engine::Box(landID), engine::Box(static_cast<RequestRoleType>(type))});
}

int Land::SeedRound() const {
    auto seed = ItemsData::GetData(itemID);
    return seed ? static_cast<int>(seed->Round) : 0;
}

// Draws the picture for stage s on all crop renderers; 0 clears them. An unknown seed or a picture
// index outside the list also clears them, the latter with an error in the log.
void Land::SetCropPic(int s) {
    auto seed = s == 0 ? nullptr : ItemsData::GetData(itemID);
    std::string path;
    if (seed) {
        TimerModule& timers = TimerModule::Instance();
        const KoroGame::Timer* timer = timers.GetTimerData(landID);
        const int c = timer ? timer->count : 0;
        const int r = seed->Round;
        const int n = timers.GetTimes(landID);
        // A first growth uses pictures s - 1. Once the timer's count is below the seed's Round, or
        // a finished round waits, the plant regrows from a later picture. By integer division,
        // normal stages 1 to 4 then give 4, 4, 5, 3, and tree stages 1 to 6 give 3, 3, 4, 4, 4, 5.
        int position;
        if (farmLandType == FarmLandType::normal)
            position = (s == 4 || (c >= r && n <= 0)) ? s - 1 : s / 3 + 4;
        else
            position = (c < r || n > 0) ? s / 3 + 3 : s - 1;
        const auto& pictures = seed->AnimatorArrary;
        if (position >= 0 && position < static_cast<int>(pictures.size()))
            path = pictures[position];
        else
            engine::Log::Error("种子" + std::to_string(itemID) + "没有第" + std::to_string(position) +
                               "张生长图");
    }
    for (const auto& renderer : cropPic) {
        if (!renderer) continue;
        if (path.empty()) {
            renderer->sprite.clear();
            continue;
        }
        auto sprite = KoroFramework::CacheModule::Instance().LoadSprite(path);
        renderer->sprite = sprite ? sprite->path : std::string();
    }
}

// Re-reads the finished, uncollected rounds from the timer and sets the button to match.
// GetAllReward and InsHarvestBox work with the stored harvestCount, so this has to run before
// them.
void Land::GetHarvastCount() {
    harvestCount = TimerModule::Instance().GetTimes(landID);
    if (harvestCount <= 0) {
        Show(harvestButton, false);
        return;
    }
    NoticeTool::Broadcast(NoticeEnum::SETREDDOT, engine::Args{engine::Box(4)});
    Show(harvestButton, true);
    auto seed = ItemsData::GetData(itemID);
    if (harvestPic && seed) {
        auto picture = MyTool::GetItemPicture(seed->CorItemID);
        harvestPic->SetSprite(picture ? picture->path : std::string());
    }
}

// Reached once per ripening, as haveRequest then holds RunTick back. The watering task is
// withdrawn because a ripe crop no longer needs it; InsHarvestBox lowers the flag when the harvest
// is answered.
void Land::LandIsCompeleted() {
    CancelTask(static_cast<int>(RequestRoleType::watering));
    Show(hungrySign, false);
    Show(harvestSign, true);
    haveRequest = true;
    Show(finishEffect, true);
    AddTask(static_cast<int>(RequestRoleType::harvest_Farm));
}

void Land::InsHarvestBox() {
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    if (!timer) {
        engine::Log::Error("No timer data found for landID: " + std::to_string(landID));
        return;
    }
    GetHarvastCount();
    // Equal numbers mean no round is left to grow: with a count of 3 and 3 finished, the bar and
    // crop disappear and allHarvested keeps RunTick idle. With 1 finished, clearing haveRequest
    // below lets the next round go on.
    if (timer->count == harvestCount) {
        Show(slider, false);
        allHarvested = true;
        SetCropPic(0);
    }
    haveRequest = false;
    if (!finishEffect) engine::Log::Error("finishEffect is not assigned");
    Show(finishEffect, false);
}

// The finished rounds are multiplied by the yield before the bonus: 2 rounds of 3 give
// GetFinalCount a base of 6. Grass is added once plantCount has reached 2, so the very first
// planting yields none by itself. An unknown seed gives an empty list.
std::vector<RewardSeri> Land::GetAllReward() {
    std::vector<RewardSeri> list;
    auto seed = ItemsData::GetData(itemID);
    if (!seed) return list;
    list.emplace_back(seed->CorItemID, GetFinalCount(harvestCount * seed->PerHarvestCount));
    if (KoroGame::DataModule::Instance().GetDataCount(DataType::plantCount) >= 2)
        list.emplace_back(MyTool::grassID, kGrassCount);
    return list;
}

// Collects the finished rounds, and resets the plot when the crop is used up. With oneKey the
// rewards are not added here, while the achievement, the timer and the reset are handled the same
// way.
void Land::Harvest(bool oneKey) {
    TimerModule& timers = TimerModule::Instance();
    if (!timers.HaveKey(landID)) return;
    if (harvestBox) PlotParts::PlaceEffect(PlotParts::kHarvestEffect, harvestBox);
    GetHarvastCount();
    if (harvestCount <= 0) return;
    // Must come before DeleteTimes and the second GetHarvastCount, which overwrite harvestCount,
    // and before fertilizerID is cleared, since both enter the reward.
    if (!oneKey) MyTool::AddListItem(GetAllReward());
    auto seed = ItemsData::GetData(itemID);
    const int level = seed ? static_cast<int>(seed->Level) : 1;
    // Levels 1 to 5 are reported as they are; a level above 5 is reported as 1.
    KoroGame::AchievementDataModule::Instance().UpdateData(AchievementType::levelCrop, level > 5 ? 1 : level);
    timers.DeleteTimes(landID);
    GetHarvastCount();
    // Rounds are still to grow: the timer, the fertilizer and the running look stay as they are.
    if (!allHarvested && timers.HaveKey(landID)) return;
    Show(harvestButton, false);
    // The timer has to be gone before Init below, or Init would show a running crop again instead
    // of the idle plot.
    timers.DeleteTimer(landID);
    haveRequest = false;
    allHarvested = false;
    Show(finishEffect, false);
    CancelTask(static_cast<int>(RequestRoleType::harvest_Farm));
    fertilizerID = 0;
    // Cleared in the slot as well, otherwise Awake would bring the used fertilizer back for the
    // next crop.
    SlotModule::Instance().ChangeOtherID(landID, 0);
    Init();
}

// Gives the first pig at the work place, or 0 after logging and sending an analytics event. The
// trace marks the steps reached: for work place 7 without a pig it reads 12[7]3. Planting and
// PressPlanting stop at 0.
int Land::GetRole() {
    std::string trace = "1";
    const int place = WorkPlace();
    trace += "2[" + std::to_string(place) + "]";
    const int pig = PlotParts::FirstPig(place);
    if (pig != 0) return pig;
    trace += "3";
    const std::string failure = "农田" + std::to_string(landID) + "的工位没有猪猪";
    engine::Log::Error(trace + " " + failure);
    GameAnalyticsModule::Properties properties;
    properties.Add("msg", engine::Box(trace));
    properties.Add("e", engine::Box(failure));
    properties.Add("et", engine::Box(std::string("Land::GetRole")));
    GameAnalyticsModule::Instance().OnEvent("ERR", properties);
    return 0;
}

// The reductions are subtracted from one factor, not multiplied in turn: time_Farm 1.0, a pig
// bonus of 0.1 and a TimeReduce of 20 give 0.7. The fertilizer value is a percentage, hence the
// division by 100. kMinimumSeconds is handed on as the lower limit.
int Land::GetFinalTime(int t) {
    const std::vector<float> bonus = MyTool::GetRoleAllAddition(GetRole());
    auto fertilizer = FertilizerFodderData::GetData(fertilizerID);
    const float factor = KoroGame::AllTechnologyModule::Instance().time_Farm -
                         (bonus.empty() ? 0 : bonus[0]) -
                         (fertilizer ? static_cast<float>(fertilizer->TimeReduce) / 100 : 0);
    return PlotParts::FinalTime(t, factor, kMinimumSeconds,
                                "种植时间加成测试，原时间{0},gain{1},最终时间{2}");
}

// Here the bonuses add up, using the pig's second entry: count_Farm 1.0, a bonus of 0.1 and a
// CountAddition of 20 give a gain of 1.3. Pig and technology are read at harvest time, so a pig
// changed during growth changes the yield.
int Land::GetFinalCount(int n) {
    const std::vector<float> bonus = MyTool::GetRoleAllAddition(GetRole());
    auto fertilizer = FertilizerFodderData::GetData(fertilizerID);
    const float gain = KoroGame::AllTechnologyModule::Instance().count_Farm +
                       (bonus.size() > 1 ? bonus[1] : 0) +
                       (fertilizer ? static_cast<float>(fertilizer->CountAddition) / 100 : 0);
    return PlotParts::FinalCount(n, gain, "种植数量加成测试，原数量{0},gain{1},最终时数量{2}");
}

void Land::PressBuild() {
    if (!PlotParts::CanTapMap()) return;
    // The callback may run after the plot is gone, so it holds a Ref and tests it instead of using
    // this.
    engine::Ref<Land> self(this);
    PlotParts::BuyPlot(landID, true, false, [self] {
        if (self) self->Init();
    });
}

// Runs from RunTick when the build time is over. The flag must fall first, or later ticks would
// still count as building, and the slot must exist before Init, which would otherwise not see the
// plot as owned. The announcement comes last because the next plot looks for this slot.
void Land::Unlock() {
    landIsBuilding = false;
    SlotModule::Instance().AddSlot(landID, SlotSeri(landID, 1, SlotType::planting));
    if (landID == kFirstPlot) KoroGame::ItemsModule::Instance().AddItems(kFirstPlotGift, 1);
    KoroGame::AchievementDataModule::Instance().UpdateData(AchievementType::farmLandCount, 1);
    if (FarmShown()) Sound(17);
    Init();
    PlotParts::AnnounceUnlock(landID, fence);
}

void Land::PressPlanting() {
    if (!PlotParts::CanTapMap()) return;
    const int pig = GetRole();
    if (pig != 0) PlotParts::OfferWork(pig, PPData::PPEnum::Farm, BagType::fertilizer, landID);
}

void Land::PressDetail() {
    if (PlotParts::CanTapMap()) PlotParts::ShowDetail(landID);
}

// Just remembers the choice; the fertilizer is taken from stock in Planting, when the crop really
// starts.
void Land::ApplyFertilizer(NoticeEnum, engine::Args& args) {
    if (Mine(args)) fertilizerID = engine::Arg<int>(args, 1);
}

void Land::Planting(NoticeEnum, engine::Args& args) {
    if (!Mine(args)) return;
    const int seed = engine::Arg<int>(args, 1);
    TimerModule& timers = TimerModule::Instance();
    // Nothing is taken unless the crop can start: an unlocked plot with no crop, a seed that is a
    // seed and in stock, a fertilizer in stock when one was chosen, and a pig at the work place.
    if (!PlotParts::CanStart(landID, seed, "seed", fertilizerID, PlotParts::kFreeFertilizerID,
                             "农田" + std::to_string(landID) + "种植"))
        return;
    const int pig = GetRole();
    if (pig == 0) return;
    auto row = ItemsData::GetData(seed);
    MyTool::ReduceItem(fertilizerID, 1);
    // Saved with the slot so that the choice survives a reload during growth.
    SlotModule::Instance().ChangeOtherID(landID, fertilizerID);
    Show(inAction, true);
    // Arms the watchdog: the plot stays in its in-action look until ListenRun arrives, and
    // CheckInAction ends the wait if it does not.
    autoFixInAction = true;
    autoFixInActionTime = 0;
    Show(plantingButton, false);
    KoroGame::DataModule::Instance().AddDataCount(DataType::plantCount, 1);
    // The tutorial crop gets a fixed time without bonuses, and the flag is used up by this one
    // planting. In both branches the clock starts now, so growth already counts while the pig is
    // on its way.
    if (isTutorialPlant) {
        timers.AddTimer(landID, seed, engine::Clock::Now(), kTutorialSeconds, row->Round, true);
        isTutorialPlant = false;
    } else {
        timers.AddTimer(landID, seed, engine::Clock::Now(), GetFinalTime(row->TimeNeed), row->Round, true);
    }
    KoroGame::ItemsModule::Instance().ReduceItems(seed, 1);
    RoleModule::Instance().UsePP(pig, PPData::PPEnum::Farm);
    AddTask(static_cast<int>(RequestRoleType::RunLand_Farm));
    if (FarmShown()) Sound(30);
}

// Counts RUN ticks after a planting. At the limit Init disarms the counter and, finding slot and
// timer, shows the crop as if the pig had finished.
void Land::CheckInAction(NoticeEnum, engine::Args&) {
    if (!autoFixInAction) return;
    if (++autoFixInActionTime >= kWatchdogTicks) Init();
}

void Land::UnlockBuildButton(NoticeEnum, engine::Args& args) {
    // The argument is the plot just unlocked: 4 makes plot 5 run Init and offer its build button.
    if (!args.empty() && engine::Arg<int>(args, 0) + 1 == landID) Init();
}

void Land::ListenWater(NoticeEnum, engine::Args& args) {
    if (Mine(args)) Show(hungrySign, false);
}

void Land::ListenHarvest(NoticeEnum, engine::Args& args) {
    if (Mine(args)) InsHarvestBox();
}

// The planting action is over. The watchdog is disarmed so it cannot restart the plot later, and
// the tick is switched off before LandIsRun decides whether it is needed.
void Land::ListenRun(NoticeEnum, engine::Args& args) {
    if (!Mine(args)) return;
    SetCropPic(0);
    Disarm();
    if (TimerModule::Instance().HaveKey(landID)) {
        ListenToRun(false);
        LandIsRun();
    }
}

// Hides the sign, not the button; harvestButton stays as GetHarvastCount left it.
void Land::CloseHarvestButton(NoticeEnum, engine::Args& args) {
    if (Mine(args)) Show(harvestSign, false);
}

// The argument is a work place, not a plot id. Plots with a timer are passed over, so a change of
// pig does not restart a building or growing plot; an idle one updates its planting button.
void Land::ListenRoleButton(NoticeEnum, engine::Args& args) {
    if (!args.empty() && !TimerModule::Instance().HaveKey(landID) && engine::Arg<int>(args, 0) == WorkPlace())
        Init();
}

void Land::ReInitGame(NoticeEnum, engine::Args&) {
    Init();
}

// Registered on the first plot alone; the next planting there takes kTutorialSeconds.
void Land::TutorialPlant(NoticeEnum, engine::Args&) {
    isTutorialPlant = true;
}

void Land::RegisterComponent() {
    using engine::Field;
    using C = Land;
    // Gives the enum values their text names, so that farmLandType can be written as normal or
    // tree.
    engine::EnumNames::Register<FarmLandType>(
        {{"normal", FarmLandType::normal}, {"tree", FarmLandType::tree}});
    engine::ComponentRegistry::Register<C>("Land",
                                           {Field<C>("landID", &C::landID),
                                            Field<C>("farmLandType", &C::farmLandType),
                                            Field<C>("isBuildingTimeText", &C::isBuildingTimeText),
                                            Field<C>("slider", &C::slider),
                                            Field<C>("cropPic", &C::cropPic),
                                            Field<C>("fence", &C::fence),
                                            Field<C>("lockList", &C::lockList),
                                            Field<C>("buildingList", &C::buildingList),
                                            Field<C>("idleList", &C::idleList),
                                            Field<C>("runList", &C::runList),
                                            Field<C>("plantingButton", &C::plantingButton),
                                            Field<C>("buildButton", &C::buildButton),
                                            Field<C>("harvestSign", &C::harvestSign),
                                            Field<C>("hungrySign", &C::hungrySign),
                                            Field<C>("harvestButton", &C::harvestButton),
                                            Field<C>("harvestBox", &C::harvestBox),
                                            Field<C>("harvestPic", &C::harvestPic),
                                            Field<C>("inAction", &C::inAction),
                                            Field<C>("finishEffect", &C::finishEffect),
                                            Field<C>("showLandDetailButton", &C::showLandDetailButton),
                                            Field<C>("target", &C::target)});
}
