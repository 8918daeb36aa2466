// The resource islands' open levels: the first load, the ladder a win climbs, and
// "RESOURCESADVENTUREDIC" read back by a new start of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/nrbf/Nrbf.h"
#include "state/GameAnalyticsModule.h"
#include "state/ResourcesAdventureModule.h"
#include "tables/ResourcesAdventureData.h"
#include "tests/adventure/AdventureTest.h"

namespace {

using engine::LogLevel;
using KoroGame::ResourcesAdventureModule;
using snout::test::Ids;
using IslandDic = engine::OrderedDict<std::int32_t, std::vector<std::int32_t>>;

// Islands of their own: 1 holds levels 1 to 3, 2 holds 11 to 15, 3 holds 16 and 17, 4 holds
// 20, 5 holds 30; only the first row of island 2 names its pictures.
class ResourcesAdventureModuleTest : public snout::test::AdventureTest {
  protected:
    void SetUp() override {
        AdventureTest::SetUp();
        std::vector<ResourcesAdventureData> rows;
        auto add = [&rows](int id, int island) {
            ResourcesAdventureData r;
            r.AdventureID = id;
            r.ResourcesAdventureID = island;
            rows.push_back(r);
            // The pointer holds only until the next add, because push_back may move the rows. The
            // loop below fills in the pictures before it adds another row.
            return &rows.back();
        };
        for (int id : {1, 2, 3})
            add(id, 1);
        for (int id = 11; id <= 15; ++id) {
            ResourcesAdventureData* r = add(id, 2);
            if (id == 11) {
                r->AdventureMap = "islands/map2";
                r->Icon = "islands/icon2";
                r->fightBG = "islands/bg2";
            }
        }
        // These ids follow directly on island 2's last level, 15, which lets a test win past the
        // end of an island into an id owned by another.
        for (int id : {16, 17})
            add(id, 3);
        add(20, 4);
        add(30, 5);
        WriteBlob<ResourcesAdventureData>(rows);
    }
    void TearDown() override {
        // A sink may hold a reference to a local of the test that has just ended, so it is removed
        // before the base class tears the rest down.
        GameAnalyticsModule::SetSink({});
        AdventureTest::TearDown();
    }
    static ResourcesAdventureModule& Islands() { return ResourcesAdventureModule::Instance(); }
    // The open levels of an island.
    static Ids Open(int island) { return Islands().dic.At(island); }
};

TEST_F(ResourcesAdventureModuleTest, ANewPlayerHasEveryIslandOpenAtItsFirstLevel) {
    EXPECT_EQ(Islands().GetKeys(), (Ids{1, 2, 3, 4, 5}));
    EXPECT_EQ(Open(2), (Ids{11}));
    EXPECT_EQ(Open(5), (Ids{30}));
    IslandDic expected;
    for (auto [island, first] : {std::pair{1, 1}, {2, 11}, {3, 16}, {4, 20}, {5, 30}})
        expected.Add(island, {first});
    // The saved text is compared as a whole, so the order of the islands counts as well as their
    // levels. It also shows that the first load saves without waiting for a win.
    EXPECT_EQ(Saved("RESOURCESADVENTUREDIC"), engine::nrbf::EncodeBase64(expected));

    EXPECT_EQ(ResourcesAdventureModule::GetAllAdventureID(2), (Ids{11, 12, 13, 14, 15}));
    // The index counts from 0: 4 is the fifth and last level, 15. An index past either end gives 0
    // instead of failing.
    EXPECT_EQ(ResourcesAdventureModule::GetAdventureIDByIndex(2, 4), 15);
    EXPECT_EQ(ResourcesAdventureModule::GetAdventureIDByIndex(2, 5), 0);
    EXPECT_EQ(ResourcesAdventureModule::GetAdventureIDByIndex(2, -1), 0);
}

TEST_F(ResourcesAdventureModuleTest, AWinOpensTheNextLevelAndMarksTheWonOneCompleted) {
    std::vector<std::string> events;
    GameAnalyticsModule::SetSink(
        [&events](const std::string& name, const GameAnalyticsModule::Properties& p) {
            events.push_back(name + " " + p.At("resourceAdventureID").Get<std::string>() + " " +
                             p.At("resourceadventurelevel").Get<std::string>());
        });
    // Being open and being won are separate: the first level starts open and counts as won only
    // after 12 has joined the list.
    EXPECT_TRUE(Islands().LevelIsUnlock(2, 11));
    EXPECT_FALSE(Islands().LevelIsCompleted(2, 11));
    EXPECT_FALSE(Islands().LevelIsUnlock(2, 12));

    Islands().UpgradeAdventure(2, 11);
    EXPECT_EQ(Open(2), (Ids{11, 12}));
    EXPECT_TRUE(Islands().LevelIsCompleted(2, 11));
    EXPECT_FALSE(Islands().LevelIsCompleted(2, 12));

    // Removing the save first makes a new write visible, so the check below can prove that winning
    // again writes nothing.
    Unsave("RESOURCESADVENTUREDIC");
    Islands().UpgradeAdventure(2, 11);  // won again
    EXPECT_EQ(Open(2), (Ids{11, 12}));
    EXPECT_FALSE(IsSaved("RESOURCESADVENTUREDIC")) << "a level won before changes nothing";
    // The event goes out for a repeated win too, although the levels stay as they are.
    EXPECT_EQ(events, (std::vector<std::string>{"resouceadventure 2 11", "resouceadventure 2 11"}));

    for (int level = 12; level <= 15; ++level)
        Islands().UpgradeAdventure(2, level);
    // The win at 15 adds 16 although that id belongs to island 3. Without it nothing in island 2's
    // list would tell a won last level from an open one.
    EXPECT_EQ(Open(2), (Ids{11, 12, 13, 14, 15, 16})) << "the id after the last level marks it won";
    EXPECT_TRUE(Islands().LevelIsCompleted(2, 15));
    EXPECT_EQ(Open(3), (Ids{16})) << "the island owning 16 is untouched";
    EXPECT_FALSE(Islands().LevelIsCompleted(3, 16));
    // 16 is already there, so the list stays at six entries and does not gain a duplicate.
    Islands().UpgradeAdventure(2, 15);
    EXPECT_EQ(Open(2).size(), 6u);

    // The new start rebuilds the lists from the save, including the 16 beyond the island's end.
    Restart();
    EXPECT_EQ(Open(2), (Ids{11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(Open(1), (Ids{1}));
}

TEST_F(ResourcesAdventureModuleTest, IslandsNotHeldAreRefusedAndClearAllKeepsTheSave) {
    Unsave("RESOURCESADVENTUREDIC");
    // A win on an island not held is logged and adds no key, yet the dictionary is written.
    Islands().UpgradeAdventure(7, 1);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "island 7 is not open"));
    EXPECT_TRUE(IsSaved("RESOURCESADVENTUREDIC")) << "an island not held still saves";
    EXPECT_FALSE(Islands().LevelIsUnlock(7, 1));
    EXPECT_FALSE(Islands().LevelIsCompleted(7, 1));

    Unsave("RESOURCESADVENTUREDIC");
    // Unlike the win above, adding an island without rows stops before the save.
    Islands().AddAdventure(7);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "island 7 has no level"));
    EXPECT_FALSE(Islands().HaveKey(7));
    EXPECT_FALSE(IsSaved("RESOURCESADVENTUREDIC"));

