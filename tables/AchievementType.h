#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"
#include "tables/GameEnum.h"

// The counter an achievement watches, numbered as declared; AchievementData names it by the
// member name, and the counters are saved keyed by the enum AchievementType. How each counter
// follows its reports is AchievementDataModule's.
#define SNOUT_ACHIEVEMENT_TYPE_MEMBERS(X)                                        \
    X(farmLandCount, 0)        /* farm plots owned (re-read) */                  \
    X(fishFarmingLandCount, 1) /* fish ponds owned (re-read) */                  \
    X(lumberingLandCount, 2)   /* lumbering plots owned (re-read) */             \
    X(miningLandCount, 3)      /* mining plots owned (re-read) */                \
    X(levelCrop, 4)            /* highest level reported */                      \
    X(levelFish, 5)                                                              \
    X(levelWood, 6)                                                              \
    X(levelOre, 7)                                                               \
    X(levelWeapon, 8)                                                            \
    X(levelShield, 9)                                                            \
    X(levelTool, 10)                                                             \
    X(technologyCount, 11)    /* life technologies done (re-read) */             \
    X(warTechnologyCount, 12) /* war technologies done (re-read) */              \
    X(pigCount, 13)           /* pigs owned (re-read) */                         \
    X(coinCostCount, 14)      /* sum of what is reported */                      \
    X(exploreProgress, 15)    /* the current adventure area minus 1 (re-read) */ \
    X(tradeCount, 16)         /* sum of what is reported */
SNOUT_GAME_ENUM(AchievementType, SNOUT_ACHIEVEMENT_TYPE_MEMBERS)
NRBF_ENUM(AchievementType, "AchievementType");
