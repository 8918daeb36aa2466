#pragma once
#include "tables/TableSchema.h"

// One branch adventure (ids 17000 to 17999); the rows of a type are its adventures in order.

#define SNOUT_BRANCHADVENTUREDATA_COLUMNS(X)                                                      \
    X(int, BranchAdventureID) /* key */                                                           \
    X(std::string, Name)      /* text key of the name */                                          \
    X(Xint, BranchTypeID)     /* the type */                                                      \
    X(Xint, Precondition)     /* pig id whose arrival opens the type */                           \
    X(std::string, EventAnim) /* template path of the event animation */                          \
    X(std::string, fightBG)   /* template path of the fight background (first row of the type) */ \
    X(XintArray, EnemyID)     /* enemies of the fight, up to the first 0 */                       \
    X(XintArray, RewardID)    /* reward item ids; ends at the first 0 */                          \
    X(XintArray, RewardCount) /* count of each reward */                                          \
    X(std::string, Plot)      /* text key of the story text */

class BranchAdventureData {
    SNOUT_TABLE(BranchAdventureData, int, SNOUT_BRANCHADVENTUREDATA_COLUMNS)
};
