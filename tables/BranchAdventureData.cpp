/*
 * Expands the table macros for branch adventures, keyed by BranchAdventureID.
 */
#include "tables/BranchAdventureData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(BranchAdventureData)
SNOUT_TABLE_SOURCE(BranchAdventureData)
