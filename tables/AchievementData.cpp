#include "tables/AchievementData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(AchievementData)
