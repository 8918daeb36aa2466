#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"

// The activities DataModule counts, numbered as declared; saved as the enum DataType. Each
// counter grows by one per occurrence unless noted.
enum class DataType : std::int32_t {
    plantCount = 0,           // a farm plot is planted
    fishFarmingCount = 1,     // a fish pond is stocked
    lumberingCount = 2,       // a lumbering point starts work
    miningCount = 3,          // a mining point starts work
    tradeCount = 4,           // a trade voyage's goods are collected
    fightCount = 5,           // a fight is won
    cookCount = 6,            // the restaurant starts cooking: by the number of dishes
    forgeCount = 7,           // the smithy starts a forging
    learnCount = 8,           // a class starts at the school
    marketSellCount = 9,      // goods are sold in the cargo trade: by the number sold
    putDecorationCount = 10,  // a decoration is placed from the bag
};
NRBF_ENUM(DataType, "DataType");
