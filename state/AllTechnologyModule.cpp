/*
 * Sums research contributions per effect id and turns the sums into the plain fields that other
 * code reads. AddTechnology changes the dictionary, SaveMessage writes it and then recomputes the
 * fields, and LoadMessage recomputes after reading, so dictionary and fields agree after either
 * call. A change to the dictionary that skips both leaves the fields stale.
 */
#include "state/AllTechnologyModule.h"

#include <cmath>
#include <limits>

#include "state/TaskModule.h"

namespace KoroGame {

namespace {

// A float count truncated toward zero; a sum beyond the int range stops at its end and NaN
// counts as 0, where a plain conversion would be undefined.
int TruncateCount(float v) {
    if (std::isnan(v)) return 0;
    // 2147483648.0f is 2^31, which a float holds exactly while INT_MAX is not representable, so >=
    // catches every value too large for the cast.
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

}  // namespace

void AllTechnologyModule::LoadMessage() {
    LoadStructValue(save, dic);
    UpdateTechnologyValue();
}

void AllTechnologyModule::SaveMessage() {
    SaveStructValue(save, dic);
    UpdateTechnologyValue();
}

void AllTechnologyModule::AddTechnology(int technologyID, float value) {
    if (TechnologySeri* effect = dic.Find(technologyID)) {
        effect->techLevel += 1;
        effect->techValue += value;
    } else {
        dic.Add(technologyID, TechnologySeri(1, value));
    }
    // At this point the dictionary already holds the raised effect, but the multiplier fields keep
    // their earlier values until SaveMessage recomputes them.
    TaskModule::Instance().CheckTask();
    SaveMessage();
}

float AllTechnologyModule::TechValue(int techID) const {
    const TechnologySeri* effect = dic.Find(techID);
    return effect ? effect->techValue : 0.0f;
}

int AllTechnologyModule::GetTechnologyLevel(int key) const {
    const TechnologySeri* effect = dic.Find(key);
    return effect ? effect->techLevel : 0;
}

void AllTechnologyModule::UpdateTechnologyValue() {
    count_Farm = 1 + TechValue(1);
    time_Farm = 1 - TechValue(2);
    time_Fish = 1 - TechValue(3);
    roeCount_Fish = 1 + TechValue(4);
    time_Build = 1 - TechValue(5);
    value_Visitor = 1 + TechValue(6);
    value_Trade = 1 + TechValue(7);
    time_Trade = 1 - TechValue(8);
    count_Mining = 1 + TechValue(9);
    oreRate_Mining = TechValue(10);
    count_Lumbering = 1 + TechValue(11);
    wood_Lumbering = TechValue(12);
    time_Feeding = 1;
    count_Feeding = 1;
    attack = 1 + TechValue(101);
    hp = 1 + TechValue(102);
    critRate = TechValue(103);
    attackSpeed = 1 - TechValue(104);
    // Fractions are dropped, so contributions summing to 1.9 still count as 1.
    attackCount = TruncateCount(TechValue(105) + 0.0f);
    adventureRoleCount = TruncateCount(TechValue(106) + 0.0f);
    exploreTime = 1 - TechValue(107);
    exploreReward = 1 + TechValue(108);
    skill1 = 1 - TechValue(109);
    skill2 = 1 - TechValue(110);
    skill3 = 1 - TechValue(111);
    skill4 = 1 + TechValue(112);
}

}  // namespace KoroGame
