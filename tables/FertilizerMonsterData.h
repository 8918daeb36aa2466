#pragma once
#include "tables/TableSchema.h"

// One fertilizer monster (ids 6000 to 6999); name and description are shown as stored.

#define SNOUT_FERTILIZERMONSTERDATA_COLUMNS(X)                  \
    X(int, MonsterID)             /* key */                     \
    X(std::string, Name)          /* the name */                \
    X(Xint, Level)                /* 1 to 5 */                  \
    X(std::string, Picture)       /* sprite path of the icon */ \
    X(std::string, Animator)      /* not read */                \
    X(std::string, Animaton_Idle) /* not read */                \
    X(std::string, Animaton_Run)  /* not read */                \
    X(std::string, Animaton_Play) /* not read */                \
    X(Xint, Time)                 /* not read */                \
    X(Xint, Value)                /* not read */                \
    X(std::string, Message)       /* the description */

class FertilizerMonsterData {
    SNOUT_TABLE(FertilizerMonsterData, int, SNOUT_FERTILIZERMONSTERDATA_COLUMNS)
};
