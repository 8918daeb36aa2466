/*
 * Builds a pig's record from its RoleData row. The constructor taking only an id first delegates
 * to the five-argument one, which fills stamina and caps, then overwrites the zero attributes with
 * base values plus random offsets. Because the offsets cancel out, the four attributes together
 * equal the row's total, whatever the draws.
 */
#include "state/RoleSeri.h"

#include <cstdlib>

#include "engine/Random.h"
#include "tables/RoleData.h"

namespace KoroGame {

namespace {

// The spread's draws: -5 to 5, the upper bound of the range excluded.
constexpr std::int32_t kSpreadMin = -5;
constexpr std::int32_t kSpreadMaxExcluded = 6;
// A running sum this far from 0 makes the draw count negated.
constexpr std::int32_t kSpreadLimit = 6;

}  // namespace

RoleSeri::RoleSeri(std::int32_t roleID) : RoleSeri(roleID, 0, 0, 0, 0) {
    auto row = RoleData::GetData(roleID);
    if (!row) return;
    const std::vector<std::int32_t> spread = GetPropFloatList();
    power = row->Power.Value() + spread[0];
    intelligence = row->Intelligence.Value() + spread[1];
    diligent = row->Diligent.Value() + spread[2];
    luck = row->Luck.Value() + spread[3];
}

RoleSeri::RoleSeri(std::int32_t roleID, std::int32_t power, std::int32_t intelligence, std::int32_t diligent,
                   std::int32_t luck)
    : roleID(roleID), power(power), intelligence(intelligence), diligent(diligent), luck(luck) {
    auto row = RoleData::GetData(roleID);
    if (!row) return;
    pp = row->PP.Value();
    pp_Max = row->PP.Value();
    power_Max = row->Power_Max.Value();
    intelligence_Max = row->Intelligence_Max.Value();
    diligent_Max = row->Diligent_Max.Value();
    luck_Max = row->Luck_Max.Value();
}

std::vector<std::int32_t> RoleSeri::GetPropFloatList() {
    return GetPropFloatList([] { return engine::Random::Range(kSpreadMin, kSpreadMaxExcluded); });
}

std::vector<std::int32_t> RoleSeri::GetPropFloatList(const std::function<std::int32_t()>& draw) {
    std::vector<std::int32_t> list;
    for (int i = 0; i < 3; ++i) {
        const std::int32_t a = draw();
        const std::int32_t sum = ListAdd(list);
        // With the sum and the draw both within -5 to 5, reaching 6 needs equal signs, so negating
        // the draw brings the sum back within 5. Draws 4, 3, -2 give 4, then -3 (4 + 3 is 7), then
        // -2; the sum is -1 and the last offset 1.
        list.push_back(std::abs(sum + a) >= kSpreadLimit ? -a : a);
    }
    list.push_back(-ListAdd(list));
    return list;
}

std::int32_t RoleSeri::ListAdd(const std::vector<std::int32_t>& list) {
    std::int32_t sum = 0;
    for (std::int32_t n : list)
        sum += n;
    return sum;
}

}  // namespace KoroGame
