/*
 * Counts game events for the achievements. UpdateData refuses values outside the enum, lets
 * NewValue work out the new count, stores it, has AchievementModule compare counters with targets,
 * then saves. That comparison reads back through GetDataCount, so the count has to be stored
 * before the check runs.
 */
#include "state/AchievementDataModule.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "state/AchievementModule.h"
#include "state/AdventureModule.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TechnologyModule.h"
#include "state/WarTechnologyModule.h"

namespace KoroGame {

int AchievementDataModule::NewValue(AchievementType type, int current, int num) {
    switch (type) {
        case AchievementType::farmLandCount:
            // Asking the owner means a missed or repeated report is put right by the next one, and
            // the counter can also fall.
            return SlotModule::Instance().GetSlotCount(SlotType::planting);
        case AchievementType::fishFarmingLandCount:
            return SlotModule::Instance().GetSlotCount(SlotType::fishFarming);
        case AchievementType::lumberingLandCount:
            return SlotModule::Instance().GetSlotCount(SlotType::lumbering);
        case AchievementType::miningLandCount:
            return SlotModule::Instance().GetSlotCount(SlotType::mining);
        case AchievementType::levelCrop:
        case AchievementType::levelFish:
        case AchievementType::levelWood:
        case AchievementType::levelOre:
        case AchievementType::levelWeapon:
        case AchievementType::levelShield:
        case AchievementType::levelTool:
            // With 5 held, a report of 3 keeps 5 and a report of 7 gives 7.
            return std::max(current, num);
        case AchievementType::technologyCount:
            return TechnologyModule::Instance().GetCompletedTechCount();
        case AchievementType::warTechnologyCount:
            return WarTechnologyModule::Instance().GetCompletedTechCount();
        case AchievementType::pigCount:
            return RoleModule::Instance().GetRoleCount();
        case AchievementType::coinCostCount:
        case AchievementType::tradeCount: {
            if (num < 0) {
                engine::Log::Error("UpdateData: refused the negative amount " + std::to_string(num) +
                                   " for the achievement counter " + std::to_string(static_cast<int>(type)) +
                                   ", which only adds up");
                return current;
            }
            // Added in 64 bits because an int sum could overflow, then capped: 2147483000 plus
            // 1000 gives 2147483647.
            const std::int64_t sum = static_cast<std::int64_t>(current) + num;
            return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
        }
        case AchievementType::exploreProgress:
            // In area 3 the progress is 2; with no level held the area is 0 and the progress -1.
            return AdventureModule::Instance().GetAreaNow() - 1;
    }
    return current;  // not reached: UpdateData lets only members through
}

void AchievementDataModule::UpdateData(AchievementType type, int num) {
    const int value = static_cast<int>(type);
    // tradeCount serves as the last member, so a kind added after it has to move this bound or its
    // reports are refused.
    if (value < 0 || value > static_cast<int>(AchievementType::tradeCount)) {
        engine::Log::Error("UpdateData: " + std::to_string(value) +
                           " is no achievement counter; nothing counted");
        return;
    }
    // The entry must exist before At reads it. A refused negative amount still creates it at 0,
    // and the check and the save still run.
    if (!dic.Contains(type)) dic.Add(type, 0);
    dic.Set(type, NewValue(type, dic.At(type), num));
    AchievementModule::Instance().CheckAchievement();
    SaveMessage();
}

int AchievementDataModule::GetDataCount(AchievementType type) const {
    const std::int32_t* count = dic.Find(type);
    return count ? *count : 0;
}

}  // namespace KoroGame
