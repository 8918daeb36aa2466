#include "tables/ResourcesAdventureData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(ResourcesAdventureData)
