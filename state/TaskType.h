#pragma once
#include <cstdint>

// How a task's progress is measured, numbered as declared; TaskData names it by the member name.
// The counting kinds read the DataModule counter of the same name: today's for a daily task,
// the lifetime one for any other (putDecorationCount always the lifetime one).
enum class TaskType : std::int32_t {
    unlockAndUpgradeSlot = 0,    // a slot's level, or with target 0 the number of the scene's plots
    fightProgress = 1,           // the current adventure level minus 1
    pigCount = 2,                // pigs owned
    fertilizerMonsterCount = 3,  // fertilizer monsters owned
    learnCount = 4,
    forgeCount = 5,
    cookCount = 6,
    marketSellCount = 7,
    technologyCount = 8,     // life technologies done
    warTechnologyCount = 9,  // war technologies done
    plantCount = 10,
    fishFarmingCount = 11,
    miningCount = 12,
    lumberingCount = 13,
    fightCount = 14,
    collectItem = 15,    // the task's own count, raised by ADDITEMCOLLECT of its target item
    collectWeapon = 16,  // the task's own count, raised by weapon gains (TaskModule::AddCollect)
    collectFood = 17,    // the task's own count, raised by food gains (TaskModule::AddCollect)
    putDecorationCount = 18,
};
