#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"

// An amount of one item: the unit of costs handed to PayModule and of the goods of gift bags,
// store offers, trades and forging. Never saved by itself.
struct ItemSeri {
    std::int32_t itemID = 0;
    std::int32_t count = 0;

    ItemSeri() = default;
    ItemSeri(std::int32_t itemID, std::int32_t count) : itemID(itemID), count(count) {}

    bool operator==(const ItemSeri&) const = default;
};
NRBF_RECORD(ItemSeri, "ItemSeri", NRBF_FIELD(itemID), NRBF_FIELD(count));
