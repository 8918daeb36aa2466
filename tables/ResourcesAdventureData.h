#pragma once
#include "tables/TableSchema.h"

// One level of a resource island; the rows of an island are its levels in order.

#define SNOUT_RESOURCESADVENTUREDATA_COLUMNS(X)                                             \
    X(int, AdventureID)             /* key */                                               \
    X(std::string, Name)            /* text key of the island title (first row) */          \
    X(Xint, ResourcesAdventureID)   /* the island */                                        \
    X(Xint, BaseRewardID)           /* item id of the fixed reward */                       \
    X(std::string, AdventureMap)    /* template path of the island map (first row) */       \
    X(std::string, Icon)            /* sprite path of the island icon (first row) */        \
    X(std::string, fightBG)         /* template path of the fight background (first row) */ \
    X(Xint, BaseRewardCount)        /* count of the fixed reward */                         \
    X(std::string, OtherRewardType) /* wood, ore, seedAndFry or weapon */                   \
    X(XintArray, OtherRewardLevel)  /* level of each extra line; 0 skips it */              \
    X(XintArray, OtherRewardCount)  /* items of each extra line */                          \
    X(XintArray, Rate)              /* chance in percent of each extra line */              \
    X(XintArray, EnemyID)           /* enemies of the fight, up to the first 0 */

class ResourcesAdventureData {
    SNOUT_TABLE(ResourcesAdventureData, int, SNOUT_RESOURCESADVENTUREDATA_COLUMNS)
};
