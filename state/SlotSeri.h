#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"
#include "state/SlotType.h"

// The saved record of one unlocked slot (a SlotData id): its level, which is also the level of
// the building on it, and a second id its owner attaches (the fertilizer applied to a farm
// plot, the fodder given to a fish pond; 0 for none).
struct SlotSeri {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::int32_t otherID = 0;
    SlotType slotType = SlotType::planting;

    SlotSeri() = default;
    SlotSeri(std::int32_t id, std::int32_t level, SlotType slotType)
        : id(id), level(level), slotType(slotType) {}

    bool operator==(const SlotSeri&) const = default;
};
NRBF_RECORD(SlotSeri, "SlotSeri", NRBF_FIELD(id), NRBF_FIELD(level), NRBF_FIELD(otherID),
            NRBF_FIELD(slotType));
