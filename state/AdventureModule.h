#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "state/StateModule.h"

namespace KoroGame {

// The player's progress through the main adventure: level id (an AdventureData row) to the
// number of steps done in that level, one entry per level reached, in the public dictionary
// `dic` (read freely; change it only through the operations). Saved whole under "ADVENTUREDIC"
// (Dictionary<int, int>) after every change.
//
// The current level is the largest key; every lower level counts as cleared. Levels enter one
// at a time: clearing the last step of a level opens the next id. Entering the first level of a
// new area records that area's king and announces the area just completed.
class AdventureModule : public DicModule<AdventureModule, std::int32_t, std::int32_t> {
  public:
    static constexpr std::string_view save = "ADVENTUREDIC";
    // The work place of the adventure team; the running exploration keeps its timer under it.
    static constexpr int adventureSlotID = 231;
    // The first level of a new player, and of the high-level test account.
    static constexpr int kStartLevel = 1;
    static constexpr int kHighLevelStartLevel = 21;
    // The king of an area is its AreaID plus this.
    static constexpr int kKingBase = 13999;

    // A user without an "ADVENTUREDIC" entry starts at level 1 (level 21 for the test account);
    // then the saved dictionary is read back. Also run on every entry to the adventure map.
    void LoadMessage();

    // Opens the level with 0 steps done and saves; a level already reached changes nothing.
    // A level above 1 that starts a new area records the area's king and opens the
    // announcement window (after the plot window of plot 10 when the level is 9).
    void AddAdventure(int adventureID);
    // One more step of the level is done; when its steps reach the level's step count, the next
    // level opens. A level never reached counts nothing (logged). In every case the adventure
    // achievement counter is fed, the tasks are checked and the dictionary saved.
    void UpgradeAdventure(int adventureID);
    // One step of the current level is taken back (no lower bound); saves. The developer panel
    // steps the adventure back with it.
    void ReduceAdventure();

    // The number of steps of the level: its AdventureType entries before the first empty one;
    // 0 for a level without a row.
    int GetAdventureCount(int adventureID) const;
    int GetAdventureSlotID() const { return adventureSlotID; }
    // The current level (the largest level id held), 0 when none is held.
    int FindAdventureLevel1() const;
    // The steps done in the current level.
    int FindAdventureLevel2() const;
    // The AdventureData ids of the area, in table key order.
    std::vector<int> GetAllAreaLevel(int area) const;
    // Whether the current level is 1 or lies in another area than the level below it.
    bool IsFirstLevelInArea() const;
    // Whether no step of the current level is done.
    bool IsFirstLevel2InLevel() const { return FindAdventureLevel2() == 0; }
    // The AreaID of the current level; 0 when the level has no row.
    int GetAreaNow() const;
    // The size of the adventure team: the technology bonus plus the current area plus 1, at
    // most the bonus plus 6.
    int GetAdventureRoleCount() const;

    // Back to level 1 with 0 steps done, saved (the start-of-play reset under the tutorial).
    void ClearAll();

  private:
    // The AreaID of a level, 0 when it has no row (the table logs the missing id).
    static int AreaOf(int adventureID);
    // The announcement of entering the area of the level just opened.
    void EnterNewArea(int adventureID);
    // Records the king of a newly entered area with the kings' module.
    static void RecordAreaKing(int kingID);
    // Feeds the achievement counter of the explored area.
    static void ReportExploreProgress();
};

}  // namespace KoroGame
