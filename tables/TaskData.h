#pragma once
#include "tables/TableSchema.h"

// One task (ids 10000 to 10999); a chain has consecutive ids.

#define SNOUT_TASKDATA_COLUMNS(X)                                                 \
    X(int, TaskID)             /* key */                                          \
    X(std::string, TaskDetail) /* text key of the task text; {0} = TargetValue */ \
    X(std::string, TaskScene)  /* the TaskScene member name of the chain */       \
    X(std::string, TaskType)   /* the TaskType member name of the progress */     \
    X(Xint, TaskTarget)        /* slot id or item id, by type */                  \
    X(Xint, TargetValue)       /* progress at which it is complete */             \
    X(XintArray, RewardID)     /* reward item ids; ends at the first 0 */         \
    X(XintArray, RewardCount)  /* count of each reward */

class TaskData {
    SNOUT_TABLE(TaskData, int, SNOUT_TASKDATA_COLUMNS)
};
