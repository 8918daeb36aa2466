#include "tables/StyleData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(StyleData)
