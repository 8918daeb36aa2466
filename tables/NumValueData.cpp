#include "tables/NumValueData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(NumValueData)
