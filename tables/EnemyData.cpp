#include "tables/EnemyData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(EnemyData)
