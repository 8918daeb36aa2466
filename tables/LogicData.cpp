#include "tables/LogicData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(LogicData)
