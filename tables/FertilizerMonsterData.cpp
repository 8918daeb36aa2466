/*
 * Turns the FertilizerMonsterData declaration into table code through two macros.
 */
#include "tables/FertilizerMonsterData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(FertilizerMonsterData)
SNOUT_TABLE_SOURCE(FertilizerMonsterData)
