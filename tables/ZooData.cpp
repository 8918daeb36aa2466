/*
 * Expands the table macros for ZooData, with rows keyed by SlotID.
 */
#include "tables/ZooData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(ZooData)
SNOUT_TABLE_SOURCE(ZooData)
