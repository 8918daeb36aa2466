/*
 * Keeps the list of enemies met and answers queries from it or from the EnemyData table. Adding
 * checks the table first, then the list, so the list gains neither unknown ids nor repeats. Names
 * and introductions pass from the table row through LanguageModule.
 */
#include "state/EnemyModule.h"

#include <algorithm>

#include "engine/Log.h"
#include "state/LanguageModule.h"
#include "tables/EnemyData.h"

namespace KoroGame {

void EnemyModule::LoadMessage() {
    LoadStructValue(save, enemyHasBeenFound);
}

void EnemyModule::SaveMessage() {
    SaveStructValue(save, enemyHasBeenFound);
}

void EnemyModule::AddEnemy(int enemyID) {
    if (!EnemyData::GetData(enemyID)) {
        engine::Log::Error("EnemyModule.AddEnemy: refused " + std::to_string(enemyID) +
                           ", which is no enemy");
        return;
    }
    // New ids go to the end, which keeps the order of meeting that MetWhere passes on.
    if (!HaveKey(enemyID)) enemyHasBeenFound.push_back(enemyID);
    SaveMessage();
}

bool EnemyModule::HaveKey(int enemyID) const {
    return std::find(enemyHasBeenFound.begin(), enemyHasBeenFound.end(), enemyID) != enemyHasBeenFound.end();
}

std::vector<int> EnemyModule::GetLevelEnemyList(int level, bool includeBoss) const {
    std::vector<int> bosses;
    std::vector<int> normal;
    // The keys come from the table itself, so the row is read without a null test.
    for (int key : EnemyData::Where([=](const EnemyData& r) { return r.BaseLevel.Value() == level; }))
        (EnemyData::GetData(key)->IsBoss.Value() ? bosses : normal).push_back(key);
    if (!includeBoss) return normal;
    // Normal enemies 11 and 12 with boss 13 give 13, 11, 12.
    bosses.insert(bosses.end(), normal.begin(), normal.end());
    return bosses;
}

std::vector<int> EnemyModule::MetWhere(bool boss) const {
    std::vector<int> ids;
    for (int id : enemyHasBeenFound) {
        auto row = EnemyData::GetData(id);
        // A stored id whose row is gone is skipped for both values of `boss`, so it appears in
        // neither list but stays saved.
        if (row && row->IsBoss.Value() == boss) ids.push_back(id);
    }
    return ids;
}

std::vector<int> EnemyModule::AllWhere(bool boss) {
    return EnemyData::Where([=](const EnemyData& r) { return r.IsBoss.Value() == boss; });
}

std::string EnemyModule::GetEnemyNameFromData(int enemyID) {
    auto row = EnemyData::GetData(enemyID);
    return row ? LanguageModule::Instance().GetLanguage(row->Name) : std::string();
}

std::string EnemyModule::GetEnemyMessageFromData(int enemyID) {
    auto row = EnemyData::GetData(enemyID);
    return row ? LanguageModule::Instance().GetLanguage(row->Introduction) : std::string();
}

void EnemyModule::ClearAll() {
    enemyHasBeenFound.clear();
    SaveMessage();
}

}  // namespace KoroGame
