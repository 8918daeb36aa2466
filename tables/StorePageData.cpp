/*
 * Expands the table macros for StorePageData, keyed by the int pageIndex.
 */
#include "tables/StorePageData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(StorePageData)
SNOUT_TABLE_SOURCE(StorePageData)
