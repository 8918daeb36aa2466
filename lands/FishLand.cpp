/*
 * Runs a pond from two stored facts, whether landID has a slot and whether it has a timer, from
 * which Init picks one of four looks. FishFarming spends fodder and fry, adds the timer and asks
 * for a worker; ListenRun then starts the growth display. RUN notices drive RunTick, which moves
 * the slider and asks for the harvest once no time is left. ListenHarvest brings out the
 * collection box, and Harvest pays out, deletes the timer and calls Init again. Slots and timers
 * must therefore be changed before Init is called, not after.
 */
#include "lands/FishLand.h"

#include <string>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/CacheModule.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "state/AchievementDataModule.h"
#include "state/AllTechnologyModule.h"
#include "state/BagType.h"
#include "state/DataModule.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/FertilizerFodderData.h"
#include "tables/FishBabyData.h"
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

// The instance is tested first because there may be no scene manager yet. Callers use this to keep
// a pond's sounds silent while another scene is in view; the state change itself goes on
// regardless.
bool FishShown() {
    return GameScenesManager::instance &&
           GameScenesManager::instance->sceneNow == GameScenesManager::Scene::fishFarming;
}

}  // namespace

// Land notices are broadcast to all listening ponds, so a handler that concerns one pond starts
// with this test.
bool FishLand::Mine(const engine::Args& args) const {
    return PlotParts::IsFor(args, landID);
}

int FishLand::WorkPlace() const {
    return PlotParts::WorkPlaceOf(landID);
}

// Returns 0 when nobody works at the place, which callers treat as "no pig". The id is looked up
// on each call, so it follows changes of workers.
int FishLand::GetRole() const {
    return PlotParts::FirstPig(WorkPlace());
}

void FishLand::Awake() {
    if (fishLandType == FishLandType::freshwater && sea)
        sea->color = {0.37254903f, 0.8039216f, 0.89411765f, 0.9019608f};
    // The slot keeps the fodder of a running batch in otherID, so a batch begun earlier gets its
    // fodder back here. Without a slot fodderID stays 0.
    if (const SlotSeri* slot = SlotModule::Instance().dic.Find(landID)) fodderID = slot->otherID;
    Show(harvestSign, false);
    Show(hungrySign, false);
    Show(harvestBox, false);
    Show(harvestButton, false);
    Show(inAction, false);
    PlotParts::Rebind(buildButton, [this] { PressBuild(); });
    PlotParts::Rebind(showLandDetailButton, [this] { PressDetail(); });
    // Comes last: Init may turn on signs and buttons that the lines above have just hidden.
    Init();
}

// These handlers stay registered for as long as the component is enabled. Run is left out because
// it is wanted only while the pond builds or grows; see ListenToRun.
void FishLand::Listeners(bool on) {
    PlotParts::Listen<FishLand>(this, on,
                                {{NoticeEnum::RUN, &FishLand::CheckInAction},
                                 {NoticeEnum::FISHFARMING, &FishLand::FishFarming},
                                 {NoticeEnum::APPLYFODDER, &FishLand::ApplyFodder},
                                 {NoticeEnum::LISTENRUN, &FishLand::ListenRun},
                                 {NoticeEnum::LISTENHARVEST, &FishLand::ListenHarvest},
                                 {NoticeEnum::CLOSEHARVESTBUTTON, &FishLand::CloseHarvestButton},
                                 {NoticeEnum::LISTENFEED, &FishLand::ListenFeed},
                                 {NoticeEnum::LISTENFISHROLEBUTTON, &FishLand::ListenRoleButton},
                                 {NoticeEnum::UNLOCKBUILDBUTTON, &FishLand::UnlockBuildButton},
                                 {NoticeEnum::REINITGAME, &FishLand::ReInitGame}});
}

