/*
 * Runs one enclosure through its three states: locked, building and unlocked. Init derives the
 * state from SlotModule and TimerModule and can be repeated at any time, so most changes end by
 * calling it again. RUN ticks drive the building countdown first and, once unlocked, the keeper
 * requests and the harvest button. Animals and keeper are cached in animalsID and roleID, which
 * GetZooData refreshes. One timer id, landID, serves both construction and production.
 */
#include "buildings/ZooLand.h"

#include <algorithm>
#include <string>

#include "buildings/Animal.h"
#include "engine/Clock.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "framework/CacheModule.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "lands/MapPigs.h"
#include "state/AnimalModule.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"
#include "state/TimerModule.h"
#include "tables/FrameData.h"
#include "tables/ZooData.h"
#include "world/GameScenesManager.h"
#include "world/RequestRoleType.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::AnimalModule;
using KoroGame::SlotModule;
using KoroGame::TimerModule;
using PlotParts::Show;

namespace {

// A missing fence counts as 0, so Init can run before the template's fields are filled.
float Coordinate(const PlotParts::Objects& fences, std::size_t i, bool x) {
    if (i >= fences.size() || !fences[i]) return 0;
    const engine::Vec3 p = fences[i]->transform().Position();
    return x ? p.x : p.y;
}

}  // namespace

bool ZooLand::Mine(const engine::Args& args) const {
    return PlotParts::IsFor(args, landID);
}

void ZooLand::Awake() {
    PlotParts::Rebind(setButton, [this] { PressSet(); });
    PlotParts::Rebind(buildButton, [this] { PressBuild(); });
    PlotParts::Rebind(harvestButton, [this] {
        if (PlotParts::CanTapMap()) Harvest(false);
    });
    Show(harvestButton, false);
    Init();
}

void ZooLand::Start() {
    // The template's fields stand only now: choose the look again.
    Init();
}

void ZooLand::Listeners(bool on) {
    PlotParts::Listen<ZooLand>(this, on,
                               {{NoticeEnum::ADDANIMALTOZOO, &ZooLand::AddAnimalToZoo},
                                {NoticeEnum::RESORTWORKINGROLE, &ZooLand::ResortWorkingRole},
                                {NoticeEnum::UNLOCKBUILDBUTTON, &ZooLand::UnlockBuildButton},
                                {NoticeEnum::ZOOCHECK, &ZooLand::ZooCheck},
                                {NoticeEnum::REINITGAME, &ZooLand::ReInitGame}});
}

void ZooLand::OnEnable() {
    Listeners(true);
    // OnDisable removes the RUN handler but leaves listeningRun_ as it was, so an enclosure that
    // was ticking resumes when enabled again.
    if (listeningRun_) NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &ZooLand::Run));
}

void ZooLand::OnDisable() {
    Listeners(false);
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &ZooLand::Run));
}

void ZooLand::ListenToRun(bool on) {
    PlotParts::ListenToRun(this, &ZooLand::Run, listeningRun_, on);
}

void ZooLand::Init() {
    // The fences are ordered top, bottom, left, right, and the margins keep animals off them: a
    // top fence at y = 2 gives maxY = 1.95, a bottom one at y = 1 gives minY = 1.1.
    maxY = Coordinate(fences, 0, false) - 0.05f;
    minY = Coordinate(fences, 1, false) + 0.1f;
    maxX = Coordinate(fences, 3, true) - 0.1f;
    minX = Coordinate(fences, 2, true) + 0.1f;
    requestTime = engine::Random::Range(kMinRequestTime, kMaxRequestTime);
    KoroFramework::CacheModule::Instance().Load<KoroFramework::CacheModule::Template>(Animal::kTemplate);
    // Starts from not listening; the building and unlocked states switch RUN on again, the locked
    // one does not.
    ListenToRun(false);
    // The slot is tested before the timer because an unlocked enclosure also has a timer under
    // landID for its production. In the other order a producing enclosure would look as if it were
    // being built.
    if (SlotModule::Instance().HaveKey(landID))
        LandIsUnlocked();
    else if (TimerModule::Instance().HaveKey(landID))
        LandIsBuilding();
    else
        LandIsLock();
}

void ZooLand::LandIsLock() {
    PlotParts::ShowLook(lockList, buildingList, unlockList, {}, PlotParts::Look::lock);
    ClearAnimals();
    Show(setButton, false);
    Show(sign, false);
    // Enclosures open in a chain: apart from the first, one can be built only when the id before
    // it is unlocked.
    Show(buildButton, landID == kFirstZoo || SlotModule::Instance().HaveKey(landID - 1));
}

void ZooLand::LandIsBuilding() {
    PlotParts::ShowLook(lockList, buildingList, unlockList, {}, PlotParts::Look::building);
    ClearAnimals();
    Show(setButton, false);
    Show(buildButton, false);
    Show(sign, false);
    isBuilding = true;
    ListenToRun(true);
}

