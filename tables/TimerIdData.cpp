#include "tables/TimerIdData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(TimerIdData)
