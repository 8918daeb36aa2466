#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"

// What kind of slot a SlotSeri is, numbered as declared; saved as the enum SlotType.
enum class SlotType : std::int32_t {
    planting = 0,
    fishFarming = 1,
    fishing = 2,
    mining = 3,
    lumbering = 4,
    building = 5,
    zoo = 6,
    trading = 7,
    fishBridge = 8,
    fryTech = 9,
    fishRole = 10,
    farmRole = 11,
    fertilizerMonsterFence = 12,
    coverFarm = 13,
    coverZoo = 14,
    pub = 15,
    kitchen = 16,
    classRoom = 17,
    seedTech = 18,
    fodderFactory = 19,
    fertilizerFactory = 20,
};
NRBF_ENUM(SlotType, "SlotType");
