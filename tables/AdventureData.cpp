#include "tables/AdventureData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(AdventureData)
