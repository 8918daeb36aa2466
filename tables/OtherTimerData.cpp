/*
 * Expands the table macros for OtherTimerData, keyed by the int SlotID.
 */
#include "tables/OtherTimerData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(OtherTimerData)
SNOUT_TABLE_SOURCE(OtherTimerData)
