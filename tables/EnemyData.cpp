/*
 * Expands the table macros for EnemyData, whose columns its header lists.
 */
#include "tables/EnemyData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(EnemyData)
SNOUT_TABLE_SOURCE(EnemyData)
