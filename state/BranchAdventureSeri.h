#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"

// The progress of one branch adventure (a BranchAdventureData id): 0 while it is open, 1 once it
// is completed. The branch adventure module makes it with state 0 when the adventure opens.
struct BranchAdventureSeri {
    static constexpr std::int32_t kOpen = 0;
    static constexpr std::int32_t kCompleted = 1;

    std::int32_t branchAdventureID = 0;
    std::int32_t state = kOpen;

    BranchAdventureSeri() = default;
    BranchAdventureSeri(std::int32_t branchAdventureID, std::int32_t state)
        : branchAdventureID(branchAdventureID), state(state) {}

    bool operator==(const BranchAdventureSeri&) const = default;
};
NRBF_RECORD(BranchAdventureSeri, "BranchAdventureSeri", NRBF_FIELD(branchAdventureID), NRBF_FIELD(state));
