#include "tables/FightData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(FightData)
