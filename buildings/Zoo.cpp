#include "buildings/Zoo.h"

#include "engine/ComponentRegistry.h"
#include "lands/MapPigs.h"
#include "lands/PlotParts.h"
#include "state/SlotType.h"

Zoo::Zoo() {
    SceneDispatch::Rules rules;
    rules.refusedTwice = {RequestRoleType::zooRequest};
    rules.unlockPart = NoticeEnum::UPDATESCROLLRANDOMSIZE_ZOO;
    rules.addTask = NoticeEnum::ADDZOOTASK;
    rules.cancelTask = NoticeEnum::CANCELZOOTASK;
    rules.oneKeyHarvest = NoticeEnum::ONEKEYHARVEST_ZOO;
    rules.strollWeight = 2;
    rules.strollsWaitForQueue = true;
    rules.logLostPigs = false;
    dispatch_ = std::make_unique<SceneDispatch>(rules);
    dispatch_->freeRoles = [this] { return FindAllFreeRoles(); };
    dispatch_->getRole = [this](int landID) { return GetRole(landID); };
    dispatch_->landTarget = [this](int landID) { return GetLandTarget(landID); };
    dispatch_->home = [this] { return MapPigs::PositionOf(home); };
    dispatch_->makePig = [](engine::Vec3 at) { return MapPigs::MakePig(at); };
    dispatch_->targetParts = &targetParts;
    dispatch_->oneKeyHarvest = [this] { OneKeyHarvest(); };
}

std::vector<int> Zoo::FindAllFreeRoles() const {
    std::vector<int> pool;
    MapPigs::AddFreeFirstPigs(SlotType::zoo, pool);
    return pool;
}

int Zoo::GetRole(int landID) const {
    return PlotParts::FirstPig(GetSlotID(landID));
}

engine::Vec3 Zoo::GetLandTarget(int landID) const {
    const int i = landID - ZooLand::kFirstZoo;
    if (i >= 0 && i < static_cast<int>(lands.size())) return MapPigs::PositionOf(lands[i]);
    return MapPigs::PositionOf(home);
}

std::vector<RewardSeri> Zoo::GetAddReward(std::vector<RewardSeri> list, const RewardSeri& reward) {
    return MapPigs::AddReward(std::move(list), reward);
}

void Zoo::OneKeyHarvest() {
    MapPigs::OneKeyHarvest(zooLands);
}

void Zoo::RegisterComponent() {
    using engine::Field;
    using C = Zoo;
    engine::ComponentRegistry::Register<C>(
        "Zoo", {Field<C>("home", &C::home), Field<C>("lands", &C::lands),
                Field<C>("targetParts", &C::targetParts), Field<C>("zooLands", &C::zooLands)});
}
