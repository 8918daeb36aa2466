/*
 * Expands the table macros for TaskData; the column list stays in the header.
 */
#include "tables/TaskData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(TaskData)
SNOUT_TABLE_SOURCE(TaskData)
