#include "tables/ResourcesGiftData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(ResourcesGiftData)
