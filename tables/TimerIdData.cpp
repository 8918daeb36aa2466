/*
 * Expands the table macros for TimerIdData, keyed by TimerEnum, not by Id.
 */
#include "tables/TimerIdData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(TimerIdData)
SNOUT_TABLE_SOURCE(TimerIdData)
