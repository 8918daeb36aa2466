#include "tables/FertilizerMonsterData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(FertilizerMonsterData)
