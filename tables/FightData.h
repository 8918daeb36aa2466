#pragma once
#include "tables/TableSchema.h"

// The enemy setup of one level's fights.

#define SNOUT_FIGHTDATA_COLUMNS(X)                                                 \
    X(int, FightID)         /* key */                                              \
    X(Xint, EnemyLevel)     /* enemies are the EnemyData rows of this BaseLevel */ \
    X(Xint, BaseEnemyCount) /* enemies of the first fight step */

class FightData {
    SNOUT_TABLE(FightData, int, SNOUT_FIGHTDATA_COLUMNS)
};
