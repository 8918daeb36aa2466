#include "tables/PPData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(PPData)
