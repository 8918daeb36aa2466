#include "tables/StorePageData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(StorePageData)