void FishLand::OnEnable() {
    Listeners(true);
    // OnDisable drops the Run registration but leaves listeningRun_ as it was, so a pond switched
    // off in mid-growth picks up its ticks again here.
    if (listeningRun_) NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &FishLand::Run));
}

void FishLand::OnDisable() {
    Listeners(false);
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &FishLand::Run));
}

// Goes through listeningRun_, the same flag OnEnable reads, so the tick must be switched here and
// not by registering Run directly.
void FishLand::ListenToRun(bool on) {
    PlotParts::ListenToRun(this, &FishLand::Run, listeningRun_, on);
}

// Chooses the look from stored data alone: no slot and no timer is locked, a timer without a slot
// is building, a slot without a timer is idle, and both together are running. It can be called
// again at any moment to bring the pond back in line with that data. The tick and the wait for the
// worker are cleared first, and the chosen look turns the tick on again if it needs it.
void FishLand::Init() {
    autoFixInAction = false;
    autoFixInActionTime = 0;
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

void FishLand::LandIsLock() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, Look::lock);
    Show(sea, false);
    // Ponds open in order of id: pond 23 can be bought once 22 has a slot, while 21 has no
    // forerunner to wait for.
    Show(buildButton, landID == kFirstPond || SlotModule::Instance().HaveKey(landID - 1));
}

void FishLand::LandIsBuilding() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, Look::building);
    Show(sea, false);
    landIsBuilding = true;
    // Subscribing comes before the direct tick. If the building time is already over, that tick
    // unlocks the pond and Init unsubscribes it; in the reverse order the idle pond would end up
    // subscribed.
    ListenToRun(true);
    RunTick();
}

// Also clears what the last batch left on view, since Harvest arrives here through Init.
void FishLand::LandIsIdle() {
    Show(harvestSign, false);
    Show(hungrySign, false);
    Show(harvestButton, false);
    Show(inAction, false);
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, Look::idle);
    Show(sea, false);
    if (fishPic) fishPic->sprite.clear();
    PlotParts::Rebind(fishFarmingButton, [this] { PressFishFarming(); });
    // Stocking needs a worker, so the button stays hidden at an empty work place. ListenRoleButton
    // runs Init again when the workers change.
    Show(fishFarmingButton, RoleModule::Instance().HaveWorkingRole(WorkPlace()));
    ListenToRun(false);
}

void FishLand::LandIsRun() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, Look::run);
    Show(inAction, false);
    Show(slider, true);
    Show(fishPic, true);
    const KoroGame::Timer* timer = TimerModule::Instance().GetTimerData(landID);
    // The fry is read back from the timer, not remembered from FishFarming, so pictures and
    // rewards also work for a batch that was started before this object existed.
    itemID = timer ? timer->itemID : 0;
    // A batch that ran out in the meantime goes straight to the collection box, with no harvest
    // task and no tick.
    if (TimerModule::Instance().GetNextTime(landID) <= 0) {
        InsHarvestBox();
        return;
    }
    RunTick();
    ListenToRun(true);
}

void FishLand::Run(NoticeEnum, engine::Args&) {
    RunTick();
}