    // Writes {1, 2} for island 1. After ClearAll the restart has to find exactly this, and not the
    // {1} of a new player.
    Islands().UpgradeAdventure(1, 1);
    Islands().ClearAll();
    EXPECT_FALSE(Islands().HaveKey(1));
    Restart();
    EXPECT_EQ(Open(1), (Ids{1, 2})) << "ClearAll empties memory only";
}

TEST_F(ResourcesAdventureModuleTest, ThePicturesComeFromTheIslandsFirstRow) {
    std::filesystem::create_directories(Root() / "templates/islands");
    // Only the map and the icon get files. islands/bg2 is named by the row but has none, so its
    // lookup gives nothing and logs the missing path.
    std::ofstream(Root() / "templates/islands/map2.json") << R"({"objects": [{"name": "map2"}]})";
    std::filesystem::create_directories(Root() / "sprites/islands");
    std::ofstream(Root() / "sprites/islands/icon2.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";

    auto map = ResourcesAdventureModule::GetResourcesAdventureMap(2);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->path, "islands/map2");
    auto icon = ResourcesAdventureModule::GetResourcesLevelIcon(2);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->path, "islands/icon2");
    EXPECT_FALSE(ResourcesAdventureModule::GetResourcesFightBG(2));
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "islands/bg2"));

    // An island without rows yields the level id 0, and the table has no row 0 yet, so the failure
    // is logged under the table's name.
    EXPECT_FALSE(ResourcesAdventureModule::GetResourcesAdventureMap(9)) << "no rows: row 0, which is missing";
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "ResourcesAdventureData"));

    // With a row of id 0, an island without rows shows its pictures.
    ResourcesAdventureData zero;
    zero.AdventureMap = "islands/map2";
    zero.Icon = "islands/icon2";
    // The background points to a template that exists this time, so the same call that failed for
    // bg2 succeeds.
    zero.fightBG = "islands/map2";
    WriteBlob<ResourcesAdventureData>({zero});
    // The table has already been read in this test. Without the reset the lookups could go on
    // using the old rows instead of the blob just written.
    tables::ResetAllTablesForTests();
    map = ResourcesAdventureModule::GetResourcesAdventureMap(9);
    ASSERT_TRUE(map);
    EXPECT_EQ(map->path, "islands/map2");
    icon = ResourcesAdventureModule::GetResourcesLevelIcon(9);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->path, "islands/icon2");
    EXPECT_TRUE(ResourcesAdventureModule::GetResourcesFightBG(9));
}

}  // namespace
