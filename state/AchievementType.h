#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"

// The counter an achievement watches, numbered as declared; AchievementData names it by the
// member name, and the counters are saved keyed by the enum AchievementType. How each counter
// follows its reports is AchievementDataModule's.
enum class AchievementType : std::int32_t {
    farmLandCount = 0,         // farm plots owned (re-read)
    fishFarmingLandCount = 1,  // fish ponds owned (re-read)
    lumberingLandCount = 2,    // lumbering plots owned (re-read)
    miningLandCount = 3,       // mining plots owned (re-read)
    levelCrop = 4,             // highest level reported
    levelFish = 5,
    levelWood = 6,
    levelOre = 7,
    levelWeapon = 8,
    levelShield = 9,
    levelTool = 10,
    technologyCount = 11,     // life technologies done (re-read)
    warTechnologyCount = 12,  // war technologies done (re-read)
    pigCount = 13,            // pigs owned (re-read)
    coinCostCount = 14,       // sum of what is reported
    exploreProgress = 15,     // the current adventure area minus 1 (re-read)
    tradeCount = 16,          // sum of what is reported
};
NRBF_ENUM(AchievementType, "AchievementType");
