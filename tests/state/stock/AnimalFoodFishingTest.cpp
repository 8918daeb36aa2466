// The stock modules with rules of their own: zoo animals, the restaurant's two dish stocks and
// takings, and the catch of the fishing spots.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/Box.h"
#include "engine/nrbf/Nrbf.h"
#include "framework/NoticeTool.h"
#include "state/AnimalModule.h"
#include "state/FishingModule.h"
#include "state/FoodModule.h"
#include "state/HandBookModule.h"
#include "state/ItemsModule.h"
#include "tests/state/stock/StockTest.h"

namespace {

using namespace KoroGame;
using engine::LogLevel;
using snout::test::Ids;
using Dic = engine::OrderedDict<std::int32_t, std::int32_t>;

class AnimalFoodFishingTest : public snout::test::StockTest {
  protected:
    // The ids granted to the items, in the order of their ADDITEMCOLLECT notices.
    static std::vector<int>& Granted() {
        // The recorder is registered as a plain function and cannot capture the fixture, so the
        // ids live in a static. It outlasts a single test, which is why a test clears it first.
        static std::vector<int> ids;
        return ids;
    }
    static void RecordGrant(NoticeEnum, engine::Args& args) {
        Granted().push_back(engine::Arg<int>(args, 0));
    }

    // Decodes the saved text without going through a module, so a test sees what was written and
    // not what is held in memory. Text that does not decode fails the test and yields an empty
    // dictionary.
    Dic StoredDic(std::string_view key) {
        auto dic = engine::nrbf::DecodeBase64<Dic>(Saved(key));
        EXPECT_TRUE(dic) << dic.Error();
        return dic ? *dic : Dic{};
    }
};

TEST_F(AnimalFoodFishingTest, AnAnimalIsOwnedOnceAndMovesBetweenFreeAndAZooPlot) {
    auto& zoo = AnimalModule::Instance();
    zoo.AddAnimal(5001);
    EXPECT_TRUE(Logs().Contains(LogLevel::Info, "添加动物5001"));
    EXPECT_TRUE(HandBookModule::Instance().HaveKey(5001));
    zoo.AddAnimal(5002);
    zoo.AddAnimal(5003);
    zoo.SetAnimalToZoo(5001, 7);
    zoo.SetAnimalToZoo(5003, 7);

    // With the saved entry removed, IsSaved tells whether the next call wrote it again. The tests
    // use this wherever they check that something was or was not saved.
    Unsave("ANIMALDIC");
    zoo.AddAnimal(5001);
    EXPECT_TRUE(Logs().Contains(LogLevel::Info, "插入失败，已存在相同animal"));
    EXPECT_FALSE(IsSaved("ANIMALDIC")) << "an animal owned already is not saved again";
    EXPECT_EQ(zoo.FindAnimals(7), (Ids{5001, 5003})) << "it stays in plot 7";

    // 5999 is refused, so it is not owned either. Placing it must not slip it in by another way,
    // and the count stays at 3.
    zoo.AddAnimal(5999);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "refused 5999"));
    zoo.SetAnimalToZoo(5999, 7);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "animal 5999 is not owned"));
    EXPECT_EQ(zoo.GetAnimalCount(), 3);

    // 5001 goes back among the free animals and is still owned. 5002 was never placed, so these
    // two are free and only 5003 remains in plot 7.
    zoo.FreeAnimal(5001);
    Restart();
    EXPECT_EQ(AnimalModule::Instance().FindAllFreeAnimals(), (Ids{5001, 5002}));
    EXPECT_EQ(AnimalModule::Instance().FindAnimals(7), (Ids{5003}));
    EXPECT_EQ(AnimalModule::Instance().FindAllAnimals(), (Ids{5001, 5002, 5003}));
}

