/*
 * Configures a SceneDispatch for the zoo map and answers the questions about plots, pigs and
 * positions that such a dispatch needs. The constructor creates dispatch_, which the inline
 * methods and the enable and disable hooks use without a null test, so it must always be set
 * there.
 */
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
    dispatch_ = MakePlotDispatch(*this, std::move(rules));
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
    // Counts from the first enclosure: with that at 181, plot 183 is lands[2]. Ids outside the
    // list, such as the 0 of a stroll, lead to home.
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
