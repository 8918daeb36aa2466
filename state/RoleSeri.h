#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/nrbf/Record.h"

// A pig's activity, numbered as declared; saved as the enum RoleState.
enum class RoleState : std::int32_t {
    idle = 0,
    planting = 1,
    fishFarming = 2,
    fishing = 3,
    trading = 4,
    mining = 5,
    lumbering = 6,
    technology = 7,
    forging = 8,
    feeding = 9,
    cooking = 10,
    warTechnology = 11,
    bookMaking = 12,
    fighting = 13,
    giftGiving = 14,
};
NRBF_ENUM(RoleState, "RoleState");

namespace KoroGame {

// The saved record of one pig: what changes in play. Every number is a 32-bit integer; ids of
// 0 mean an empty equipment slot or no work place.
//
// The pig's identity is its RoleData id. One record can be held by several modules at once
// (RoleModule, the store of departed pigs, the pub): they hold it through one
// std::shared_ptr<RoleSeri>, so a change made through one holder is seen by all.
struct RoleSeri {
    std::int32_t roleID = 0;
    std::int32_t pp = 0;
    std::int32_t pp_Max = 0;
    std::int32_t power = 0;
    std::int32_t intelligence = 0;
    std::int32_t diligent = 0;
    std::int32_t luck = 0;
    std::int32_t power_Extra = 0;
    std::int32_t intelligence_Extra = 0;
    std::int32_t diligent_Extra = 0;
    std::int32_t luck_Extra = 0;
    std::int32_t goodwill = 0;
    std::int32_t power_Max = 0;
    std::int32_t intelligence_Max = 0;
    std::int32_t diligent_Max = 0;
    std::int32_t luck_Max = 0;
    std::int32_t weaponID = 0;
    std::int32_t shieldID = 0;
    std::int32_t ringID = 0;
    std::int32_t woringPlaceID = 0;
    RoleState state = RoleState::idle;

    RoleSeri() = default;
    // A new pig of the RoleData row: the row's base attributes plus the random spread
    // (GetPropFloatList: power, intelligence, diligence, luck in that order), stamina and its
    // maximum from PP, the four caps copied from the row; everything else 0, state idle. An id
    // without a row (the table logs it) gives a record of that id with all numbers 0.
    explicit RoleSeri(std::int32_t roleID);
    // The same with the four attributes given (the numbers a pig once showed in the pub).
    RoleSeri(std::int32_t roleID, std::int32_t power, std::int32_t intelligence, std::int32_t diligent,
             std::int32_t luck);

    // Four attribute offsets between -5 and 5 that add up to 0. Three draws of a uniform
    // integer from -5 to 5 (the engine's generator); a draw that would bring the running sum
    // to 6 or more away from 0 is taken negated; the fourth offset is the negated sum of the
    // three.
    static std::vector<std::int32_t> GetPropFloatList();
    // The same rule over draws from `draw`, which yields integers from -5 to 5.
    static std::vector<std::int32_t> GetPropFloatList(const std::function<std::int32_t()>& draw);
    // The sum of the list.
    static std::int32_t ListAdd(const std::vector<std::int32_t>& list);

    bool operator==(const RoleSeri&) const = default;
};

NRBF_RECORD(RoleSeri, "KoroGame.RoleSeri", NRBF_FIELD(roleID), NRBF_FIELD(pp), NRBF_FIELD(pp_Max),
            NRBF_FIELD(power), NRBF_FIELD(intelligence), NRBF_FIELD(diligent), NRBF_FIELD(luck),
            NRBF_FIELD(power_Extra), NRBF_FIELD(intelligence_Extra), NRBF_FIELD(diligent_Extra),
            NRBF_FIELD(luck_Extra), NRBF_FIELD(goodwill), NRBF_FIELD(power_Max), NRBF_FIELD(intelligence_Max),
            NRBF_FIELD(diligent_Max), NRBF_FIELD(luck_Max), NRBF_FIELD(weaponID), NRBF_FIELD(shieldID),
            NRBF_FIELD(ringID), NRBF_FIELD(woringPlaceID), NRBF_FIELD(state));

}  // namespace KoroGame
