/*
 * Builds a reward line, taking the id's level and kind from MyTool.
 */
#include "state/RewardSeri.h"

#include "state/MyTool.h"

RewardSeri::RewardSeri(std::int32_t itemID, std::int32_t count)
    : itemID(itemID),
      itemLevel(MyTool::GetItemLevel(itemID)),
      itemType(MyTool::GetItemType(itemID)),
      count(count) {}
