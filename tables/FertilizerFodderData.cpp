#include "tables/FertilizerFodderData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(FertilizerFodderData)
