#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"

// One ore rock laid out on a mining land: which spot of the land's row of rock spots it
// occupies and which of the land's rock pictures it shows. A land's list holds the rocks of its
// left row first, then those of its right row.
struct MiningLayout {
    std::int32_t posIndex = 0;
    std::int32_t picIndex = 0;

    MiningLayout() = default;
    MiningLayout(std::int32_t posIndex, std::int32_t picIndex) : posIndex(posIndex), picIndex(picIndex) {}

    bool operator==(const MiningLayout&) const = default;
};
NRBF_RECORD(MiningLayout, "MiningLayout", NRBF_FIELD(posIndex), NRBF_FIELD(picIndex));
