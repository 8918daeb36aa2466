#pragma once
#include <cstdint>

#include "tables/GameEnum.h"

// How a task's progress is measured, numbered as declared; TaskData names it by the member name.
// The counting kinds read the DataModule counter of the same name: today's for a daily task,
// the lifetime one for any other (putDecorationCount always the lifetime one).
#define SNOUT_TASK_TYPE_MEMBERS(X)                                                                      \
    X(unlockAndUpgradeSlot, 0)   /* a slot's level, or with target 0 the number of the scene's plots */ \
    X(fightProgress, 1)          /* the current adventure level minus 1 */                              \
    X(pigCount, 2)               /* pigs owned */                                                       \
    X(fertilizerMonsterCount, 3) /* fertilizer monsters owned */                                        \
    X(learnCount, 4)                                                                                    \
    X(forgeCount, 5)                                                                                    \
    X(cookCount, 6)                                                                                     \
    X(marketSellCount, 7)                                                                               \
    X(technologyCount, 8)    /* life technologies done */                                               \
    X(warTechnologyCount, 9) /* war technologies done */                                                \
    X(plantCount, 10)                                                                                   \
    X(fishFarmingCount, 11)                                                                             \
    X(miningCount, 12)                                                                                  \
    X(lumberingCount, 13)                                                                               \
    X(fightCount, 14)                                                                                   \
    X(collectItem, 15)   /* the task's own count, raised by ADDITEMCOLLECT of its target item */        \
    X(collectWeapon, 16) /* the task's own count, raised by weapon gains (TaskModule::AddCollect) */    \
    X(collectFood, 17)   /* the task's own count, raised by food gains (TaskModule::AddCollect) */      \
    X(putDecorationCount, 18)
SNOUT_GAME_ENUM(TaskType, SNOUT_TASK_TYPE_MEMBERS)
