// The kind and level queries of ItemsModule over held ids and over ItemsData, on a fixture table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/AccountModule.h"
#include "state/HandBookModule.h"
#include "state/ItemsModule.h"
#include "tables/ItemsData.h"
#include "tests/tables/TableTestSupport.h"

namespace {

using KoroGame::HandBookModule;
using KoroGame::ItemsModule;
using Ids = std::vector<int>;

// corItemID names the row a seed or fry grows into; the default 0 suits items that grow into
// nothing.
ItemsData Item(int id, std::string type, int level, int corItemID = 0) {
    ItemsData row;
    row.ItemID = id;
    row.Type = std::move(type);
    row.Level = level;
    row.CorItemID = corItemID;
    return row;
}

// The rows must be written before Login and before the first query. Ids are chosen so that each
// kind has its own hundred, which makes the expected lists easy to check against the table.
class ItemsQueriesTest : public snout::test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        // The links decide the seed and fry queries: 101, 103, 104 and 105 lead to a crop, 102 to
        // a fruit, 301 to a freshwater fish and 302 to a saltwater fish.
        WriteBlob<ItemsData>({
            Item(101, "seed", 1, 201),  // a crop seed
            Item(102, "seed", 3, 202),  // a fruit tree seed
            Item(103, "seed", 3, 201),
            Item(104, "seed", 7, 201),  // level out of the lists
            Item(105, "seed", 0, 201),
            Item(106, "seed", 2, 999),  // grows into an item without a row
            Item(201, "crop", 2),
            Item(202, "fruit", 4),
            Item(301, "fry", 1, 401),
            Item(302, "fry", 2, 402),
            Item(401, "freshwaterFish", 2),
            Item(402, "saltwaterFish", 5),
            Item(501, "ore", 1),
            Item(601, "wood", 2),
        });
        Login();
    }
    static ItemsModule& Items() { return ItemsModule::Instance(); }
    // One of each is enough, as the queries look at ids and not at counts. The order of the list
    // is the order in which the items are held.
    static void Hold(const Ids& ids) {
        for (int id : ids)
            Items().AddItems(id, 1);
    }
};

TEST_F(ItemsQueriesTest, HeldIdsOfAKindComeHighestLevelFirst) {
    Hold({101, 102, 104, 105, 103, 201, 777});
    // 102 and 103 share level 3 and come in the order they were held; 101 has level 1. Levels 0
    // and 7 have no place in the sort, so 105 and 104 are missing.
    EXPECT_EQ(Items().FindAllItemsSortByLevel("seed"), (Ids{102, 103, 101}));
    // Both kinds are sorted together, not one after the other: 201 at level 2 falls between the
    // seeds of level 3 and level 1.
    EXPECT_EQ(Items().FindAllItemsSortByLevel("seed", "crop"), (Ids{102, 103, 201, 101}));
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "在表格 ItemsData中没有找到ID777"))
        << "a held id without a row is skipped";
    EXPECT_TRUE(Items().FindAllItemsSortByLevel("ore").empty());
}

// The seed rows all have the type "seed", so crop seeds and tree seeds can only be told apart by
// the type of the row they lead to. The same goes for freshwater and saltwater fry. 106 leads to
// 999, which has no row, so it appears in neither seed list.
TEST_F(ItemsQueriesTest, HeldIdsByWhatTheyGrowInto) {
    Hold({106, 103, 102, 101, 302, 301, 402, 401, 501, 601});
    EXPECT_EQ(Items().FindAllSeed(), (Ids{103, 101})) << "106 grows into no row";
    EXPECT_EQ(Items().FindAllTreeSeed(), (Ids{102}));
    EXPECT_EQ(Items().FindAllFry(), (Ids{302, 301}));
    EXPECT_EQ(Items().FindAllFreshwaterFry(), (Ids{301}));
    EXPECT_EQ(Items().FindAllSaltwaterFry(), (Ids{302}));
    // The fish list joins both water types and sorts by level: 402 at level 5 before 401 at level
    // 2.
    EXPECT_EQ(Items().FindAllFish(), (Ids{402, 401}));
    EXPECT_EQ(Items().FindAllOre(), (Ids{501}));
    EXPECT_EQ(Items().FindAllWood(), (Ids{601}));
}

// These look at the table alone, so nothing is held here. The results keep the key order and
// aren't sorted by level.
TEST_F(ItemsQueriesTest, TableQueriesWalkEveryRowInKeyOrder) {
    EXPECT_EQ(Items().FindAllItemsDataByLevel(2), (Ids{106, 201, 302, 401, 601}));
    EXPECT_EQ(Items().FindAllItemsDataByLevel_ItemType("seed", 3), (Ids{102, 103}));
    // The upper limit is included: levels 1 to 3 are taken, so 102 and 103 at level 3 are in and
    // 104 at level 7 is out.
    EXPECT_EQ(Items().FindAllItemsDataUnderLevel_ItemType("seed", 3), (Ids{101, 102, 103, 106}))
        << "level 0 is left out";
}

// Known means marked in the handbook; the items don't have to be held. Both groups are sorted by
// level on their own: 103 (3) and 101 (1), then 102 (3) and 106 (2). So a known item of level 1
// comes before an unknown one of level 3.
TEST_F(ItemsQueriesTest, TheHandbookListShowsKnownItemsFirst) {
    HandBookModule::Instance().AddHandBook(103);
    HandBookModule::Instance().AddHandBook(101);
    EXPECT_EQ(Items().FindAllItemsFromData_ItemType("seed"), (Ids{103, 101, 102, 106}))
        << "known by level, then the others by level; 104 (level 7) is dropped by the sort, 105 (level 0) "
           "left out";
    // Neither is marked, so only the level counts: 202 at level 4 before 201 at level 2.
    EXPECT_EQ(Items().FindAllItemsFromData_ItemType("crop", "fruit"), (Ids{202, 201}));
}

}  // namespace
