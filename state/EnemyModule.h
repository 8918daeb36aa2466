#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/StateModule.h"

namespace KoroGame {

// The enemies the player has met in main adventure fights (the monster book shows an enemy
// only once it is met), and the enemy lists by level that the fight draws from. The met
// enemies are EnemyData ids in the order first met, without repeats, saved under "ENEMYDIC"
// (List<int>) after every change.
class EnemyModule : public StateModule<EnemyModule> {
  public:
    static constexpr std::string_view save = "ENEMYDIC";

    std::vector<std::int32_t> enemyHasBeenFound;

    void LoadMessage();
    void SaveMessage();

    // Lists the enemy unless it is listed already; saves in both cases. An id without an
    // EnemyData row is refused with a log and nothing is saved.
    void AddEnemy(int enemyID);
    bool HaveKey(int enemyID) const;

    // The EnemyData ids of the level in table order; with `includeBoss` the bosses of the level
    // first, then its normal enemies, else the normal enemies alone.
    std::vector<int> GetLevelEnemyList(int level, bool includeBoss) const;
    // The met enemies that are not bosses / that are bosses, in the order met.
    std::vector<int> GetNormalEnemyList() const { return MetWhere(false); }
    std::vector<int> GetBossList() const { return MetWhere(true); }
    // Every EnemyData id that is not a boss / that is a boss, in table order.
    static std::vector<int> GetAllNormalEnemy() { return AllWhere(false); }
    static std::vector<int> GetAllBoss() { return AllWhere(true); }
    // The enemy's name and introduction in the current language; empty without a row.
    static std::string GetEnemyNameFromData(int enemyID);
    static std::string GetEnemyMessageFromData(int enemyID);

    // Empties the list and saves (the start-of-play reset under the tutorial).
    void ClearAll();

  private:
    std::vector<int> MetWhere(bool boss) const;
    static std::vector<int> AllWhere(bool boss);
};

}  // namespace KoroGame
