#include "tables/InPurchasingData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(InPurchasingData)
