#include "tables/TipsData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(TipsData)
