#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"
#include "tables/ItemType.h"

// One line of a reward: an item id with its count, and the id's kind and level as they were
// when the line was made (the reward window colours the line by the level). Lists of these are
// made by lands, fights, explorations, tasks, king letters and gift bags, granted together and
// shown by the reward window; they are never saved.
struct RewardSeri {
    std::int32_t itemID = 0;
    std::int32_t itemLevel = 0;
    ItemType itemType = ItemType::normal;
    std::int32_t count = 0;

    RewardSeri() = default;
    // Fills the kind and level from the id (MyTool::GetItemType and GetItemLevel).
    RewardSeri(std::int32_t itemID, std::int32_t count);

    bool operator==(const RewardSeri&) const = default;
};
NRBF_RECORD(RewardSeri, "RewardSeri", NRBF_FIELD(itemID), NRBF_FIELD(itemLevel), NRBF_FIELD(itemType),
            NRBF_FIELD(count));
