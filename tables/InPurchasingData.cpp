/*
 * Expands the definition and source macros for InPurchasingData, keyed by ID.
 */
#include "tables/InPurchasingData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(InPurchasingData)
SNOUT_TABLE_SOURCE(InPurchasingData)
