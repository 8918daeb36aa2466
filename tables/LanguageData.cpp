/*
 * Expands the table macros for LanguageData, keyed by text, not number.
 */
#include "tables/LanguageData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(LanguageData)
SNOUT_TABLE_SOURCE(LanguageData)
