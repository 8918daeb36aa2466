#include "tables/PigVisitorData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(PigVisitorData)
