/*
 * Runs a fishing spot on the same slot and timer scheme as a pond, except that it keeps catching
 * for as long as its timer exists. Each finished round is turned into a random fish in the spot's
 * box, which FishingModule stores under slotID. Rounds that piled up are settled in
 * GetFish_Offline when the running look starts, and later ones in Get on RUN notices. Both use
 * GetFish, which depends on workingRoleID being set first.
 */
#include "lands/Fishing.h"

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "framework/CacheModule.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "state/FishingModule.h"
#include "state/GameAnalyticsModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/ItemsData.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::RoleModule;
using KoroGame::SlotModule;
using KoroGame::TimerModule;
using PlotParts::Look;
using PlotParts::Show;

bool Fishing::Mine(const engine::Args& args) const {
    return PlotParts::IsFor(args, slotID);
}

void Fishing::Awake() {
    Init();
}

void Fishing::Listeners(bool on) {
    PlotParts::Listen<Fishing>(this, on,
                               {{NoticeEnum::STARTFISHING, &Fishing::StartFishing},
                                {NoticeEnum::FINSHFISHING, &Fishing::FinishFishing},
                                {NoticeEnum::RESORTWORKINGROLE, &Fishing::ResortWorkingRole},
                                {NoticeEnum::UPDATEBUILDING, &Fishing::UpdateBuilding}});
}

void Fishing::OnEnable() {
    PlotParts::Rebind(boxButton, [this] { PressBox(); });
    PlotParts::Rebind(buildButton, [this] { PressBuild(); });
    Listeners(true);
    // listeningRun_ survives OnDisable, so a spot that was building or running resumes its ticks.
    if (listeningRun_) NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &Fishing::Run));
}

void Fishing::OnDisable() {
    Listeners(false);
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &Fishing::Run));
}

void Fishing::ListenToRun(bool on) {
    PlotParts::ListenToRun(this, &Fishing::Run, listeningRun_, on);
}

// The pair of slot and timer decides as in FishLand: neither is locked, a timer alone is building,
// a slot alone is idle, both are running.
void Fishing::Init() {
    const bool slot = SlotModule::Instance().HaveKey(slotID);
    const bool timer = TimerModule::Instance().HaveKey(slotID);
    if (!slot && !timer) {
        LandIsLock();
        ShowPig();
    } else if (!slot) {
        LandIsBuilding();
    } else if (!timer) {
        LandIsIdle();
        ShowPig();
    } else {
        const std::vector<int> pigs = RoleModule::Instance().GetWokringRole(slotID);
        if (!pigs.empty()) {
            // Set before LandIsRun, which may catch fish at once and needs this pig's bonus for
            // them.
            workingRoleID = pigs.front();
        } else {
            // A running spot without a worker is reported, but it still runs with the previous
            // workingRoleID.
            GameAnalyticsModule::Properties properties;
            properties.Add("msg", engine::Box(std::string("存在钓鱼角色问题")));
            GameAnalyticsModule::Instance().OnEvent("ERR", properties);
        }
        LandIsRun();
        ShowPig();
    }
}

// Looks at the workers, not at the timer, so the pig and its box can be seen at an idle spot too.
void Fishing::ShowPig() {
    const bool working = RoleModule::Instance().HaveWorkingRole(slotID);
    Show(pig_Fish, working);
    Show(boxButton, working);
}

void Fishing::LandIsLock() {
    running_ = false;
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, Look::lock);
    const int ponds = SlotModule::Instance().GetSlotCount(SlotType::fishFarming);
    // The number of ponds needed rises by two with each id: slotID 33 would ask for 2 * 33 - 64 =
    // 2 ponds, and 34 for 4.
    Show(buildButton, ponds >= 2 * slotID - 64);
}

void Fishing::LandIsBuilding() {
    running_ = false;
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, Look::building);
    // Makes Run take its building branch; Run clears it again when the time is up.
    landIsBuilding = true;
    ListenToRun(true);
}

void Fishing::LandIsIdle() {
    running_ = false;
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, Look::idle);
    ListenToRun(false);
}

void Fishing::LandIsRun() {
    PlotParts::ShowLook(lockList, buildingList, idleList, runList, Look::run);
    running_ = true;
    // Settles the waiting rounds before the count is shown and before live ticks begin, so they
    // are not handled one by one with the animation.
    GetFish_Offline();
    UpdateText();
    ListenToRun(true);
}

void Fishing::Run(NoticeEnum, engine::Args&) {
    TimerModule& timers = TimerModule::Instance();
    if (landIsBuilding) {
        if (PlotParts::BuildTick(slotID, isBuildingTimeText)) {
            // Cleared first, so that later ticks reach the catching code.
            landIsBuilding = false;
            SlotModule::Instance().AddSlot(slotID, SlotSeri(slotID, 1, SlotType::fishing));
            // Sent once the slot exists: FishRoleSign answers by running its own Init, which would
            // keep the sign hidden if the slot were still missing.
            NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE, engine::Args{});
            Init();
        }
        return;
    }
    if (running_ && timers.GetTimes(slotID) > 0) Get(true);
}

int Fishing::FishCount() const {
    const auto* list = KoroGame::FishingModule::Instance().dic.Find(slotID);
    return list ? static_cast<int>(list->size()) : 0;
}

