// The lists of the stock modules: bag lists by level, handbook lists known first, level lists,
// the factories' lists and the decoration lists that clean the stock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/OrderedDict.h"
#include "state/AnimalModule.h"
#include "state/BookModule.h"
#include "state/CoffeeModule.h"
#include "state/DecorationModule.h"
#include "state/FertilizerFodderModule.h"
#include "state/FoodModule.h"
#include "state/HandBookModule.h"
#include "state/SlotModule.h"
#include "tests/state/stock/StockTest.h"

namespace {

using namespace KoroGame;
using snout::test::Ids;

class StockListsTest : public snout::test::StockTest {};

TEST_F(StockListsTest, BagListsGoByLevelAndDropLevelsOutsideTheBag) {
    for (int id : {7001, 7002, 7003, 7009})
        BookModule::Instance().AddBook(id, 1);
    // The highest level comes first, whatever the order of adding. 7009 is in stock but has a
    // level the bag does not show.
    EXPECT_EQ(BookModule::Instance().FindAllBook(), (Ids{7002, 7003, 7001}));
    EXPECT_EQ(BookModule::Instance().GetBookCount(7009), 1) << "left out of the list, not out of stock";
    // The limit of 2 drops 7002, the book at the head of the full list, and keeps the order of the
    // rest.
    EXPECT_EQ(BookModule::Instance().FindAllBook_Make(2), (Ids{7003, 7001}));

    CoffeeModule::Instance().AddCoffee(25001, 1);
    CoffeeModule::Instance().AddCoffee(25002, 1);
    EXPECT_EQ(CoffeeModule::Instance().GetAllCoffee(), (Ids{25002, 25001}));
    EXPECT_EQ(CoffeeModule::Instance().FindAllCoffeeDataUnderLevel(2), (Ids{25001}));

    FoodModule::Instance().AddFood(3001, 1, true);
    FoodModule::Instance().AddFood(3002, 1, true);
    FoodModule::Instance().AddFood(3003, 1, false);
    EXPECT_EQ(FoodModule::Instance().FindAllFood(true), (Ids{3002, 3001}));
    EXPECT_EQ(FoodModule::Instance().FindAllFood(false), (Ids{3003}));
    EXPECT_EQ(FoodModule::Instance().FindAllFoodByLevel(2), (Ids{3003}));
}

TEST_F(StockListsTest, HandbookListsShowKnownEntriesFirst) {
    // Going by level from the top this dish would come last, so finding it first shows that a
    // known entry goes ahead of the unknown ones.
    HandBookModule::Instance().AddHandBook(3001);  // the dish of the lowest level
    EXPECT_EQ(FoodModule::Instance().FindAllFoodsFromData(), (Ids{3001, 3002, 3003}));

    HandBookModule::Instance().AddHandBook(7001);
    EXPECT_EQ(BookModule::Instance().FindAllBooksFromData(), (Ids{7001, 7002, 7003}));

    // Adding an animal marks it in the handbook by itself, so no AddHandBook call is needed to
    // bring 5003 to the front.
    AnimalModule::Instance().AddAnimal(5003);
    EXPECT_EQ(AnimalModule::Instance().FindAllAnimalsFromData(), (Ids{5003, 5001, 5002}));
}

// The level both factories get, and the rows each is then expected to offer.
struct FactoryCase {
    int level;  // 0: not built
    Ids fertilizer;
    Ids fodder;
};

TEST_F(StockListsTest, FactoriesMakeRowsAboveLevelOneUpToTheirLevel) {
    const FactoryCase cases[] = {
        {0, {}, {}},
        {1, {19002}, {19102}},  // a factory at level 1 counts as level 2
        {3, {19003, 19002}, {19102}},
    };
    for (const FactoryCase& c : cases) {
        SCOPED_TRACE(c.level);
        // The slots are written straight into the dictionary, without AddSlot and
        // UpgradeSlotLevel, so each case sets its level in one step. Clearing first keeps the
        // factories of the previous case out, and level 0 leaves none at all.
        auto& slots = SlotModule::Instance().dic;
        slots.Clear();
        if (c.level > 0) {
            slots.Set(1015, SlotSeri(1015, c.level, SlotType::fertilizerFactory));
            slots.Set(1016, SlotSeri(1016, c.level, SlotType::fodderFactory));
        }
        EXPECT_EQ(FertilizerFodderModule::Instance().FindAllFertilizer_Make(), c.fertilizer);
        EXPECT_EQ(FertilizerFodderModule::Instance().FindAllFodder_Make(), c.fodder);
    }

    // What is held does not depend on the factories: 19001 and 19101, which no factory level
    // offered above, are listed here. One stock holds both sorts, and each list picks out its own,
    // highest level first.
    auto& stock = FertilizerFodderModule::Instance();
    for (int id : {19001, 19101, 19003, 19102})
        stock.Add(id, 1);
    EXPECT_EQ(stock.FindAllFertilizer(), (Ids{19003, 19001}));
    EXPECT_EQ(stock.FindAllFodder(), (Ids{19102, 19101}));
}

TEST_F(StockListsTest, DecorationListsCleanTheStock) {
    // A stock as a save may hold it: an entry of each kind at 0, and an id no longer in the table.
    engine::OrderedDict<std::int32_t, std::int32_t> stored;
    // The four entries cover the cases: 23001 is of the listed kind but at 0, 23999 has a count
    // but no table row, 23002 is in order, and 23003 is at 0 but of another kind.
    stored.Add(23001, 0);
    stored.Add(23999, 4);
    stored.Add(23002, 2);
    stored.Add(23003, 0);
    // Saved before the module is first used, so the stock it loads is this one.
    AccountModule::Instance().SaveStruct("DECORATIONDIC", stored);
    auto& stock = DecorationModule::Instance();

    // The module has its stock in memory by now. With the saved copy gone, finding the key again
    // proves that building the list wrote the cleaned stock.
    Unsave("DECORATIONDIC");
    EXPECT_EQ(stock.FindAllDecoration(DecorationData::DecorationEnum::Type11), (Ids{23002}));
    EXPECT_TRUE(IsSaved("DECORATIONDIC"));
    EXPECT_FALSE(stock.HaveKey(23999));
    EXPECT_FALSE(stock.HaveKey(23001));
    EXPECT_TRUE(stock.HaveKey(23003)) << "another kind is kept whatever its count";

    // Without a kind to filter by, the list looks at every entry, so 23003 with its 0 is now
    // removed too.
    EXPECT_EQ(stock.FindAllDecoration(), (Ids{23002}));
    EXPECT_FALSE(stock.HaveKey(23003));
    Restart();
    EXPECT_EQ(DecorationModule::Instance().FindAllDecoration(), (Ids{23002}));
    // This list comes from the table and not from the stock: 23001 appears although its entry was
    // removed.
    EXPECT_EQ(DecorationModule::Instance().FindAllDecorationDataUnderLevel(2), (Ids{23001, 23002}));
}

}  // namespace
