/*
 * Tracks progress on each island as a list of level ids in dic, which starts with the island's
 * first level and grows by one id per new win. Completion has no field of its own: a level counts
 * as completed when its id + 1 is in the list, so the ids of an island's levels must be
 * consecutive. The picture getters read the table alone and do not depend on progress.
 */
#include "state/ResourcesAdventureModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "state/GameAnalyticsModule.h"
#include "tables/ResourcesAdventureData.h"

namespace KoroGame {

namespace {

using KoroFramework::CacheModule;

bool Lists(const std::vector<std::int32_t>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// The row that carries an island's pictures: its first one, else the row with id 0.
std::shared_ptr<const ResourcesAdventureData> IslandRow(int resourcesAdventureID) {
    const std::vector<int> levels = ResourcesAdventureModule::GetAllAdventureID(resourcesAdventureID);
    // GetData can still find no row, so each picture getter tests the result.
    return ResourcesAdventureData::GetData(levels.empty() ? 0 : levels.front());
}

}  // namespace

void ResourcesAdventureModule::LoadMessage() {
    if (!Account().HasKey(save)) {
        ActiveResourceAdventure();
        // AddAdventure saves for each island it opens, but returns early for one without levels.
        // This save writes the entry even when no island could be opened.
        SaveMessage();
    }
    Account().TryLoadStruct(save, dic);
}

void ResourcesAdventureModule::ActiveResourceAdventure() {
    for (int island = kFirstIsland; island <= kLastIsland; ++island)
        AddAdventure(island);
}

void ResourcesAdventureModule::AddAdventure(int resourcesAdventureID) {
    // An open island keeps its list; adding it afresh would put its progress back to the first
    // level.
    if (dic.Contains(resourcesAdventureID)) return;
    const int first = GetAdventureIDByIndex(resourcesAdventureID, 0);
    // GetAdventureIDByIndex answers 0 for a level that does not exist, so 0 cannot serve as the id
    // of an island's level.
    if (first == 0) {
        engine::Log::Error("ResourcesAdventureModule.AddAdventure: island " +
                           std::to_string(resourcesAdventureID) + " has no level");
        return;
    }
    dic.Add(resourcesAdventureID, {first});
    SaveMessage();
}

int ResourcesAdventureModule::GetAdventureIDByIndex(int resourcesAdventureID, int index) {
    if (index < 0) return 0;
    const std::vector<int> levels = GetAllAdventureID(resourcesAdventureID);
    // The index counts from 0, and one past the end gives 0 instead of failing; UpgradeAdventure
    // relies on this to notice that the last level has been won.
    return index < static_cast<int>(levels.size()) ? levels[static_cast<std::size_t>(index)] : 0;
}

std::vector<int> ResourcesAdventureModule::GetAllAdventureID(int resourcesAdventureID) {
    // The order of the ids returned here is the order of play: the first opens with the island,
    // and each later one follows by its position.
    return ResourcesAdventureData::Where([=](const ResourcesAdventureData& r) {
        return r.ResourcesAdventureID.Value() == resourcesAdventureID;
    });
}

void ResourcesAdventureModule::UpgradeAdventure(int resourcesAdventureID, int resLevelID) {
    GameAnalyticsModule::Properties properties;
    properties.Set("resourceAdventureID", std::to_string(resourcesAdventureID));
    properties.Set("resourceadventurelevel", std::to_string(resLevelID));
    // Sent before the progress is looked at, so repeated wins and islands that are not open are
    // reported too.
    GameAnalyticsModule::Instance().OnEvent("resouceadventure", properties);

    // Points at the list inside dic, so the additions below change the progress itself and need no
    // writing back.
    if (std::vector<std::int32_t>* list = dic.Find(resourcesAdventureID)) {
        // Completed before: nothing new, and no save.
        if (resLevelID < std::numeric_limits<std::int32_t>::max() && Lists(*list, resLevelID + 1)) return;
        // The list's length is the index of the level to open next. With levels 11, 12 and 13 and
        // a list of 11 and 12, index 2 gives 13; once 13 is won, index 3 gives 0 and 14 is added
        // as the mark. resLevelID plays no part in this choice.
        const int next = GetAdventureIDByIndex(resourcesAdventureID, static_cast<int>(list->size()));
        if (next != 0) {
            list->push_back(next);
        } else if (!list->empty() && list->back() < std::numeric_limits<std::int32_t>::max()) {
            list->push_back(list->back() + 1);  // the last level won: the id after it marks it
        } else {
            // Reached when the table gives no next level and the list is empty or ends at the
            // largest int, which has no id after it.
            engine::Log::Error("ResourcesAdventureModule.UpgradeAdventure: island " +
                               std::to_string(resourcesAdventureID) + " holds no level to follow");
        }
    } else {
        engine::Log::Warning("ResourcesAdventureModule.UpgradeAdventure: island " +
                             std::to_string(resourcesAdventureID) + " is not open");
    }
    // Also runs after the two logged cases, which leave dic unchanged; the early return above is
    // the one path that skips it.
    SaveMessage();
}

const std::vector<std::int32_t>* ResourcesAdventureModule::ListOf(int resourcesAdventureID,
                                                                  const char* caller) const {
    const std::vector<std::int32_t>* list = dic.Find(resourcesAdventureID);
    if (!list)
        engine::Log::Warning(std::string("ResourcesAdventureModule.") + caller + ": island " +
                             std::to_string(resourcesAdventureID) + " is not open");
    return list;
}

bool ResourcesAdventureModule::LevelIsUnlock(int resourcesAdventureID, int levelID) const {
    const std::vector<std::int32_t>* list = ListOf(resourcesAdventureID, "LevelIsUnlock");
    // The mark added after the last level sits in the same list, so with levels 11 to 13 the id 14
    // also answers true once 13 is won.
    return list && Lists(*list, levelID);
}

bool ResourcesAdventureModule::LevelIsCompleted(int resourcesAdventureID, int levelID) const {
    const std::vector<std::int32_t>* list = ListOf(resourcesAdventureID, "LevelIsCompleted");
    // The limit test keeps levelID + 1 from overflowing and makes the largest int answer false.
    // With a list of 11 and 12, level 11 is completed and 12 is merely open.
    return list && levelID < std::numeric_limits<std::int32_t>::max() && Lists(*list, levelID + 1);
}

std::shared_ptr<const CacheModule::Template> ResourcesAdventureModule::GetResourcesAdventureMap(
    int resourcesAdventureID) {
    auto row = IslandRow(resourcesAdventureID);
    // Without a row the answer is null and the cache is not asked; the two getters below work the
    // same way with their own columns.
    return row ? CacheModule::Instance().Load<CacheModule::Template>(row->AdventureMap) : nullptr;
}

std::shared_ptr<const CacheModule::Sprite> ResourcesAdventureModule::GetResourcesLevelIcon(
    int resourcesAdventureID) {
    auto row = IslandRow(resourcesAdventureID);
    return row ? CacheModule::Instance().Load<CacheModule::Sprite>(row->Icon) : nullptr;
}

std::shared_ptr<const CacheModule::Template> ResourcesAdventureModule::GetResourcesFightBG(
    int resourcesAdventureID) {
    auto row = IslandRow(resourcesAdventureID);
    return row ? CacheModule::Instance().Load<CacheModule::Template>(row->fightBG) : nullptr;
}

}  // namespace KoroGame
