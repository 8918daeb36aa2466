#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "state/StateModule.h"
#include "tables/AchievementType.h"

namespace KoroGame {

// The state of every achievement (AchievementData rows): id to 0 open, 1 reached (the reward
// is waiting) or 2 rewarded, saved under "ACHIEVEMENTDIC" (Dictionary<int, int>). A new save
// holds every row of the table, open, in table order; rows added to the table later are not
// added to an existing save. An achievement only moves forward: 0 to 1 when its counter
// (AchievementDataModule) reaches the row's TargetValue, 1 to 2 when its reward is taken.
// A reward is taken only from state 1, so it can be taken once.
class AchievementModule : public DicModule<AchievementModule, std::int32_t, std::int32_t> {
  public:
    static constexpr std::string_view save = "ACHIEVEMENTDIC";
    static constexpr int kOpen = 0;
    static constexpr int kReached = 1;
    static constexpr int kRewarded = 2;

    // A new save adds every table id open (one save each) and saves; then loads.
    void LoadMessage();

    // Moves every open achievement whose counter reaches its target to state 1, in dictionary
    // order (one save each).
    void CheckAchievement();
    // Adds the id open when it is missing; saves.
    void AddAchievement(int achievementID);
    // Moves an open achievement to state 1; any other state is kept. Saves.
    void CompleteAchievement(int achievementID);
    // Takes the reward of a reached achievement: state 2, saved, true. An achievement in any
    // other state (or not held) is refused with a warning, nothing is saved, and the answer is
    // false; the caller grants the reward only on true.
    bool GetReward(int achievementID);
    // The state, 0 for an id not held.
    int GetAchievementState(int achievementID) const;
    // The ids for display: reached, then open, then rewarded, each in dictionary order; any
    // other state is left out.
    std::vector<int> GetAllAchievement() const;
    // The counter of the kind the row watches; 0 for an id without a row.
    int GetCountNow(int key) const;
    // How many achievements are rewarded.
    int GetCompletedAchievementCountNow() const;

    // The member named by the text; a text that names none logs "不应出现的情况" and gives
    // farmLandCount.
    static AchievementType StringToAcievementType(std::string_view s);

    // Empties the states in memory only; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }
};

}  // namespace KoroGame