TEST_F(AnimalFoodFishingTest, KeptDishesDishesOnSaleAndTakingsAreSavedApart) {
    auto& food = FoodModule::Instance();
    food.AddFood(3001, 2, false);
    food.AddFood(3002, 3, true);
    // Each sale adds the price of one dish to the takings and leaves the counts alone; the two
    // dishes together bring 125.
    food.AddSellMoney(3002);
    food.AddSellMoney(3003);

    EXPECT_EQ(StoredDic("FOODDIC"), (Dic{{3001, 2}}));
    EXPECT_EQ(StoredDic("FOODDIC2"), (Dic{{3002, 3}}));
    EXPECT_EQ(Store().KindOf("FOODDIC3u1"), engine::Prefs::Kind::Int) << "the takings are a plain integer";
    EXPECT_EQ(Store().GetInt("FOODDIC3u1"), 125);

    // The flag names the stock the dish leaves: true moves it from sale to kept. The whole count
    // moves, here all 3.
    food.RemoveFoodAndAddToAnotherDic(3002, true);
    EXPECT_FALSE(food.HaveKey(3002, true));
    EXPECT_EQ(food.FindFoodCount(3002, false), 3);
    food.RemoveFoodAndAddToAnotherDic(3001, true);  // not on sale: nothing moves
    EXPECT_EQ(food.FindFoodCount(3001, false), 2);

    food.AddFood(3002, 1, true);
    // 3 already kept and 1 from sale make 4.
    food.RemoveFoodAndAddToAnotherDic(3002, true);  // already kept: the counts add up
    EXPECT_EQ(food.FindFoodCount(3002, false), 4);
    EXPECT_FALSE(food.HaveKey(3002, true));

    Restart();
    auto& again = FoodModule::Instance();
    // The list does not follow the order of entry, in which 3001 came first; the dish of the
    // higher level leads.
    EXPECT_EQ(again.FindAllFood(false), (Ids{3002, 3001}));
    EXPECT_TRUE(again.FindAllFood(true).empty());
    EXPECT_EQ(again.GetSellMoney(), 125);
    again.ClearSellMoney();
    // Read from the store right after the call, so clearing the takings saves the 0 at once.
    EXPECT_EQ(Store().GetInt("FOODDIC3u1"), 0);
}

TEST_F(AnimalFoodFishingTest, OnlyAMissingKeptStockWritesTheDefaults) {
    // Saved before the module is first used, so that its first load finds a kept stock. The other
    // two keys are missing, read as empty and 0, and are not written.
    AccountModule::Instance().SaveStruct("FOODDIC", Dic{{3001, 4}});
    auto& food = FoodModule::Instance();
    EXPECT_EQ(food.FindFoodCount(3001, false), 4);
    EXPECT_FALSE(IsSaved("FOODDIC2"));
    EXPECT_FALSE(IsSaved("FOODDIC3"));
    EXPECT_EQ(food.GetSellMoney(), 0);
}

TEST_F(AnimalFoodFishingTest, ReducingADishNotInTheChosenStockChangesAndSavesNothing) {
    auto& food = FoodModule::Instance();
    // The dish is held on sale only, while the reduction below asks for the kept stock. The two
    // stocks do not stand in for each other.
    food.AddFood(3001, 2, true);
    Unsave("FOODDIC");
    food.ReduceFood(3001, 1, false);
    EXPECT_TRUE(Logs().Contains(LogLevel::Warning, "dish 3001 is not in the kept stock"));
    EXPECT_FALSE(IsSaved("FOODDIC"));
    EXPECT_EQ(food.FindFoodCount(3001, true), 2);
}

TEST_F(AnimalFoodFishingTest, CollectingASpotGrantsItsCatchFromTheLastOne) {
    Granted().clear();
    KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::ADDITEMCOLLECT, &RecordGrant);
    auto& fishing = FishingModule::Instance();
    EXPECT_FALSE(fishing.HaveFish(601));
    EXPECT_EQ(fishing.ShowAllFishing(601), std::nullopt);
    for (int id : {201, 202, 203})
        fishing.AddFishing(601, id);
    // An id that is refused must not enter the catch, so the list read after the restart still has
    // three entries.
    fishing.AddFishing(601, 999);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "refused the catch 999 at spot 601"));

    Restart();
    // Registered again for the restarted game; each id is still expected only once in the record.
    KoroFramework::NoticeTool::RegisterNotice(NoticeEnum::ADDITEMCOLLECT, &RecordGrant);
    auto& again = FishingModule::Instance();
    EXPECT_EQ(again.ShowAllFishing(601), (std::vector<std::int32_t>{201, 202, 203}));
    again.ClearFishing(601);
    // The catch was added as 201, 202, 203 and is granted from the end, so the notices arrive in
    // reverse.
    EXPECT_EQ(Granted(), (Ids{203, 202, 201}));
    EXPECT_FALSE(again.HaveFish(601));
    EXPECT_EQ(ItemsModule::Instance().GetItemsCount(202), 1);

    Unsave("FISHINGDIC");
    // Clearing a spot without a catch grants nothing but still writes the save.
    again.ClearFishing(777);  // a spot that never caught anything
    EXPECT_TRUE(IsSaved("FISHINGDIC"));
    Restart();
    EXPECT_FALSE(FishingModule::Instance().HaveFish(601));
}

}  // namespace
