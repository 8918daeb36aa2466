#include "tables/BranchAdventureData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(BranchAdventureData)
