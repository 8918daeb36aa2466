#pragma once
#include <cstdint>
#include <string_view>

#include "state/StateModule.h"
#include "tables/AchievementType.h"

namespace KoroGame {

// One counter per AchievementType, saved under "ACHIEVEMENTDATADIC"
// (Dictionary<AchievementType, int>) after every report. A kind never reported has no entry and
// reads 0. Game code reports events with UpdateData; how the counter follows depends on the kind:
//   - re-read: the land counts (the slots of the kind), technologyCount and warTechnologyCount
//     (the researches done), pigCount (pigs owned) and exploreProgress (the current adventure
//     area minus 1) take the owning module's number; the reported amount is not used;
//   - maximum: levelCrop, levelFish, levelWood, levelOre, levelWeapon, levelShield and levelTool
//     keep the highest amount reported;
//   - sum: coinCostCount and tradeCount add the amount (a negative one is refused).
// Every report then marks the achievements it lets through (AchievementModule).
class AchievementDataModule : public DicModule<AchievementDataModule, AchievementType, std::int32_t> {
  public:
    static constexpr std::string_view save = "ACHIEVEMENTDATADIC";

    // Reports an event of the kind: sets the counter as above, checks the achievements, saves.
    void UpdateData(AchievementType type, int num);
    // The counter, 0 for a kind never reported.
    int GetDataCount(AchievementType type) const;

    // Empties the counters in memory only; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

  private:
    // The counter's new value for a report of `num` over the current value.
    static int NewValue(AchievementType type, int current, int num);
};

}  // namespace KoroGame
