#include "tables/ModifyExcelData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(ModifyExcelData)
