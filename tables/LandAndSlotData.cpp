#include "tables/LandAndSlotData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(LandAndSlotData)