void ZooLand::LandIsUnlocked() {
    PlotParts::ShowLook(lockList, buildingList, unlockList, {}, PlotParts::Look::idle);
    // Fills animalsID, which the placing loop below goes through.
    GetZooData();
    Show(buildButton, false);
    Show(setButton, true);
    // A second set-up places the animals anew: the earlier objects go first.
    ClearAnimals();
    for (std::size_t i = 0; i < animalsID.size(); ++i)
        PlaceAnimal(animalsID[i], static_cast<int>(i));
    ListenToRun(true);
}

void ZooLand::PlaceAnimal(int animalID, int posIndex) {
    // Also keeps the modulo below from dividing by zero. Indices past the last spot wrap round:
    // with 3 spots, index 4 uses spot 1.
    if (animalPos.empty()) return;
    const auto& at = animalPos[static_cast<std::size_t>(posIndex) % animalPos.size()];
    engine::GameObject* parent =
        GameScenesManager::instance ? GameScenesManager::instance->pigParent.Get() : nullptr;
    engine::Ref<engine::GameObject> o =
        engine::Templates::Instantiate(Animal::kTemplate, MapPigs::PositionOf(at), parent);
    Animal* animal = o ? o->GetComponent<Animal>() : nullptr;
    if (!animal) {
        engine::Log::Error("动物园" + std::to_string(landID) + "：动物模板没有Animal");
        if (o) engine::GameObject::Destroy(o.Get());
        return;
    }
    animal->SetAnimalID(animalID, maxX, minX, maxY, minY);
    animals_.emplace_back(animal);
}

void ZooLand::ClearAnimals() {
    for (const auto& a : animals_)
        if (a) engine::GameObject::Destroy(&a->gameObject());
    animals_.clear();
}

void ZooLand::GetZooData() {
    animalsID = AnimalModule::Instance().FindAnimals(landID);
    roleID = PlotParts::FirstPig(landID);
    // The sign stands for something missing: no animals, or no keeper (roleID 0).
    Show(sign, animalsID.empty() || roleID == 0);
}

void ZooLand::Run(NoticeEnum, engine::Args&) {
    if (isBuilding) {
        // While building, a tick does nothing but count down; requests and harvest wait until
        // Unlock has cleared isBuilding.
        if (PlotParts::BuildTick(landID, isBuildingTimeText)) Unlock();
        return;
    }
    // The counter moves only while there are animals. Each request draws a new waiting time, so
    // enclosures do not stay in step.
    if (!animalsID.empty() && ++time >= requestTime) {
        NoticeTool::Broadcast(NoticeEnum::ADDZOOTASK,
                              engine::Args{engine::Box(landID), engine::Box(RequestRoleType::zooRequest)});
        time = 0;
        requestTime = engine::Random::Range(kMinRequestTime, kMaxRequestTime);
    }
    TimerModule& timers = TimerModule::Instance();
    // Production is ready once the timer under landID has completed at least one period.
    Show(harvestButton, timers.HaveKey(landID) && timers.GetTimes(landID) > 0);
}

void ZooLand::Unlock() {
    Show(buildingCompleteEffect, true);
    isBuilding = false;
    ListenToRun(false);
    // The slot must exist before the notices and Init: the next enclosure looks for it to offer
    // its build button, and Init needs it to choose the unlocked state.
    SlotModule::Instance().AddSlot(landID, SlotSeri(landID, 1, SlotType::zoo));
    NoticeTool::Broadcast(NoticeEnum::UPDATEBUILDING, engine::Args{});
    NoticeTool::Broadcast(NoticeEnum::UNLOCKBUILDBUTTON, engine::Args{engine::Box(landID)});
    Init();
}

void ZooLand::PressBuild() {
    if (!PlotParts::CanTapMap()) return;
    // The purchase may finish later, so the callback holds a Ref and tests it before touching the
    // enclosure.
    engine::Ref<ZooLand> self(this);
    PlotParts::BuyPlot(landID, true, false, [self] {
        if (self) self->Init();
    });
}

void ZooLand::PressSet() {
    if (!PlotParts::CanTapMap()) return;
    PlotParts::Sound(3);
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_Zoo, landID);
}

void ZooLand::StartProduction() {
    auto row = ZooData::GetData(landID);
    // Stores the number of animals at the start with the timer; GetAllReward averages it with the
    // number present at harvest. A missing table row gives a time of 0.
    TimerModule::Instance().AddTimer(landID, static_cast<int>(animalsID.size()), engine::Clock::Now(),
                                     GetFinalTime(row ? static_cast<int>(row->Time) : 0), kRepeats, true);
}

