#include "tables/DecorationData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(DecorationData)
