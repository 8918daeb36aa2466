#include "tables/SlotData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(SlotData)
