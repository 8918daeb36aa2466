#include "tables/OtherTimerData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(OtherTimerData)