void FishLand::RunTick() {
    TimerModule& timers = TimerModule::Instance();
    const int left = timers.GetNextTime(landID);
    // Must come before the growth code: a finished building time would otherwise be taken for a
    // ripe batch.
    if (landIsBuilding) {
        if (PlotParts::BuildTick(landID, isBuildingTimeText)) Unlock();
        return;
    }
    const KoroGame::Timer* timer = timers.GetTimerData(landID);
    // The timer went away while the pond was still ticking. Init then picks the look that fits the
    // remaining data and stops the tick.
    if (!timer) {
        engine::Log::Warning("No timer data found for landID: " + std::to_string(landID));
        Init();
        return;
    }
    if (left <= 0) {
        // Ticks go on while the pond waits for its harvest; haveRequest makes the request go out
        // once instead of on every tick.
        if (!haveRequest) LandIsCompeleted();
        return;
    }
    if (haveRequest) return;
    // Fires when the time left is a multiple of 60, so at 180, 120 and 60 but not at 0. The draw
    // gives 0 or 1: on 0 the pond turns hungry and asks to be fed, on 1 it asks for the recorded
    // task. A hungry sign from the round before is taken down first.
    if (left > 30 && left % 60 == 0) {
        Show(hungrySign, false);
        if (engine::Random::Range(0, 2) == 0) {
            Show(hungrySign, true);
            AddTask(static_cast<int>(RequestRoleType::feedFish));
        } else {
            AddTask(static_cast<int>(RequestRoleType::recorded));
        }
    }
    // Share of the growth already done. With timeNeed 600 and 450 left it is 1 - 0.75 = 0.25. A
    // timeNeed of 0 counts as fully grown, which avoids a division by zero.
    const float v =
        timer->timeNeed > 0 ? 1.0f - static_cast<float>(left) / static_cast<float>(timer->timeNeed) : 1.0f;
    if (slider) slider->SetSlider(v);
    // Splits the growth into thirds: 0.25 gives stage 1, 0.5 gives stage 2 and 0.75 gives stage 3.
    const int stage = v < 1.0f / 3 ? 1 : v < 2.0f / 3 ? 2 : 3;
    // The sprite is loaded only when the stage changes, not on each tick. state keeps its value
    // between batches: it stands at 3 after a batch that was watched to its end, so stage 1 of the
    // next one counts as a change.
    if (stage != state) {
        Show(sea, stage == 3);
        auto fry = ItemsData::GetData(itemID);
        // Stages start at 1 and the picture list at 0. A fry with fewer than three pictures keeps
        // the last one that was set.
        if (fishPic && fry && stage - 1 < static_cast<int>(fry->AnimatorArrary.size())) {
            auto sprite = KoroFramework::CacheModule::Instance().LoadSprite(fry->AnimatorArrary[stage - 1]);
            fishPic->sprite = sprite ? sprite->path : std::string();
        }
        state = stage;
    }
}

// The type comes in as an int but is boxed as RequestRoleType, so a receiver has to unbox it as
// that enum. CancelTask sends the same pair, which lets a task be matched by pond and type.
void FishLand::AddTask(int type) {
    NoticeTool::Broadcast(NoticeEnum::ADDFISHTASK,
                          engine::Args{engine::Box(landID), engine::Box(static_cast<RequestRoleType>(type))});
}

void FishLand::CancelTask(int type) {
    NoticeTool::Broadcast(NoticeEnum::CANCELFISHTASK,
                          engine::Args{engine::Box(landID), engine::Box(static_cast<RequestRoleType>(type))});
}

// The feeding task is withdrawn before the harvest is asked for, as a ripe pond no longer needs
// it. The timer stays in place: it is what keeps Init from calling the pond idle until Harvest has
// paid out.
void FishLand::LandIsCompeleted() {
    CancelTask(static_cast<int>(RequestRoleType::feedFish));
    Show(hungrySign, false);
    Show(harvestSign, true);
    haveRequest = true;
    Show(finishEffect, true);
    AddTask(static_cast<int>(RequestRoleType::harvest_Fish));
}

// Started by ListenHarvest. The fish and the slider vanish at once, and the box follows after the
// delay.
engine::Routine FishLand::CollectRoutine() {
    Show(finishEffect, false);
    Show(fishPic, false);
    Show(slider, false);
    co_await engine::WaitSeconds{kHarvestDelay};
    InsHarvestBox();
}