// Catches one fish per waiting round until the box is full. With 5 rounds and room for 2 fish, 2
// are caught; DeleteTimes is then called once, whether or not every round brought a fish.
void Fishing::GetFish_Offline() {
    TimerModule& timers = TimerModule::Instance();
    if (!timers.HaveKey(slotID)) return;
    const int n = timers.GetTimes(slotID);
    for (int i = 0; i < n && FishCount() < kBoxSize; ++i)
        GetFish();
    if (n > 0) timers.DeleteTimes(slotID);
}

void Fishing::Get(bool playAnimation) {
    TimerModule& timers = TimerModule::Instance();
    if (!timers.HaveKey(slotID)) return;
    // Unlike the offline case, a full box returns before DeleteTimes. The finished round stays on
    // the timer, and a later tick catches the fish once there is room.
    if (FishCount() >= kBoxSize) {
        UpdateText();
        return;
    }
    GetFish();
    timers.DeleteTimes(slotID);
    if (playAnimation && pig_Fish)
        if (auto* animator = pig_Fish->GetComponent<engine::Animator>()) animator->SetTrigger("GetFish");
    UpdateText();
}

void Fishing::GetFish() {
    const int ponds = SlotModule::Instance().GetSlotCount(SlotType::fishFarming);
    // The upper end is exclusive and the division drops the remainder: 3 ponds give Range(1, 2),
    // so level 1, and 8 ponds give Range(1, 4), so levels 1 to 3.
    int level = engine::Random::Range(1, ponds / 4 + 2);
    const std::vector<float> bonus = MyTool::GetRoleAllAddition(workingRoleID);
    // The second worker bonus acts as a chance in percent to go up one level. A bonus of 30 beats
    // the draws 0 to 29 out of 0 to 100.
    if (bonus.size() > 1 && bonus[1] > static_cast<float>(engine::Random::Range(0, 101))) ++level;
    // The cap comes after the bonus, so neither many ponds nor a lucky pig can pass level 5.
    if (level > 5) level = 5;
    const std::string type = fishLandType == FishLandType::freshwater ? "freshwaterFish" : "saltwaterFish";
    std::vector<int> candidates;
    for (int id : ItemsData::GetKeys()) {
        auto row = ItemsData::GetData(id);
        if (row && row->Type == type && row->Level == level) candidates.push_back(id);
    }
    // Without a matching item no fish is added, but the callers still clear the round.
    if (candidates.empty()) {
        engine::Log::Error(engine::NumberText::Format("钓鱼点{0}没有{1}级的{2}", slotID, level, type));
        return;
    }
    const int fish = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    KoroGame::FishingModule::Instance().AddFishing(slotID, fish);
}

void Fishing::UpdateText() {
    const int count = FishCount();
    if (boxImage) {
        auto sprite =
            KoroFramework::CacheModule::Instance().LoadSprite(count >= kBoxSize ? kBoxFull : kBoxEmpty);
        boxImage->SetSprite(sprite ? sprite->path : std::string());
    }
    if (boxText) boxText->SetText(engine::NumberText::Format("{0}/{1}", count, kBoxSize));
}

void Fishing::PressBuild() {
    if (!PlotParts::CanTapMap()) return;
    // As with a pond, the purchase may finish after the spot is gone, so the Ref is tested first.
    engine::Ref<Fishing> self(this);
    PlotParts::BuyPlot(slotID, false, false, [self] {
        if (self) self->Init();
    });
}

void Fishing::PressBox() {
    if (!PlotParts::CanTapMap()) return;
    NoticeTool::Broadcast(NoticeEnum::PLAYSOUND, engine::Args{engine::Box(3)});
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Fishing, slotID);
}

void Fishing::StartFishing(NoticeEnum, engine::Args& args) {
    if (!Mine(args)) return;
    const std::vector<int> pigs = RoleModule::Instance().GetWokringRole(slotID);
    // The new worker has to be known before LandIsRun, since waiting rounds are caught there with
    // its bonus.
    if (!pigs.empty()) workingRoleID = pigs.front();
    LandIsRun();
}

void Fishing::FinishFishing(NoticeEnum, engine::Args& args) {
    if (!Mine(args)) return;
    // Ticks stop before the look is chosen again; Init turns them back on if a timer is still
    // there.
    ListenToRun(false);
    Init();
}

// Updates only what is shown. workingRoleID changes in Init or StartFishing.
void Fishing::ResortWorkingRole(NoticeEnum, engine::Args&) {
    ShowPig();
}

void Fishing::UpdateBuilding(NoticeEnum, engine::Args&) {
    Init();
}

void Fishing::RegisterComponent() {
    using engine::Field;
    using C = Fishing;
    engine::EnumNames::Register<FishLandType>(
        {{"freshwater", FishLandType::freshwater}, {"saltwater", FishLandType::saltwater}});
    engine::ComponentRegistry::Register<C>(
        "Fishing",
        {Field<C>("slotID", &C::slotID), Field<C>("fishLandType", &C::fishLandType),
         Field<C>("isBuildingTimeText", &C::isBuildingTimeText), Field<C>("lockList", &C::lockList),
         Field<C>("buildingList", &C::buildingList), Field<C>("idleList", &C::idleList),
         Field<C>("runList", &C::runList), Field<C>("buildButton", &C::buildButton),
         Field<C>("boxButton", &C::boxButton), Field<C>("boxText", &C::boxText),
         Field<C>("boxImage", &C::boxImage), Field<C>("pig_Fish", &C::pig_Fish)});
}
