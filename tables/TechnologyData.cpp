#include "tables/TechnologyData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(TechnologyData)