// Reached from CollectRoutine and directly from LandIsRun. The latter has just shown the slider
// and the fish, so they are hidden here again.
void FishLand::InsHarvestBox() {
    Show(finishEffect, false);
    Show(fishPic, false);
    Show(slider, false);
    Show(harvestBox, true);
    NoticeTool::Broadcast(NoticeEnum::SETREDDOT, engine::Args{engine::Box(2)});
    Show(harvestButton, true);
    auto fry = ItemsData::GetData(itemID);
    if (harvestPic && fry) {
        // Shows the item the fry turns into (CorItemID), the same one GetAllReward hands out, not
        // the fry itself.
        auto picture = MyTool::GetItemPicture(fry->CorItemID);
        harvestPic->SetSprite(picture ? picture->path : std::string());
    }
    PlotParts::Rebind(harvestButton, [this] { Harvest(false); });
}

// Reads itemID, so it is meaningful only after LandIsRun has set it. An unknown fry gives an empty
// list; a fish level without a row in FishBabyData starts from a roe count of 0.
std::vector<RewardSeri> FishLand::GetAllReward() {
    std::vector<RewardSeri> list;
    auto fry = ItemsData::GetData(itemID);
    if (!fry) return list;
    list.emplace_back(fry->CorItemID, 1);
    auto baby = FishBabyData::GetData(MyTool::GetItemLevel(fry->CorItemID));
    // The table count is only the base; GetFinalCount adds the technology and worker gains in
    // force at the time of collection.
    list.emplace_back(MyTool::fishRoeID, GetFinalCount(baby ? static_cast<int>(baby->FishBabyNum) : 0));
    return list;
}

// With oneKey set the reward is not added here, but everything else, from the achievement to the
// emptied pond, still happens.
void FishLand::Harvest(bool oneKey) {
    TimerModule& timers = TimerModule::Instance();
    // Without a finished round there is nothing to collect, so a second call after the timer has
    // been deleted ends here and cannot pay twice.
    if (timers.GetTimes(landID) <= 0) return;
    if (harvestBox) PlotParts::PlaceEffect(PlotParts::kHarvestEffect, harvestBox);
    Show(hungrySign, false);
    Show(harvestBox, false);
    Show(harvestButton, false);
    if (!oneKey) MyTool::AddListItem(GetAllReward());
    auto fry = ItemsData::GetData(itemID);
    const int level = fry ? static_cast<int>(fry->Level) : 1;
    // A missing fry row counts as level 1, and so does a level above 5; levels up to 5 are passed
    // on unchanged.
    KoroGame::AchievementDataModule::Instance().UpdateData(AchievementType::levelFish, level > 5 ? 1 : level);
    // Has to happen before Init below, which would otherwise find slot and timer and show the pond
    // as running.
    timers.DeleteTimer(landID);
    // Left at true, this would keep RunTick from ever asking for the next batch's harvest.
    haveRequest = false;
    CancelTask(static_cast<int>(RequestRoleType::harvest_Fish));
    Show(harvestSign, false);
    // The fodder is used up with the batch. Field and slot are cleared together, because Awake
    // would otherwise read the spent fodder back from the slot.
    fodderID = 0;
    SlotModule::Instance().ChangeOtherID(landID, 0);
    Init();
}

// All reductions are subtracted from one factor rather than multiplied. With time_Fish at 1, a
// worker bonus of 0.1 and a TimeReduce of 20 it is 1 - 0.1 - 0.2 = 0.7. fodderID must already be
// set, and the pig must still be at its work place, when this is called.
int FishLand::GetFinalTime(int t) {
    const std::vector<float> bonus = MyTool::GetRoleAllAddition(GetRole());
    auto fodder = FertilizerFodderData::GetData(fodderID);
    const float factor = KoroGame::AllTechnologyModule::Instance().time_Fish -
                         (bonus.empty() ? 0 : bonus[0]) -
                         (fodder ? static_cast<float>(fodder->TimeReduce) / 100 : 0);
    return PlotParts::FinalTime(t, factor, 0, "养鱼时间加成测试，原时间{0},gain{1},最终时间{2}");
}

