/*
 * Expands the table macros for the achievement rows, keyed by AchievementID.
 */
#include "tables/AchievementData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(AchievementData)
SNOUT_TABLE_SOURCE(AchievementData)
