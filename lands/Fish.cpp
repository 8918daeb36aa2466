/*
 * Supplies the fish map's side of the pig job queue: its rules and notices, the free pigs and the
 * spot for each pond. The constructor builds the SceneDispatch that OnEnable and OnDisable later
 * switch on and off. Two separate lists describe the ponds: `lands` gives the places pigs walk to,
 * `fishLands` the ponds that are harvested.
 */
#include "lands/Fish.h"

#include "engine/ComponentRegistry.h"
#include "lands/MapPigs.h"
#include "lands/PlotParts.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"

Fish::Fish() {
    SceneDispatch::Rules rules;
    rules.refusedTwice = {RequestRoleType::recorded, RequestRoleType::feedFish};
    // The word and the request type belong together: targets carrying the word are answered with
    // this type.
    rules.specialWord = "swim";
    rules.special = RequestRoleType::swim;
    rules.debugFormat = "待执行任务:渔场土地ID:{0},任务类别:{1},猪猪是否空闲:{2}";
    rules.unlockPart = NoticeEnum::UPDATEUNLOCKPART_FISH;
    rules.addTask = NoticeEnum::ADDFISHTASK;
    rules.cancelTask = NoticeEnum::CANCELFISHTASK;
    rules.oneKeyHarvest = NoticeEnum::ONEKEYHARVEST_FISH;
    dispatch_ = MakePlotDispatch(*this, std::move(rules));
}

std::vector<int> Fish::FindAllFreeRoles() const {
    std::vector<int> pool;
    MapPigs::AddFreeFirstPigs(SlotType::fishRole, pool);
    return pool;
}

int Fish::GetSlotID(int landID) const {
    return PlotParts::WorkPlaceOf(landID);
}

int Fish::GetRole(int landID) const {
    return PlotParts::FirstPig(GetSlotID(landID));
}

engine::Vec3 Fish::GetLandTarget(int landID) const {
    const int i = landID - FishLand::kFirstPond;
    // The position in `lands` stands for the pond id, so the list must follow the ids without
    // gaps: with a first pond of 21, id 23 takes entry 2. Id 0, used for a stroll, gives a
    // negative index and falls through to `home`.
    if (i >= 0 && i < static_cast<int>(lands.size())) return MapPigs::PositionOf(lands[i]);
    return MapPigs::PositionOf(home);
}

std::vector<RewardSeri> Fish::GetAddReward(std::vector<RewardSeri> list, const RewardSeri& reward) {
    return MapPigs::AddReward(std::move(list), reward);
}

void Fish::OneKeyHarvest() {
    MapPigs::OneKeyHarvest(fishLands);
}

void Fish::Update() {
    if (MapPigs::DebugKeyDown()) dispatch_->LogTasksWithTimers();
}

void Fish::RegisterComponent() {
    using engine::Field;
    using C = Fish;
    engine::ComponentRegistry::Register<C>(
        "Fish", {Field<C>("home", &C::home), Field<C>("lands", &C::lands),
                 Field<C>("targetParts", &C::targetParts), Field<C>("fishLands", &C::fishLands)});
}
