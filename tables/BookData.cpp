#include "tables/BookData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(BookData)
