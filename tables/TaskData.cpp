#include "tables/TaskData.h"

#include "tables/TableReader.h"

SNOUT_TABLE_DEFINE(TaskData)
