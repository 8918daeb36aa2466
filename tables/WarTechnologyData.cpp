#include "tables/WarTechnologyData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(WarTechnologyData)
