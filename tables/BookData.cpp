/*
 * Expands the table macros for the book rows, keyed by BookID.
 */
#include "tables/BookData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(BookData)
SNOUT_TABLE_SOURCE(BookData)
