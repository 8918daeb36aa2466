/*
 * Expands the table macros for SlotData, keyed by the int SlotID.
 */
#include "tables/SlotData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(SlotData)
SNOUT_TABLE_SOURCE(SlotData)
