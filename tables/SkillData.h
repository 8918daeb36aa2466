#pragma once
#include "tables/TableSchema.h"

// One skill of the fight or of a tool (ids 11000 to 11999).

#define SNOUT_SKILLDATA_COLUMNS(X)                                                      \
    X(int, SkillID)              /* key */                                              \
    X(std::string, Name)         /* text key of the name */                             \
    X(std::string, Icon)         /* not read */                                         \
    X(Xint, TargetAdditionID)    /* for a tool: the work bonus row it raises */         \
    X(XintArray, value)          /* effect size by level: level L uses element L - 1 */ \
    X(std::string, Introduction) /* text key of the description; {0} = the level's value */

class SkillData {
    SNOUT_TABLE(SkillData, int, SNOUT_SKILLDATA_COLUMNS)
};
