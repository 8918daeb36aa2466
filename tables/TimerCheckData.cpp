#include "tables/TimerCheckData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(TimerCheckData)
