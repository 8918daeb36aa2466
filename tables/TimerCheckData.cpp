/*
 * Expands the table macros for TimerCheckData, keyed by its nested TimerCheckEnum.
 */
#include "tables/TimerCheckData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(TimerCheckData)
SNOUT_TABLE_SOURCE(TimerCheckData)
