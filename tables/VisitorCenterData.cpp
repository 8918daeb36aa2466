#include "tables/VisitorCenterData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(VisitorCenterData)
