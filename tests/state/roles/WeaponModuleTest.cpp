/*
 * Covers the stock of weapons, shields and tools, and the drawings they are forged from. Tests
 * change a module through its calls, then look at the counts, the log and the saved text, and some
 * restart to see what a reload brings back. Most run on the shipped tables, so their ids and
 * levels follow that data; the page test writes a small table of its own. A refused call is
 * checked twice, by its log line and by a save that stays the same as before.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/OrderedDict.h"
#include "engine/Random.h"
#include "state/HandBookModule.h"
#include "state/WeaponDrawingModule.h"
#include "state/WeaponModule.h"
#include "tables/WeaponData.h"
#include "tests/state/roles/RolesTest.h"
#include "tests/tables/TableTestSupport.h"

namespace {

using engine::LogLevel;
using KoroGame::WeaponDrawingModule;
using snout::test::Ids;

// Adds the drawings module to the pig fixture, which already gives access to the stock.
class WeaponModuleTest : public snout::test::RolesTest {
  protected:
    static WeaponDrawingModule& Drawings() { return WeaponDrawingModule::Instance(); }
};

TEST_F(WeaponModuleTest, TakingTheWholeStockRemovesTheEntryTakingMoreIsRefused) {
    Stock().AddWeapon(1003, 2);
    EXPECT_EQ(Stock().dic.At(1003).weaponName, "短剑");
    EXPECT_EQ(Stock().dic.At(1003).power, 15);
    // Adding to the stock also enters the item in the handbook.
    EXPECT_TRUE(KoroGame::HandBookModule::Instance().HaveKey(1003));

    // Taken before the refused call, so the comparison below shows that nothing was written to the
    // save.
    const std::string before = Saved("WEAPONDIC");
    // Asking for 3 when 2 are held takes none at all, rather than the 2 that are there.
    Stock().ReduceWeapon(1003, 3);
    EXPECT_TRUE(Logs().Contains("未拥有武器1003"));
    EXPECT_EQ(Stock().GetWeaponCount(1003), 2);
    EXPECT_EQ(Saved("WEAPONDIC"), before);

    Stock().ReduceWeapon(1003, 1);
    EXPECT_TRUE(Logs().Contains("武器1003成功移除1个,当前数量1"));
    // The last piece takes the entry with it, so the key is gone and no entry with count 0 stays
    // behind.
    Stock().ReduceWeapon(1003, 1);
    EXPECT_TRUE(Logs().Contains("已移除武器1003"));
    EXPECT_EQ(Stock().GetWeaponCount(1003), 0);
    EXPECT_FALSE(Stock().HaveKey(1003));
    EXPECT_TRUE(Stock().FindAllWeapon().empty());
}

TEST_F(WeaponModuleTest, BadAmountsAndIdsAreRefused) {
    Stock().AddWeapon(1001, 1);
    const std::string before = Saved("WEAPONDIC");
    // Drops the lines logged so far, so that the count below covers just the three bad calls.
    Logs().Clear();
    Stock().AddWeapon(1001, -1);
    Stock().ReduceWeapon(1001, -1);
    Stock().AddWeapon(1500, 1);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "item 1500 has no WeaponData row"));
    // One error for each negative amount and two for 1500 make four.
    EXPECT_EQ(Logs().Count(LogLevel::Error), 4) << ErrorText();  // the table's line for 1500 as well
    EXPECT_EQ(Stock().GetWeaponCount(1001), 1);
    EXPECT_FALSE(Stock().HaveKey(1500));
    EXPECT_EQ(Saved("WEAPONDIC"), before);
}

// An entry carries its own copy of the name and power. Adding to an entry already held raises its
// count, here 4 + 2 = 6, and doesn't refresh the copy from the table.
TEST_F(WeaponModuleTest, AnEntryKeepsWhatItCopiedWhenTheTableChanges) {
    engine::OrderedDict<int, WeaponSeri> saved;
    WeaponSeri old(1005, 4);
    old.weaponName = "旧名字";
    old.power = 1;
    saved.Add(1005, old);
    KoroGame::AccountModule::Instance().SaveStruct("WEAPONDIC", saved);
    // The module has to start again to pick up the entry written behind its back.
    Restart();

    Stock().AddWeapon(1005, 2);
    EXPECT_EQ(Stock().dic.At(1005).count, 6);
    EXPECT_EQ(Stock().dic.At(1005).weaponName, "旧名字");
    EXPECT_EQ(Stock().dic.At(1005).power, 1);
}

// The bag pages over a table with items at the edges of the id ranges.
class WeaponPagesTest : public snout::test::TableTest {
  protected:
    // The rows are written before the login, so the session works on this small table and not on
    // the shipped one.
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        std::vector<WeaponData> rows;
        for (int id : {1001, 1099, 1100, 1199, 1200, 1201, 1299}) {
            WeaponData row;
            row.WeaponID = id;
            // 1001 alone gets level 2, which lets the test tell sorting by level from the order of
            // adding.
            row.Level = id == 1001 ? 2 : 1;
            rows.push_back(row);
        }
        WriteBlob<WeaponData>(rows);
        Login();
    }
};

TEST_F(WeaponPagesTest, EachPageHoldsItsRangeAnd1200NoPage) {
    auto& stock = KoroGame::WeaponModule::Instance();
    for (int id : {1299, 1200, 1199, 1100, 1099, 1201, 1001})
        stock.AddWeapon(id, 1);
    // 1001 was added last yet comes first, since the higher level leads. Items of equal level keep
    // the order they were added in, as 1199 before 1100 shows.
    EXPECT_EQ(stock.FindAllWeaponByType(BagType::weapon_Weapon), (Ids{1001, 1099}));
    EXPECT_EQ(stock.FindAllWeaponByType(BagType::weapon_Shield), (Ids{1199, 1100}));
    EXPECT_EQ(stock.FindAllWeaponByType(BagType::weapon_Tool), (Ids{1299, 1201}));
    EXPECT_TRUE(stock.FindAllWeaponByType(BagType::weapon).empty());
    EXPECT_EQ(stock.GetWeaponCount(1200), 1) << "held, yet on no page";
    EXPECT_EQ(stock.FindAllWeapon().size(), 7u);
}

TEST_F(WeaponModuleTest, TableQueriesListByLevelAndKnownFirst) {
    EXPECT_EQ(Stock().FindAllWeaponByLevelFromData(2, 1), (Ids{1003, 1004}));
    EXPECT_EQ(Stock().FindAllWeaponByLevelFromData(2, 3), (Ids{1203, 1204}));
    // The given level itself is included. With 2 as the limit, level 2 comes first and level 1
    // follows, each by rising id.
    EXPECT_EQ(Stock().FindAllWeaponDataUnderLevel(1), (Ids{1001, 1002, 1101, 1201, 1202}));
    EXPECT_EQ(Stock().FindAllWeaponDataUnderLevel(2),
              (Ids{1003, 1004, 1102, 1203, 1204, 1001, 1002, 1101, 1201, 1202}));

    Stock().AddWeapon(1101, 1);
    Stock().AddWeapon(1002, 1);
    Ids all = Stock().FindAllWeaponAndShieldFromData();
    ASSERT_EQ(all.size(), 18u);
    // Both are level 1, and 1002 comes first although 1101 was added before it, so the order of
    // adding doesn't count here.
    EXPECT_EQ((Ids{all[0], all[1]}), (Ids{1002, 1101})) << "known first, by level";
    EXPECT_EQ(all[2], 1011) << "then the others from level 6 down";
    Ids tools = Stock().FindAllToolFromData();
    EXPECT_EQ(tools.size(), 12u);
    EXPECT_EQ(tools.front(), 1211);
}

TEST_F(WeaponModuleTest, AForgedDrawingYieldsAnItemOfItsKindAndLevel) {
    engine::Random::Seed(99);
    // A set gathers the distinct results. With two candidates, 200 draws bring up both, and the
    // seed above keeps the run repeatable.
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
        drawn.insert(Stock().GetRandomWeapon(2002));  // level-2 weapons
    EXPECT_EQ(drawn, (std::set<int>{1003, 1004}));

    std::set<int> rerolled;
    // The second argument is the item to leave out. Without 1003 just one candidate of that level
    // is left.
    for (int i = 0; i < 100; ++i)
        rerolled.insert(Stock().GetRandomWeapon(2002, 1003));
    EXPECT_EQ(rerolled, (std::set<int>{1004}));
    std::set<int> notAmong;
    // Leaving out an id that isn't a candidate changes nothing, so both tools still come up.
    for (int i = 0; i < 200; ++i)
        notAmong.insert(Stock().GetRandomWeapon(2014, 1001));  // 1001 is no level-2 tool
    EXPECT_EQ(notAmong, (std::set<int>{1203, 1204}));
    EXPECT_EQ(Stock().GetLevelWeaponCount(2002), 2);
    EXPECT_EQ(Stock().GetLevelWeaponCount(2007), 1);
}

TEST_F(WeaponModuleTest, ADrawingWithoutCandidatesYieldsNothing) {
    struct Case {
        const char* what;
        int drawing;
        int removeID;
        const char* log;
    };
    const Case cases[] = {
        {"a drawing without a row", 2999, 0, "drawing 2999 has no WeapondrawingData row"},
        {"a reroll of the only level-1 shield", 2007, 1101, "no item of type 2 and level 1 other than 1101"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a line logged by an earlier one can't satisfy the check.
        Logs().Clear();
        // A removeID of 0 marks a plain forging, which is called without the second argument. The
        // result 0 means that no item was found.
        EXPECT_EQ(
            c.removeID ? Stock().GetRandomWeapon(c.drawing, c.removeID) : Stock().GetRandomWeapon(c.drawing),
            0)
            << c.what;
        EXPECT_TRUE(Logs().Contains(LogLevel::Error, c.log)) << c.what << "\n" << ErrorText();
    }
    EXPECT_EQ(Stock().GetLevelWeaponCount(2999), 0);
}

TEST_F(WeaponModuleTest, TheStockReadsBackEqualAfterARestartInItsOrder) {
    for (int id : {1001, 1101, 1201, 1005})
        Stock().AddWeapon(id, 2);
    // Takes all of 1101, which removes the entry and frees the second place for 1207.
    Stock().ReduceWeapon(1101, 2);
    Stock().AddWeapon(1207, 1);  // into the place 1101 left
    Stock().AddWeapon(1001, 3);
    // A copy of the whole dictionary, taken before the restart so that it can be compared with
    // what is loaded.
    const auto before = Stock().dic;

    Restart();
    EXPECT_EQ(Stock().GetKeys(), (Ids{1001, 1207, 1201, 1005}));
    EXPECT_TRUE(Stock().dic == before);
    // The dictionary's version number has to survive as well, not just its entries.
    EXPECT_EQ(Stock().dic.Version(), before.Version());
    EXPECT_EQ(Stock().GetWeaponCount(1001), 5);

    Stock().ClearAll();
    Restart();
    EXPECT_EQ(Stock().GetWeaponCount(1001), 5) << "ClearAll empties memory only";
}

TEST_F(WeaponModuleTest, DrawingsAreCountedAndTakenWhenEnoughAreHeld) {
    Drawings().AddWeaponDrawing(2003, 2);
    Drawings().AddWeaponDrawing(2013, 1);
    Drawings().AddWeaponDrawing(2003, 1);
    EXPECT_EQ(Drawings().GetWeaponDrawingCount(2003), 3);
    EXPECT_TRUE(Logs().Contains("图纸2003数量为3"));
    EXPECT_EQ(Drawings().FindAllWeaponDrawing(), (Ids{2003, 2013}));

    // Three refused calls follow: more than is held, a drawing without a row and a negative
    // amount. None of them may change the save.
    const std::string before = Saved("WEAPONDRAWINGDIC");
    Drawings().ReduceItems(2013, 2);
    EXPECT_TRUE(Logs().Contains("物品2013数量不足"));
    Drawings().AddWeaponDrawing(2999, 1);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "drawing 2999 has no WeapondrawingData row"));
    Drawings().AddWeaponDrawing(2003, -1);
    EXPECT_EQ(Saved("WEAPONDRAWINGDIC"), before);

    Drawings().ReduceItems(2003, 1);
    EXPECT_TRUE(Logs().Contains("成功减少图纸2003 1个"));
    // Taking the last one deletes the entry, after which the count reads 0.
    Drawings().ReduceItems(2013, 1);
    EXPECT_TRUE(Logs().Contains("图纸2013数量已为0,删除物品"));
    EXPECT_FALSE(Drawings().HaveKey(2013));
    EXPECT_EQ(Drawings().GetWeaponDrawingCount(2013), 0);
    EXPECT_TRUE(Logs().Contains("当前未拥有物品2013"));

    Restart();
    EXPECT_EQ(Drawings().GetWeaponDrawingCount(2003), 2);
    // This list comes from the table and not from what is held, so 2013 is in it although its last
    // piece was taken above.
    EXPECT_EQ(Drawings().FindAllWeaponDrawingDataUnderLevel(1), (Ids{2001, 2007, 2013}));
}

}  // namespace
