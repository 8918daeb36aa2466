#pragma once
#include "tables/TableSchema.h"

// One change of one cell of one row of another table; the override layer reads it.

#define SNOUT_MODIFYEXCELDATA_COLUMNS(X)                                \
    X(int, ID)            /* key */                                     \
    X(std::string, Data)  /* record class name of the changed table */  \
    X(Xint, Key)          /* id of the changed row */                   \
    X(std::string, Name)  /* name of the changed column */              \
    X(Xint, ArrayIndex)   /* element index when the column is a list */ \
    X(std::string, Value) /* the new value as text */

class ModifyExcelData {
    SNOUT_TABLE(ModifyExcelData, int, SNOUT_MODIFYEXCELDATA_COLUMNS)
};