// The second worker bonus raises the roe count, while the first shortens the time. A list with
// fewer than two entries adds nothing.
int FishLand::GetFinalCount(int n) {
    const std::vector<float> bonus = MyTool::GetRoleAllAddition(GetRole());
    const float gain =
        KoroGame::AllTechnologyModule::Instance().roeCount_Fish + (bonus.size() > 1 ? bonus[1] : 0);
    return PlotParts::FinalCount(n, gain, "鱼籽加成测试，原数量{0},gain{1},最终数量{2}");
}

void FishLand::PressBuild() {
    if (!PlotParts::CanTapMap()) return;
    // The callback can come after the pond is gone, so it holds a Ref and tests it instead of
    // capturing this.
    engine::Ref<FishLand> self(this);
    PlotParts::BuyPlot(landID, true, true, [self] {
        if (self) self->Init();
    });
}

void FishLand::Unlock() {
    // Cleared before anything else: while it is set, RunTick takes the building branch and a batch
    // would never grow.
    landIsBuilding = false;
    // Init reads the slots, so the new one has to be there before the call below.
    SlotModule::Instance().AddSlot(landID, SlotSeri(landID, 1, SlotType::fishFarming));
    KoroGame::AchievementDataModule::Instance().UpdateData(AchievementType::fishFarmingLandCount, 1);
    if (FishShown()) Sound(17);
    Init();
    PlotParts::AnnounceUnlock(landID, fence);
}

void FishLand::PressFishFarming() {
    if (!PlotParts::CanTapMap()) return;
    const int pig = GetRole();
    // The button can still be on view after the last pig has left, so the worker is checked again
    // at the press.
    if (pig == 0) {
        engine::Log::Error("鱼塘" + std::to_string(landID) + "的工位没有猪猪");
        return;
    }
    PlotParts::OfferWork(pig, PPData::PPEnum::Fish, BagType::fodder, landID);
}

void FishLand::PressDetail() {
    if (PlotParts::CanTapMap()) PlotParts::ShowDetail(landID);
}

// Changes only the field. The choice is written to the slot when the batch starts, in FishFarming,
// so until then it is not restored by Awake.
void FishLand::ApplyFodder(NoticeEnum, engine::Args& args) {
    if (Mine(args)) fodderID = engine::Arg<int>(args, 1);
}

// Starts a batch: args holds the pond and then the fry. All checks come before the first item is
// spent, so a refused start costs nothing.
void FishLand::FishFarming(NoticeEnum, engine::Args& args) {
    if (!Mine(args)) return;
    const int fryID = engine::Arg<int>(args, 1);
    TimerModule& timers = TimerModule::Instance();
    const std::string where = "鱼塘" + std::to_string(landID) + "养殖";
    if (!PlotParts::CanStart(landID, fryID, "fry", fodderID, PlotParts::kFreeFodderID, where)) return;
    auto fry = ItemsData::GetData(fryID);
    const int pig = GetRole();
    if (pig == 0) {
        engine::Log::Error(where + "：工位没有猪猪");
        return;
    }
    MyTool::ReduceItem(fodderID, 1);
    // Stored so that Awake can restore the fodder of a batch under way.
    SlotModule::Instance().ChangeOtherID(landID, fodderID);
    Show(inAction, true);
    // From here the pond waits for LISTENRUN, the report that the worker has done its part.
    // CheckInAction ends the wait if that report does not come.
    autoFixInAction = true;
    autoFixInActionTime = 0;
    Show(fishFarmingButton, false);
    // The growing time is fixed at this moment; later changes of worker or technology do not alter
    // the running batch.
    timers.AddTimer(landID, fryID, engine::Clock::Now(), GetFinalTime(fry->TimeNeed), fry->Round, false);
    KoroGame::DataModule::Instance().AddDataCount(DataType::fishFarmingCount, 1);
    KoroGame::ItemsModule::Instance().ReduceItems(fryID, 1);
    RoleModule::Instance().UsePP(pig, PPData::PPEnum::Fish);
    AddTask(static_cast<int>(RequestRoleType::RunLand_Fish));
    if (FishShown()) Sound(30);
}

