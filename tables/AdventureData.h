#pragma once
#include "tables/TableSchema.h"

// One level of the main adventure (ids 1, 2, 3 ... without gaps).

#define SNOUT_ADVENTUREDATA_COLUMNS(X)                                                                    \
    X(int, AdventureID)           /* key: the level number */                                             \
    X(Xint, AreaID)               /* the area, 1 upward */                                                \
    X(std::string, AdventureName) /* not read */                                                          \
    X(StringArray, AdventureType) /* steps: explore, fight, boss, special; end at the first empty text */ \
    X(Xint, FightID)              /* FightData row of the fight and boss steps */                         \
    X(Xint, SpecialEventID)       /* SpecialEventData row of the special step */                          \
    X(std::string, ExplorePigAnimType) /* animator trigger of the exploring pigs */                       \
    X(Xint, AbilityRequirement)        /* not read */                                                     \
    X(Xint, ExploreTime)               /* seconds of an explore step */                                   \
    X(Xint, Item1Count)                /* coins of an exploration */                                      \
    X(Xint, Item2Count)                /* wood of an exploration */                                       \
    X(Xint, Item3Count)                /* stone of an exploration */                                      \
    X(Xint, Level_GetItems)            /* highest level of the extra items */                             \
    X(Xint, Count_GetItems)            /* most extra items */

class AdventureData {
    SNOUT_TABLE(AdventureData, int, SNOUT_ADVENTUREDATA_COLUMNS)
};
