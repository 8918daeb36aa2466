#include "tables/KingData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(KingData)