// Counts RUN notices while the pond waits for the worker. At the 45th it calls Init, which ends
// the wait and, as the timer already exists, shows the running pond, so a lost report cannot leave
// it stuck.
void FishLand::CheckInAction(NoticeEnum, engine::Args&) {
    if (!autoFixInAction) return;
    if (++autoFixInActionTime >= 45) Init();
}

// Counterpart of the test in LandIsLock: a notice for plot 21 makes pond 22 look again whether it
// can be bought.
void FishLand::UnlockBuildButton(NoticeEnum, engine::Args& args) {
    if (!args.empty() && engine::Arg<int>(args, 0) + 1 == landID) Init();
}

void FishLand::ListenFeed(NoticeEnum, engine::Args& args) {
    if (Mine(args)) Show(hungrySign, false);
}

void FishLand::ListenHarvest(NoticeEnum, engine::Args& args) {
    if (Mine(args)) StartRoutine(CollectRoutine());
}

// The worker's report ends the wait, so the counter in CheckInAction must not fire any more.
void FishLand::ListenRun(NoticeEnum, engine::Args& args) {
    if (!Mine(args)) return;
    autoFixInAction = false;
    autoFixInActionTime = 0;
    if (TimerModule::Instance().HaveKey(landID)) {
        // LandIsRun returns without subscribing when the batch is already finished, so an older
        // subscription has to be dropped first.
        ListenToRun(false);
        LandIsRun();
    }
}

// Takes down harvestSign only; harvestButton and the box are left as they are.
void FishLand::CloseHarvestButton(NoticeEnum, engine::Args& args) {
    if (Mine(args)) Show(harvestSign, false);
}

// The id in this notice is a work place, not a pond, as FishRoleSign sends its slotID. Ponds with
// a timer are passed over: Init would cut short the wait for a worker who is just starting a
// batch.
void FishLand::ListenRoleButton(NoticeEnum, engine::Args& args) {
    if (!args.empty() && !TimerModule::Instance().HaveKey(landID) && engine::Arg<int>(args, 0) == WorkPlace())
        Init();
}

void FishLand::ReInitGame(NoticeEnum, engine::Args&) {
    Init();
}

void FishLand::RegisterComponent() {
    using engine::Field;
    using C = FishLand;
    // The strings are the names by which template data refers to the enum values and fields, so
    // renaming a member must not change them.
    engine::EnumNames::Register<FishLandType>(
        {{"freshwater", FishLandType::freshwater}, {"saltwater", FishLandType::saltwater}});
    engine::ComponentRegistry::Register<C>("FishLand",
                                           {Field<C>("landID", &C::landID),
                                            Field<C>("fishLandType", &C::fishLandType),
                                            Field<C>("isBuildingTimeText", &C::isBuildingTimeText),
                                            Field<C>("slider", &C::slider),
                                            Field<C>("fishPic", &C::fishPic),
                                            Field<C>("sea", &C::sea),
                                            Field<C>("fence", &C::fence),
                                            Field<C>("lockList", &C::lockList),
                                            Field<C>("buildingList", &C::buildingList),
                                            Field<C>("idleList", &C::idleList),
                                            Field<C>("runList", &C::runList),
                                            Field<C>("fishFarmingButton", &C::fishFarmingButton),
                                            Field<C>("buildButton", &C::buildButton),
                                            Field<C>("harvestSign", &C::harvestSign),
                                            Field<C>("hungrySign", &C::hungrySign),
                                            Field<C>("harvestButton", &C::harvestButton),
                                            Field<C>("harvestBox", &C::harvestBox),
                                            Field<C>("harvestPic", &C::harvestPic),
                                            Field<C>("inAction", &C::inAction),
                                            Field<C>("finishEffect", &C::finishEffect),
                                            Field<C>("showLandDetailButton", &C::showLandDetailButton)});
}
