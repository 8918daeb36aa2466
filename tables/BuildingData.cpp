#include "tables/BuildingData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(BuildingData)
