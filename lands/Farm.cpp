/*
 * Supplies the farm's side of the pig job queue: the rules it runs by, the pigs that are free and
 * the place a job leads to. The queue itself lives in the SceneDispatch built by the constructor,
 * which must exist before OnEnable makes it listen. Lookups go from plot to work place to pig, and
 * the pool and harvest work is left to MapPigs.
 */
#include "lands/Farm.h"

#include "engine/ComponentRegistry.h"
#include "lands/MapPigs.h"
#include "lands/PlotParts.h"
#include "state/MyTool.h"
#include "state/SlotModule.h"

Farm::Farm() {
    SceneDispatch::Rules rules;
    rules.refusedTwice = {RequestRoleType::recorded, RequestRoleType::watering};
    rules.strollsInTutorial = false;
    rules.debugFormat = "待执行任务:农场土地ID:{0},任务类别:{1},猪猪是否空闲:{2}";
    rules.cancelTask = NoticeEnum::CANCELFARMTASK;
    rules.oneKeyHarvest = NoticeEnum::ONEKEYHARVEST_FARM;
    // Comes last because the rules are moved into the dispatcher; notice ids not set above keep
    // the defaults of SceneDispatch::Rules.
    dispatch_ = MakePlotDispatch(*this, std::move(rules));
}

std::vector<int> Farm::FindAllFreeRoles() const {
    std::vector<int> pool;
    MapPigs::AddFreeFirstPigs(SlotType::farmRole, pool);
    MapPigs::AddFreeFirstPigs(SlotType::fertilizerMonsterFence, pool, true);
    return pool;
}

int Farm::GetSlotID(int landID) const {
    return PlotParts::WorkPlaceOf(landID);
}

int Farm::GetRole(int landID) const {
    return PlotParts::FirstPig(GetSlotID(landID));
}

engine::Vec3 Farm::GetLandTarget(int landID) const {
    // Matches by the plot's own landID, so the order of `lands` is free and empty entries are
    // skipped. An id that no plot carries leads to `home`.
    for (const auto& land : lands)
        if (land && land->landID == landID) return MapPigs::PositionOf(land->target);
    return MapPigs::PositionOf(home);
}

std::vector<RewardSeri> Farm::GetAddReward(std::vector<RewardSeri> list, const RewardSeri& reward) {
    return MapPigs::AddReward(std::move(list), reward);
}

void Farm::OneKeyHarvest() {
    MapPigs::OneKeyHarvest(lands);
}

void Farm::Update() {
    if (MapPigs::DebugKeyDown()) dispatch_->LogTasksWithTimers();
}

void Farm::RegisterComponent() {
    using engine::Field;
    using C = Farm;
    engine::ComponentRegistry::Register<C>(
        "Farm",
        {Field<C>("home", &C::home), Field<C>("targetParts", &C::targetParts), Field<C>("lands", &C::lands)});
}
