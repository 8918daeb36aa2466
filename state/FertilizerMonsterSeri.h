#pragma once
#include <cstdint>

#include "engine/nrbf/Record.h"

namespace KoroGame {

// The saved record of one caught fertilizer monster. It is made with the monster's id only;
// the fertilizer monster module sets `isInFarm` when it puts the monster into the farm's fence
// (1) or frees it again (0).
struct FertilizerMonsterSeri {
    std::int32_t monsterID = 0;
    std::int32_t isInFarm = 0;

    FertilizerMonsterSeri() = default;
    explicit FertilizerMonsterSeri(std::int32_t monsterID) : monsterID(monsterID) {}

    bool operator==(const FertilizerMonsterSeri&) const = default;
};

NRBF_RECORD(FertilizerMonsterSeri, "KoroGame.FertilizerMonsterSeri", NRBF_FIELD(monsterID),
            NRBF_FIELD(isInFarm));

}  // namespace KoroGame
