#pragma once
#include "tables/TableSchema.h"

// One home building (ids 22000 to 22999, also its slot id and construction timer key).

#define SNOUT_BUILDINGDATA_BUILDINGENUM(X) \
    X(None, 0)                             \
    X(house, 1)                            \
    X(pub, 2)                              \
    X(market, 3)                           \
    X(smithy, 4)                           \
    X(school, 5)                           \
    X(technology, 6)                       \
    X(warTechnology, 7)                    \
    X(restaurant, 8)                       \
    X(visitorCenter, 9)                    \
    X(fryTechnology, 10)                   \
    X(seedTechnology, 11)                  \
    X(tradeScene, 12)                      \
    X(statuary, 13)                        \
    X(king, 14)                            \
    X(fertilizer, 15)                      \
    X(fodder, 16)                          \
    X(fightHouse, 17)

#define SNOUT_BUILDINGDATA_BUILDENUM(X) \
    X(None, 0)                          \
    X(Home, 1)

#define SNOUT_BUILDINGDATA_COLUMNS(X)                                                   \
    X(int, BuildingID)             /* key */                                            \
    X(BuildingEnum, BuildingType)  /* the kind */                                       \
    X(BuildEnum, BuildType)        /* Home: offered in the home build list */           \
    X(std::string, BuildingName)   /* text key of the name */                           \
    X(Xint, MaxLevel)              /* highest level, at most 5 */                       \
    X(Xint, BuildingLevel)         /* home level from which it can be built */          \
    X(XintArray, ResourceCount)    /* base cost: entry i is the amount of item i + 1 */ \
    X(XintArray, ResourceAdd)      /* cost added per level */                           \
    X(Xint, BuildTimeNeed)         /* construction seconds */                           \
    X(std::string, BasePrefab)     /* template path of the map object */                \
    X(StringArray, BuildingPrefab) /* template paths of the level models */             \
    X(std::string, Message)        /* text key of the description */                    \
    X(std::string, Instructions)   /* text key of the help text */                      \
    X(std::string, LevelText)      /* prefix of the per-level text keys */              \
    X(std::string, Picture)        /* sprite path of the build-list icon */

class BuildingData {
  public:
    SNOUT_TABLE_ENUM(BuildingData, BuildingEnum, SNOUT_BUILDINGDATA_BUILDINGENUM)
    SNOUT_TABLE_ENUM(BuildingData, BuildEnum, SNOUT_BUILDINGDATA_BUILDENUM)
    SNOUT_TABLE(BuildingData, int, SNOUT_BUILDINGDATA_COLUMNS)
};
