#pragma once
#include "tables/TableSchema.h"

// One achievement (ids 18000 to 18999).

#define SNOUT_ACHIEVEMENTDATA_COLUMNS(X)                                                           \
    X(int, AchievementID)             /* key */                                                    \
    X(std::string, AchievementType)   /* the AchievementType member name of the watched counter */ \
    X(std::string, AchievementName)   /* text key of the name */                                   \
    X(std::string, AchievementDetail) /* text key of the description; {0} = TargetValue */         \
    X(Xint, TargetValue)              /* counter value from which it is reached */                 \
    X(Xint, RewardID)                 /* item id of the reward */                                  \
    X(Xint, RewardCount)              /* count of the reward */

class AchievementData {
    SNOUT_TABLE(AchievementData, int, SNOUT_ACHIEVEMENTDATA_COLUMNS)
};
