/*
 * Expands the table macros for LandAndSlotData, which links plots and worker places.
 */
#include "tables/LandAndSlotData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(LandAndSlotData)
SNOUT_TABLE_SOURCE(LandAndSlotData)
