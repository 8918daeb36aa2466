/*
 * Expands the table macros for SkillData, keyed by the int SkillID.
 */
#include "tables/SkillData.h"

#include "tables/TableReader.h"
#include "tables/TableSource.h"

SNOUT_TABLE_DEFINE(SkillData)
SNOUT_TABLE_SOURCE(SkillData)
