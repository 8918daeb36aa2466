#include "tables/LanguageData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(LanguageData)
