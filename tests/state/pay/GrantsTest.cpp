/*
 * Checks what granting, counting and removing items through MyTool does to the modules that hold
 * them, and which windows it asks for. The tests stock the modules directly or through MyTool,
 * then read the modules back and look at the FRAME_ADD broadcasts that PayTest records. These
 * recordings pile up in one static list until ClearSeen runs, so a window count covers everything
 * since the last clearing. A window's arguments are read by position: 0 is its id and 1 its
 * payload, a reward list or a list of pig ids.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/AchievementDataModule.h"
#include "state/AnimalModule.h"
#include "state/BookModule.h"
#include "state/FoodModule.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "tests/state/pay/PayTest.h"

namespace {

using snout::test::PayTest;
using Frame = FrameData::FrameEnum;
using Rewards = std::vector<RewardSeri>;

class GrantsTest : public PayTest {
  protected:
    // Fits windows whose payload is a reward list. UI_GetPig carries a vector of ints at the same
    // index, so the pig tests read it with their own type.
    static Rewards RewardLines(const Opened& window) { return engine::Arg<Rewards>(window.args, 1); }
    // The running count of coins spent. The removal test uses it to tell a refused removal from a
    // real one: 0 after the refused 50, then 15.
    static int Spent() {
        return KoroGame::AchievementDataModule::Instance().GetDataCount(AchievementType::coinCostCount);
    }
};

TEST_F(GrantsTest, APigJoinsAndIsShownInThePigWindowOnly) {
    MyTool::AddOneItem(4012, 1);
    EXPECT_TRUE(KoroGame::RoleModule::Instance().HaveKey(4012));
    const auto pigs = WindowsOf(Frame::UI_GetPig);
    // An ASSERT, because the next line indexes pigs[0] and must not run on an empty list.
    ASSERT_EQ(pigs.size(), 1u);
    EXPECT_EQ(engine::Arg<std::vector<int>>(pigs[0].args, 1), std::vector<int>{4012});
    EXPECT_TRUE(WindowsOf(Frame::UI_RewardBag).empty());
}

TEST_F(GrantsTest, AListGrantsEachLineOnceAndShowsTheWholeListOnce) {
    // Seven coins held beforehand show that the grant adds to the stock: 7 + 100 = 107.
    Items().AddItems(1, 7);
    // Drops what the stocking may have broadcast, so that the window counts below speak of
    // AddListItem alone.
    ClearSeen();
    // Two lines that a module receives (1 and 101) mixed with two that are skipped (id 0 and pig
    // 4012), so a skipped line must not stop the ones after it.
    const Rewards rewards{RewardSeri(0, 3), RewardSeri(1, 100), RewardSeri(4012, 1), RewardSeri(101, 4)};
    MyTool::AddListItem(rewards);
    EXPECT_EQ(Items().GetItemsCount(1), 107);
    EXPECT_EQ(Items().GetItemsCount(101), 4);
    EXPECT_FALSE(KoroGame::RoleModule::Instance().HaveKey(4012)) << "a pig joins through AddOnePig only";
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "item 4012 is not granted"));
    const auto shown = WindowsOf(Frame::UI_RewardBag);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(RewardLines(shown[0]), rewards) << "skipped lines are shown too";
    EXPECT_TRUE(WindowsOf(Frame::UI_GetPig).empty());
}

TEST_F(GrantsTest, EachKindGoesToItsModuleAndIsShown) {
    MyTool::AddOneItem(3005, 2);  // food: the kept stock
    // The animal module is asked below just whether it has 5001; the 3 survives in the window
    // alone.
    MyTool::AddOneItem(5001, 3);  // an animal is held once
    MyTool::AddOneItem(7001, 2);  // a book
    MyTool::AddOneItem(0, 5);     // nothing at all
    // The flag picks the stock: false is the kept food, true the food on sale. A grant of 2 must
    // therefore read 2 and 0.
    EXPECT_EQ(KoroGame::FoodModule::Instance().FindFoodCount(3005, false), 2);
    EXPECT_EQ(KoroGame::FoodModule::Instance().FindFoodCount(3005, true), 0);
    EXPECT_TRUE(KoroGame::AnimalModule::Instance().HaveKey(5001));
    EXPECT_EQ(KoroGame::BookModule::Instance().GetBookCount(7001), 2);

    const auto shown = WindowsOf(Frame::UI_RewardBag);
    // Four grants but three windows: id 0 opens none. The recording appends, so the indexes below
    // follow the order of the calls.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(RewardLines(shown[0]), Rewards{RewardSeri(3005, 2)});
    EXPECT_EQ(RewardLines(shown[1]), Rewards{RewardSeri(5001, 3)}) << "the count shown as asked";
    EXPECT_EQ(RewardLines(shown[2]), Rewards{RewardSeri(7001, 2)});
}

TEST_F(GrantsTest, AKindNothingReceivesIsOnlyShownAndLogged) {
    MyTool::AddOneItem(14001, 1);  // a king
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "item 14001 is not granted"));
    // A refused grant still opens its window, so a window is no proof that something was received.
    EXPECT_EQ(WindowsOf(Frame::UI_RewardBag).size(), 1u);
    EXPECT_FALSE(MyTool::CanGrantItem(14001));
    // A pig counts as grantable although AddListItem skips it, because AddOneItem can make it
    // join.
    EXPECT_TRUE(MyTool::CanGrantItem(4012));
}

TEST_F(GrantsTest, CountsAreAskedOfTheKindsModule) {
    Items().AddItems(101, 6);
    // Different amounts in the two stocks, so that a wrong pick (9) or a sum (13) would show.
    KoroGame::FoodModule::Instance().AddFood(3001, 4, false);
    KoroGame::FoodModule::Instance().AddFood(3001, 9, true);
    KoroGame::BookModule::Instance().AddBook(7001, 5);
    EXPECT_EQ(MyTool::GetItemCount(101), 6);
    EXPECT_EQ(MyTool::GetItemCount(3001), 4) << "only the kept food counts";
    EXPECT_EQ(MyTool::GetItemCount(7001), 1) << "a book counts as 1 whatever is held";
    // Pig 4001 was not added here and still counts as 1. For kinds without a stock the number says
    // nothing of what is held; HasItemStock tells the two apart.
    EXPECT_EQ(MyTool::GetItemCount(4001), 1);
    EXPECT_TRUE(MyTool::HasItemStock(3001));
    EXPECT_FALSE(MyTool::HasItemStock(7001));
}

TEST_F(GrantsTest, RemovalsTakeOnlyWhatTheModuleAllows) {
    Items().AddItems(1, 20);
    KoroGame::FoodModule::Instance().AddFood(3001, 4, false);
    KoroGame::FoodModule::Instance().AddFood(3001, 4, true);
    // All or nothing: 50 asked of 20 held leaves 20 and does not take what is there.
    MyTool::ReduceItem(1, 50);
    EXPECT_EQ(Items().GetItemsCount(1), 20) << "more than held: nothing taken";
    EXPECT_EQ(Spent(), 0) << "and nothing counted as spent";
    MyTool::ReduceItem(1, 15);
    EXPECT_EQ(Items().GetItemsCount(1), 5);
    EXPECT_EQ(Spent(), 15);
    // Takes from the kept stock, 4 - 3 = 1, and leaves the equal 4 on sale alone.
    MyTool::ReduceItem(3001, 3);
    EXPECT_EQ(KoroGame::FoodModule::Instance().FindFoodCount(3001, false), 1);
    EXPECT_EQ(KoroGame::FoodModule::Instance().FindFoodCount(3001, true), 4) << "the stock on sale stays";
    KoroGame::RoleModule::Instance().AddRole(4001);
    MyTool::ReduceItem(4001, 1);
    EXPECT_TRUE(KoroGame::RoleModule::Instance().HaveKey(4001)) << "a pig is never taken as an item";
}

TEST_F(GrantsTest, PigListsJoinInOrderWithoutAReward) {
    MyTool::AddListPig({4002, 4003});
    EXPECT_TRUE(KoroGame::RoleModule::Instance().HaveKey(4002));
    EXPECT_TRUE(KoroGame::RoleModule::Instance().HaveKey(4003));
    const auto pigs = WindowsOf(Frame::UI_GetPig);
    // Two pigs share one window, whose payload lists them in the order given.
    ASSERT_EQ(pigs.size(), 1u);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(engine::Arg<std::vector<int>>(pigs[0].args, 1), (std::vector<int>{4002, 4003}));
}

// House 22002 costs 200 coins, 100 wood, 50 stone plus 150, 80, 60 a level: at level 2 that is
// 500 coins, 260 wood and 170 stone.
TEST_F(GrantsTest, TheBuildingCostOfTheNextLevelIsCheckedAndWritten) {
    KoroGame::SlotModule::Instance().AddSlot(22002, SlotSeri(22002, 2, SlotType::building));
    Items().AddItems(1, 500);
    Items().AddItems(2, 260);
    // One stone short of 170 while coins and wood match exactly, so stone alone decides the
    // result.
    Items().AddItems(3, 169);
    // The names come from MyTool, so the expected text does not depend on the wording of the item
    // table.
    const std::string coin = MyTool::GetItemName(1);
    const std::string wood = MyTool::GetItemName(2);
    const std::string stone = MyTool::GetItemName(3);
    EXPECT_FALSE(MyTool::IsEnoughResources(22002));
    // The numbers are the amounts needed, not held: stone reads 170 while 169 are there. The
    // colour tag wraps the number and name of the short item and leaves the separator outside.
    EXPECT_EQ(MyTool::GetResourcesMessage(22002),
              "500" + coin + "、260" + wood + "、<color=#ff0000ff>170" + stone + "</color>");
    // The stone reaches exactly 170, which is enough, and the colour goes from the message.
    Items().AddItems(3, 1);
    EXPECT_TRUE(MyTool::IsEnoughResources(22002));
    EXPECT_EQ(MyTool::GetResourcesMessage(22002), "500" + coin + "、260" + wood + "、170" + stone);

    EXPECT_TRUE(MyTool::IsEnoughResources(std::vector<ItemSeri>{}));
    EXPECT_TRUE(MyTool::IsEnoughResources(std::vector<ItemSeri>{{1, 500}, {3, 170}}));
    // The overload that takes a list compares in the same way: 500 of 500 passes above, 501 does
    // not.
    EXPECT_FALSE(MyTool::IsEnoughResources(std::vector<ItemSeri>{{1, 501}}));
}

}  // namespace
