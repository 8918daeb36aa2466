#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/CacheModule.h"
#include "state/StateModule.h"

namespace KoroGame {

// The resource islands: five islands (ResourcesAdventureID 1 to 5), each a ladder of fight
// levels, its ResourcesAdventureData rows in table order. The public dictionary `dic` (read
// freely; change it only through the operations) maps an island to the ids of its open levels,
// in the order they opened. A level counts as completed when the id after it is also listed, so
// the level ids of an island must be consecutive; winning an island's last level appends the id
// after it to mark it completed. Saved whole under "RESOURCESADVENTUREDIC"
// (Dictionary<int, List<int>>) after every change except ClearAll.
//
// A new player starts with every island open at its first level. The attempts that island
// fights cost live in ResourcesAdventureTimesModule.
class ResourcesAdventureModule
    : public DicModule<ResourcesAdventureModule, std::int32_t, std::vector<std::int32_t>> {
  public:
    static constexpr std::string_view save = "RESOURCESADVENTUREDIC";
    static constexpr int kFirstIsland = 1;
    static constexpr int kLastIsland = 5;

    // A user without a "RESOURCESADVENTUREDIC" entry gets every island opened (and saved);
    // then the saved dictionary is read back.
    void LoadMessage();
    // Opens islands 1 to 5, in this order.
    void ActiveResourceAdventure();
    // Opens an island not yet held at its first level and saves; a held island is left as it
    // is. An island without levels is refused with a log and changes nothing.
    void AddAdventure(int resourcesAdventureID);
    // The island's level at `index` (0-based, table order); 0 when there is none.
    static int GetAdventureIDByIndex(int resourcesAdventureID, int index);
    // Every level id of the island, in table order.
    static std::vector<int> GetAllAdventureID(int resourcesAdventureID);
    // A won fight of the level: reports it, then, unless the level was completed before (the
    // next id already listed: nothing more, not even a save), opens the island's next level, or
    // after its last level appends the id after the last listed one. An island not held only
    // saves.
    void UpgradeAdventure(int resourcesAdventureID, int resLevelID);
    // Whether the level is listed for the island / whether the id after it is. An island not
    // held answers false (logged).
    bool LevelIsUnlock(int resourcesAdventureID, int levelID) const;
    bool LevelIsCompleted(int resourcesAdventureID, int levelID) const;

    // The island-wide assets, from the island's first row (an island without rows falls back
    // to the row with id 0): its map template, its level icon and its fight background.
    // Nothing when the row or the asset is missing (both logged).
    static std::shared_ptr<const KoroFramework::CacheModule::Template> GetResourcesAdventureMap(
        int resourcesAdventureID);
    static std::shared_ptr<const KoroFramework::CacheModule::Sprite> GetResourcesLevelIcon(
        int resourcesAdventureID);
    static std::shared_ptr<const KoroFramework::CacheModule::Template> GetResourcesFightBG(
        int resourcesAdventureID);

    // Empties the dictionary in memory only, without saving.
    void ClearAll() { dic.Clear(); }

  private:
    // The island's list, or null (logged by `caller`) when the island is not held.
    const std::vector<std::int32_t>* ListOf(int resourcesAdventureID, const char* caller) const;
};

}  // namespace KoroGame
