#include "tables/FishBabyData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(FishBabyData)
