#pragma once
#include <string_view>

#include "state/StateModule.h"
#include "state/TechnologySeri.h"

namespace KoroGame {

// The 24 research effects and the multipliers made from them. Completing a technology raises one
// effect (1 to 12 for life technologies, 101 to 112 for war technologies) by its contribution;
// the farm, fish pond, trade, mining, lumbering, visitor centre, fight and exploration code read
// the public fields below whenever they compute a time, a count, a chance or a fight number.
// Saved under "ALLTECHNOLOGYDIC" (Dictionary<int, TechnologySeri>, effect id to record).
//
// The fields are recomputed after every load and every save, and at no other time. With no
// research they are neutral: 1 for the factors, 0 for the additive values and the two counts.
// Nothing is clamped here; the readers apply their own floors (a time factor reaches 0 once its
// effect sums to 1).
class AllTechnologyModule : public DicModule<AllTechnologyModule, int, TechnologySeri> {
  public:
    static constexpr std::string_view save = "ALLTECHNOLOGYDIC";

    // v is TechValue of the effect id given in brackets.
    float count_Farm = 1;        // (1) 1 + v: farm plot harvest count
    float time_Farm = 1;         // (2) 1 - v: farm plot growing time
    float time_Fish = 1;         // (3) 1 - v: fish pond breeding time
    float roeCount_Fish = 1;     // (4) 1 + v: fish pond roe count
    float time_Build = 1;        // (5) 1 - v: read by nothing
    float value_Visitor = 1;     // (6) 1 + v: visitor centre income
    float value_Trade = 1;       // (7) 1 + v: yield of a trade run
    float time_Trade = 1;        // (8) 1 - v: time of a trade run
    float count_Mining = 1;      // (9) 1 + v: stone of a mining plot
    float oreRate_Mining = 0;    // (10) v: added as whole percent points to the ore chance
    float count_Lumbering = 1;   // (11) 1 + v: wood of a lumbering plot
    float wood_Lumbering = 0;    // (12) v: added as whole percent points to the extra wood chance
    float time_Feeding = 1;      // always 1: zoo feeding time
    float count_Feeding = 1;     // always 1: zoo yield count
    float attack = 1;            // (101) 1 + v: a pig's fight attack
    float hp = 1;                // (102) 1 + v: a pig's fight hit points
    float critRate = 0;          // (103) v: added to a pig's crit rate
    float attackSpeed = 1;       // (104) 1 - v: the diligence term of a pig's attack interval
    int attackCount = 0;         // (105) v truncated: extra opponents one attack strikes
    int adventureRoleCount = 0;  // (106) v truncated: extra pigs in an adventure team
    float exploreTime = 1;       // (107) 1 - v: exploration duration
    float exploreReward = 1;     // (108) 1 + v: exploration coin, wood and stone rewards
    float skill1 = 1;            // (109) 1 - v: enemy attack power
    float skill2 = 1;            // (110) 1 - v: enemy hit points
    float skill3 = 1;            // (111) 1 - v: enemy strike rate
    float skill4 = 1;            // (112) 1 + v: enemy attack interval

    // Loads (saving the empty dictionary first when the key is missing), then recomputes.
    void LoadMessage();
    // Saves the dictionary, then recomputes.
    void SaveMessage();

    // Raises the effect by `value` (a new effect starts at level 1), re-checks the tasks and
    // saves; the fields hold the new values when it returns.
    void AddTechnology(int technologyID, float value);
    // The summed contribution of the effect, 0 when it was never raised.
    float TechValue(int techID) const;
    // How many technologies raised the effect, 0 when none.
    int GetTechnologyLevel(int key) const;
    // Recomputes every field from the effects, in 32-bit float arithmetic.
    void UpdateTechnologyValue();
    // Empties the effects in memory only; the fields keep their values until the next save or
    // load. Nothing in the game calls it.
    void ClearAll() { dic.Clear(); }
};

}  // namespace KoroGame