void ZooLand::ZooCheck(NoticeEnum, engine::Args& args) {
    if (!Mine(args) || !SlotModule::Instance().HaveKey(landID)) return;
    GetZooData();
    TimerModule& timers = TimerModule::Instance();
    if (!timers.HaveKey(landID) && !animalsID.empty()) StartProduction();
    // Comes after the start above, so an enclosure with animals but no keeper ends without a
    // timer, even one just started.
    if (roleID == 0 && timers.HaveKey(landID)) {
        timers.DeleteTimer(landID);
        Show(harvestButton, false);
    }
}

void ZooLand::AddAnimalToZoo(NoticeEnum, engine::Args& args) {
    if (!Mine(args) || args.size() < 2) return;
    const int animal = engine::Arg<int>(args, 1);
    AnimalModule::Instance().SetAnimalToZoo(animal, landID);
    // Sent before the new object is placed, so that object does not yet exist when the notice goes
    // round.
    NoticeTool::Broadcast(NoticeEnum::REMOVEANIMAL, engine::Args{engine::Box(animal)});
    if (!animalPos.empty()) PlaceAnimal(animal, engine::Random::Range(0, static_cast<int>(animalPos.size())));
    GetZooData();
    // Reaches every listening enclosure, this one included, and makes each reread its animals and
    // keeper.
    NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE, engine::Args{});
}

void ZooLand::ResortWorkingRole(NoticeEnum, engine::Args&) {
    GetZooData();
}

void ZooLand::UnlockBuildButton(NoticeEnum, engine::Args& args) {
    // The argument is the enclosure just unlocked: 181 concerns only enclosure 182.
    if (!args.empty() && engine::Arg<int>(args, 0) + 1 == landID) Init();
}

void ZooLand::ReInitGame(NoticeEnum, engine::Args&) {
    Init();
}

int ZooLand::GetFinalTime(int t) {
    const std::vector<float> bonus = MyTool::GetRoleAllAddition(roleID);
    // The first bonus shortens the time: 0.2 gives a factor of 0.8. No bonus leaves it unchanged.
    const float factor = 1.0f - (bonus.empty() ? 0 : bonus[0]);
    return PlotParts::FinalTime(t, factor, 0, "动物园时间加成测试，原时间{0},gain{1},最终时间{2}");
}

int ZooLand::GetFinalCount(int n) {
    const std::vector<float> bonus = MyTool::GetRoleAllAddition(roleID);
    // The second bonus raises the yield: 0.25 gives a gain of 1.25. A list with fewer than two
    // entries gives 1.
    const float gain = 1.0f + (bonus.size() > 1 ? bonus[1] : 0);
    return PlotParts::FinalCount(n, gain, "动物数量加成测试，原数量{0},gain{1},最终时数量{2}");
}

std::vector<RewardSeri> ZooLand::GetAllReward() {
    // The keeper's bonus is the one of the keeper working here now.
    GetZooData();
    TimerModule& timers = TimerModule::Instance();
    const KoroGame::Timer* timer = timers.GetTimerData(landID);
    const int started = timer ? timer->itemID : 0;
    const int now = static_cast<int>(animalsID.size());
    const int periods = std::min(timers.GetTimes(landID), kMaxPeriods);
    // The average is halved in whole numbers before multiplying: 2 animals at the start and 3 now
    // count as 2, so 4 periods give 8. The periods are capped at kMaxPeriods.
    const int base = periods * ((started + now) / 2);
    auto row = ZooData::GetData(landID);
    const int items = row ? static_cast<int>(row->Item504Coefficient) : 0;
    const int coins = row ? static_cast<int>(row->CoinCoefficient) : 0;
    return {RewardSeri(MyTool::zooItemID, GetFinalCount(base * items)),
            RewardSeri(1, GetFinalCount(base * coins))};
}

void ZooLand::Harvest(bool oneKey) {
    Show(harvestButton, false);
    // Must come before DeleteTimer, since the reward is worked out from the timer. With oneKey
    // nothing is paid out here, so the caller has to take GetAllReward before calling this.
    if (!oneKey) MyTool::AddListItem(GetAllReward());
    GetZooData();
    TimerModule::Instance().DeleteTimer(landID);
    // Starts the next round with the animals just reread, so changes since the last start count
    // from here.
    StartProduction();
}

void ZooLand::RegisterComponent() {
    using engine::Field;
    using C = ZooLand;
    engine::ComponentRegistry::Register<C>(
        "ZooLand",
        {Field<C>("landID", &C::landID), Field<C>("animalPos", &C::animalPos), Field<C>("fences", &C::fences),
         Field<C>("sign", &C::sign), Field<C>("setButton", &C::setButton),
         Field<C>("buildButton", &C::buildButton), Field<C>("harvestButton", &C::harvestButton),
         Field<C>("lockList", &C::lockList), Field<C>("buildingList", &C::buildingList),
         Field<C>("unlockList", &C::unlockList), Field<C>("isBuildingTimeText", &C::isBuildingTimeText),
         Field<C>("buildingCompleteEffect", &C::buildingCompleteEffect)});
}
