/*
 * Tests the achievement, statistics, monster book, store and developer windows together with the
 * data modules behind them. A test brings the modules into a known state, opens a window, presses
 * its buttons or calls its boxes, and then compares both what is shown and what the modules hold.
 * Many expectations are looked up in the same tables the game uses, while fixed ids and amounts
 * pin down particular rules. Lists are rebuilt after a claim or a tab change, so rows are fetched
 * again each time. Reward windows, dialogs and ad offers are checked through their recorded
 * requests, whose arguments also supply the callbacks that a test runs itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/NumberText.h"
#include "engine/ui/CameraDrag.h"
#include "framework/GameSettings.h"
#include "state/AchievementDataModule.h"
#include "state/AchievementModule.h"
#include "state/AdReason.h"
#include "state/AnimalModule.h"
#include "state/DataModule.h"
#include "state/EnemyModule.h"
#include "state/FertilizerFodderModule.h"
#include "state/HouseModule.h"
#include "state/PlayTimeModule.h"
#include "state/RoleModule.h"
#include "state/StoreOffers.h"
#include "state/TimerModule.h"
#include "state/TradeRoutesModule.h"
#include "state/WeaponModule.h"
#include "tables/AchievementData.h"
#include "tables/AnimalData.h"
#include "tables/BuildingData.h"
#include "tables/EnemyData.h"
#include "tables/FertilizerFodderData.h"
#include "tables/RoleData.h"
#include "tables/TradeRoutesData.h"
#include "tests/ui/HudTest.h"
#include "ui/AchievementBox.h"
#include "ui/AchievementUI.h"
#include "ui/GMUI.h"
#include "ui/MonsterBag.h"
#include "ui/PlayerDataUI.h"
#include "ui/StoreUI.h"

namespace hud {
namespace {

using KoroFramework::NoticeTool;
using namespace KoroGame;

// Achievement 18009 "harvest a crop of level 3" gives 500 coins.
constexpr int kCropAchievement = 18009;

class PanelWindowsTest : public HudTest {
  protected:
    static AchievementBox* RowOf(engine::GameObject* row) { return row->GetComponent<AchievementBox>(); }
    // Gives -1 when no state is active and 99 when more than one is, so equality with a real state
    // also proves that it is the only one shown. With states 0 and 2 active, the first hit gives 0
    // and the second turns it into 99.
    static int StateShown(const AchievementBox& box) {
        int shown = -1;
        for (std::size_t k = 0; k < box.states.size(); ++k)
            if (box.states[k]->ActiveSelf()) shown = shown < 0 ? static_cast<int>(k) : 99;
        return shown;
    }
    // The first row is monsterBox itself and the others are the children of content, so both have
    // to be joined to get the whole list. The pointers hold until the next tab change rebuilds the
    // rows.
    static std::vector<engine::GameObject*> MonsterRows(const MonsterBag& book) {
        std::vector<engine::GameObject*> rows{book.monsterBox.Get()};
        for (int i = 0; i < book.content->ChildCount(); ++i)
            rows.push_back(book.content->Child(i));
        return rows;
    }
    // The action of the last message dialog asked for.
    static MyTool::Action DialogAction() {
        // The newest request counts, and its action is argument 2. Without a request the result is
        // an empty action, which tests as false, so callers check it before calling.
        auto dialogs = WindowsOf(Frame::UI_WindowCommon);
        return dialogs.empty() ? MyTool::Action() : engine::Arg<MyTool::Action>(dialogs.back().args, 2);
    }
    static int Count(int id) { return MyTool::GetItemCount(id); }
    // Works through the item store's own calls and passes neither of them a zero. With 7 held and
    // 3 wanted it takes away 7 and adds 3; with 0 wanted it only takes away.
    static void SetCount(int id, int count) {
        if (Count(id) > 0) Items().ReduceItems(id, Count(id));
        if (count > 0) Items().AddItems(id, count);
    }
};

// ---- Achievements and statistics

TEST_F(PanelWindowsTest, AReachedAchievementListsFirstAndAfterItsClaimLastWithTheTakenLook) {
    // Reports level 3 before the window opens, which is exactly the goal of the crop achievement,
    // hence the progress of 3/3.
    AchievementDataModule::Instance().UpdateData(AchievementType::levelCrop, 3);
    auto* list = Open<AchievementUI>(Frame::UI_Achievement);
    ASSERT_NE(list, nullptr) << ErrorText();
    const int total = static_cast<int>(AchievementData::GetKeys().size());
    auto rows = list->Rows();
    ASSERT_EQ(static_cast<int>(rows.size()), total);
    AchievementBox* first = RowOf(rows[0]);
    EXPECT_EQ(first->achievementID, kCropAchievement);
    EXPECT_EQ(StateShown(*first), AchievementModule::kReached);
    EXPECT_EQ(first->progressText->text, "3/3");
    EXPECT_EQ(first->messageText->text, MyTool::GetItemMessage(kCropAchievement));
    EXPECT_EQ(StateShown(*RowOf(rows[1])), AchievementModule::kOpen);
    // An achievement that is reached but not claimed does not move the slider. It counts taken
    // ones only: 0 now, and 1 out of the total after the claim below.
    EXPECT_EQ(list->slider->Value(), 0.0f);

    // The balance is read first, so the reward is checked as a difference of 500 and does not
    // depend on what the player starts with.
    const int coins = Count(1);
    ClearSeen();
    ASSERT_TRUE(Press(*first->getButton));
    EXPECT_EQ(Count(1), coins + 500);
    EXPECT_EQ(WindowsOf(Frame::UI_RewardBag).size(), 1u);
    StepFrames(1);
    // The claim has rebuilt the list, so the rows are asked for again after a frame, and the
    // pointer to the first row is not used any more.
    rows = list->Rows();
    ASSERT_EQ(static_cast<int>(rows.size()), total) << "the old copies are gone";
    AchievementBox* last = RowOf(rows.back());
    EXPECT_EQ(last->achievementID, kCropAchievement);
    EXPECT_EQ(StateShown(*last), AchievementModule::kRewarded);
    EXPECT_EQ(list->achievementCompleteProgressText->text,
              engine::NumberText::Format(Tr("成就进度"), 1, total));
    EXPECT_FLOAT_EQ(list->slider->Value(), 1.0f / static_cast<float>(total));

    // A stale claim on the same achievement is refused and grants nothing.
    last->GetReward();
    EXPECT_EQ(Count(1), coins + 500);
}

TEST_F(PanelWindowsTest, WithEveryAchievementTakenTheSliderIsFull) {
    auto& achievements = AchievementModule::Instance();
    // The states are written straight into the dictionary, so no claim runs and no reward is paid
    // out. All of them taken gives total divided by total, a slider of 1.
    for (int id : AchievementData::GetKeys())
        achievements.dic.Set(id, AchievementModule::kRewarded);
    auto* list = Open<AchievementUI>(Frame::UI_Achievement);
    ASSERT_NE(list, nullptr) << ErrorText();
    EXPECT_FLOAT_EQ(list->slider->Value(), 1.0f);
    for (engine::GameObject* row : list->Rows())
        EXPECT_EQ(StateShown(*RowOf(row)), AchievementModule::kRewarded);
}

TEST_F(PanelWindowsTest, TheStatisticsShowTheirCountsAndOnlyThePlayTimeTicks) {
    DataModule::Instance().AddDataCount(DataType::plantCount, 3);
    DataModule::Instance().AddDataCount(DataType::fightCount, 2);
    RoleModule::Instance().AddRole(RoleData::GetKeys()[0]);
    AnimalModule::Instance().AddAnimal(AnimalData::GetKeys()[0]);
    // 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds, shown as 01:02:05. Like the
    // counts above, it is set before the window opens.
    PlayTimeModule::Instance().timeSecond = 3725;
    auto* list = Open<AchievementUI>(Frame::UI_Achievement);
    ASSERT_NE(list, nullptr) << ErrorText();
    ClearSeen();
    ASSERT_TRUE(Press(*list->playTimeButton));
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    StepFrames(1);
    auto* stats = Window<PlayerDataUI>(Frame::UI_PlayerData);
    ASSERT_NE(stats, nullptr) << ErrorText();
    ASSERT_EQ(stats->dataTexts.size(), 10u);
    // In the order of the window's texts: index 1 is the play time, 3 the planting count and 8 the
    // fight count. The days played are asked of the module instead of being fixed here.
    const std::vector<std::string> shown = {std::to_string(PlayTimeModule::Instance().GetDayHavePlayed()),
                                            "01:02:05",
                                            "1",
                                            "3",
                                            "0",
                                            "0",
                                            "0",
                                            "0",
                                            "2",
                                            "1"};
    for (std::size_t k = 0; k < shown.size(); ++k)
        EXPECT_EQ(stats->dataTexts[k]->text, shown[k]) << "statistic " << k;

    // Both numbers change before the one RUN notice, so the refresh has the chance to pick up
    // either. The planting count is now 4 but still reads 3, while 90000 / 3600 gives the 25
    // hours.
    DataModule::Instance().AddDataCount(DataType::plantCount, 1);
    PlayTimeModule::Instance().timeSecond = 90000;
    NoticeTool::Broadcast(NoticeEnum::RUN);
    EXPECT_EQ(stats->dataTexts[1]->text, "25:00:00") << "hours are not wrapped at a day";
    EXPECT_EQ(stats->dataTexts[3]->text, "3") << "the other numbers stay as they were at opening";
}

// ---- Monster book

TEST_F(PanelWindowsTest, TheMonsterBookHidesUnmetEnemiesAndEachTabRebuildsItsRowsInTableOrder) {
    const std::vector<int> normal = EnemyModule::GetAllNormalEnemy(), bosses = EnemyModule::GetAllBoss();
    ASSERT_GE(normal.size(), 2u);
    // Only the second enemy is met, so rows 0 and 1 show one of each kind. This is why at least
    // two normal enemies are required.
    EnemyModule::Instance().AddEnemy(normal[1]);
    auto* book = Open<MonsterBag>(Frame::UI_ShowMonsters);
    ASSERT_NE(book, nullptr) << ErrorText();
    EXPECT_TRUE(book->tags[0]->ActiveSelf());
    EXPECT_FALSE(book->tags[1]->ActiveSelf());
    auto rows = MonsterRows(*book);
    ASSERT_EQ(rows.size(), normal.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->GetComponent<MonsterBox>()->monsterID, normal[i]) << "row " << i;

    const MonsterBox* unmet = rows[0]->GetComponent<MonsterBox>();
    EXPECT_EQ(unmet->monsterNameText->text, "?????");
    EXPECT_EQ(unmet->monsterMessageText->text, std::string(20, '?'));
    EXPECT_EQ(unmet->monsterPic->sprite, "Textures/role/sign_11");
    EXPECT_TRUE(unmet->mask->ActiveSelf());
    EXPECT_FALSE(unmet->monsterDetailButton->ActiveSelf());
    const MonsterBox* met = rows[1]->GetComponent<MonsterBox>();
    EXPECT_EQ(met->monsterNameText->text, MyTool::GetItemName(normal[1]));
    EXPECT_EQ(met->monsterMessageText->text, MyTool::GetItemMessage(normal[1]));
    EXPECT_EQ(met->monsterPic->sprite, EnemyData::GetData(normal[1])->Picture);
    EXPECT_FALSE(met->mask->ActiveSelf());
    EXPECT_TRUE(met->monsterDetailButton->ActiveSelf());

    ClearSeen();
    ASSERT_TRUE(Press(*book->buttons[1]));
    EXPECT_TRUE(Sounds().empty()) << "the tabs play no sound";
    EXPECT_TRUE(book->tags[1]->ActiveSelf());
    EXPECT_FALSE(book->tags[0]->ActiveSelf());
    // No frame is stepped between the press and this read, so the old copies have to be out of
    // content as soon as the tab handler returns.
    rows = MonsterRows(*book);
    ASSERT_EQ(rows.size(), bosses.size()) << "the normal tab's copies are gone";
    EXPECT_EQ(rows.back()->GetComponent<MonsterBox>()->monsterID, bosses.back());
}

// ---- Store

TEST_F(PanelWindowsTest, TheStoreFillsItsShelvesByTypeAndPricesTheirCells) {
    auto* store = Open<StoreUI>(Frame::UI_Store);
    ASSERT_NE(store, nullptr) << ErrorText();
    // The cells are held by reference to the store's own vectors, so a shelf is usable only while
    // the store window exists.
    struct Shelf {
        const std::vector<engine::Ref<engine::GameObject>>& cells;
        std::string_view type;
    };
    for (const Shelf& shelf :
         {Shelf{store->giftBagBox, StoreOffers::kGiftBag}, Shelf{store->diamondBox, StoreOffers::kDiamond},
          Shelf{store->coinBox, StoreOffers::kCoin}}) {
        const std::vector<int> ids = StoreOffers::OffersOfType(shelf.type);
        ASSERT_FALSE(ids.empty()) << shelf.type;
        // Runs over the cells, not the offers, so that cells left over are checked to be hidden.
        // With 6 cells and 4 offers, cells 0 to 3 are active and compared, and cells 4 and 5 only
        // have to be inactive.
        for (std::size_t i = 0; i < shelf.cells.size(); ++i) {
            EXPECT_EQ(shelf.cells[i]->ActiveSelf(), i < ids.size()) << shelf.type << " cell " << i;
            if (i >= ids.size()) continue;
            // Gift packs carry a different component from the diamond and coin cells, so the type
            // decides where the id is read.
            const int shown = shelf.type == StoreOffers::kGiftBag
                                  ? shelf.cells[i]->GetComponent<GiftBagBox>()->inPurchasingID
                                  : shelf.cells[i]->GetComponent<InPurchasingBox>()->inPurchasingID;
            EXPECT_EQ(shown, ids[i]) << shelf.type << " cell " << i;
        }
    }
    auto* gift = store->giftBagBox[0]->GetComponent<GiftBagBox>();
    EXPECT_EQ(gift->giftBagNameText->text, MyTool::GetItemName(gift->inPurchasingID));
    EXPECT_EQ(gift->costCountText->text, std::to_string(gift->data->CostCount.Value()));
    auto* diamonds = store->diamondBox[0]->GetComponent<InPurchasingBox>();
    // A price in money is shown as a number with its unit and without a currency picture. The coin
    // cell below is paid with an item, so it shows that item's picture.
    EXPECT_EQ(diamonds->costCountText->text, std::to_string(diamonds->data->CostCount.Value()) + Tr("元"));
    EXPECT_FALSE(diamonds->costPic->gameObject().ActiveSelf());
    EXPECT_EQ(diamonds->itemID, 4);
    auto* coins = store->coinBox[0]->GetComponent<InPurchasingBox>();
    EXPECT_TRUE(coins->costPic->gameObject().ActiveSelf());
    EXPECT_EQ(coins->costPic->sprite, MyTool::GetItemPicture(coins->data->CostID.Value())->path);
    EXPECT_EQ(coins->commodityItemCountText->text, std::to_string(coins->itemCount));
}

TEST_F(PanelWindowsTest, AYuanCellGrantsOnEveryPressAndACoinCellOnlyWhenPaid) {
    auto* store = Open<StoreUI>(Frame::UI_Store);
    ASSERT_NE(store, nullptr) << ErrorText();
    auto* diamonds = store->diamondBox[0]->GetComponent<InPurchasingBox>();
    // Starting from zero makes the count after two payments exactly twice the cell's amount, which
    // shows that the second press is not held back.
    SetCount(4, 0);
    diamonds->Pay();
    diamonds->Pay();
    EXPECT_EQ(Count(4), 2 * diamonds->itemCount) << "no payment with money exists";

    auto* coins = store->coinBox[0]->GetComponent<InPurchasingBox>();
    const int price = coins->data->CostCount.Value();
    // One short of the price is the closest case that must fail: neither coins nor diamonds move,
    // and no reward window is asked for.
    SetCount(4, price - 1);
    const int before = Count(1);
    ClearSeen();
    coins->Pay();
    EXPECT_EQ(Count(1), before);
    EXPECT_EQ(Count(4), price - 1);
    EXPECT_TRUE(WindowsOf(Frame::UI_RewardBag).empty());
    // Exactly the price is enough and leaves zero, so the comparison with the balance includes
    // equality.
    SetCount(4, price);
    coins->Pay();
    EXPECT_EQ(Count(1), before + coins->itemCount);
    EXPECT_EQ(Count(4), 0);
}

TEST_F(PanelWindowsTest, AGiftPackIsBoughtOnlyAfterItsConfirmationAndGrantsItsGoodsInOneRewardWindow) {
    auto* store = Open<StoreUI>(Frame::UI_Store);
    ASSERT_NE(store, nullptr) << ErrorText();
    auto* gift = store->giftBagBox[0]->GetComponent<GiftBagBox>();
    const InPurchasingData& offer = *gift->data;
    const std::vector<RewardSeri> goods = StoreOffers::Goods(offer);
    ASSERT_FALSE(goods.empty());
    // The player gets just the price and none of the goods, so the counts afterwards equal the
    // pack's own. This works as long as a pack contains neither its own price item nor the same
    // good twice.
    SetCount(offer.CostID, offer.CostCount);
    for (const RewardSeri& good : goods)
        SetCount(good.itemID, 0);
    ClearSeen();
    gift->payButtton->onClick.Invoke();
    EXPECT_EQ(Messages(), std::vector<std::string>{engine::NumberText::Format(
                              Tr("商店购买"), offer.CostCount.Value(), MyTool::GetItemName(offer.CostID),
                              MyTool::GetItemName(offer.ID))});
    EXPECT_EQ(Count(offer.CostID), offer.CostCount) << "nothing is paid before the confirmation";
    // Kept as a copy because the recordings are cleared before it runs a second time.
    MyTool::Action confirm = DialogAction();
    ASSERT_TRUE(confirm);
    confirm();
    EXPECT_EQ(Count(offer.CostID), 0);
    for (const RewardSeri& good : goods)
        EXPECT_EQ(Count(good.itemID), good.count) << good.itemID;
    auto rewards = WindowsOf(Frame::UI_RewardBag);
    ASSERT_EQ(rewards.size(), 1u);
    // Argument 1 of the one reward window holds the whole list, so the goods are not spread over
    // several windows.
    EXPECT_EQ(engine::Arg<std::vector<RewardSeri>>(rewards[0].args, 1).size(), goods.size());

    // The same confirmation again without the price: nothing more.
    ClearSeen();
    // The first run left the price item at 0, so the payment is checked again inside the action
    // and not only when the dialog is opened.
    confirm();
    EXPECT_TRUE(WindowsOf(Frame::UI_RewardBag).empty());
    for (const RewardSeri& good : goods)
        EXPECT_EQ(Count(good.itemID), good.count) << good.itemID;

    // Press goes through the canvas, where a window on top takes the touch. Both windows are
    // therefore hidden and given two frames to go before the detail button is pressed.
    KoroGame::KoroFrame::HideFrame(Frame::UI_RewardBag);
    KoroGame::KoroFrame::HideFrame(Frame::UI_WindowCommon);
    StepFrames(2);
    ClearSeen();
    ASSERT_TRUE(Press(*gift->detailButton));
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    auto details = WindowsOf(Frame::UI_GiftBagDetail);
    ASSERT_EQ(details.size(), 1u);
    EXPECT_EQ(engine::Arg<int>(details[0].args, 1), offer.ID);
}

// The goods end at the first id 0; the detail lines name the level by its kind: purple star at
// level 6, "等级" otherwise, nothing at level 0.
TEST_F(PanelWindowsTest, TheGoodsOfAnOfferEndAtTheFirstZeroAndTheDetailNamesTheirLevels) {
    constexpr int kSeed = 11, kOtherSeed = 16;  // a level-1 seed and a level-6 one
    InPurchasingData offer;
    // The walk takes seed 11 with its count of 3 and stops at the 0; seed 16 behind it is not
    // reached, although it has a count of 5.
    offer.ItemsID = {kSeed, 0, kOtherSeed};
    offer.ItemsCount = {3, 5, 5};
    const std::vector<RewardSeri> goods = StoreOffers::Goods(offer);
    ASSERT_EQ(goods.size(), 1u);
    EXPECT_EQ(goods[0].itemID, kSeed);
    EXPECT_EQ(goods[0].count, 3);
    const std::string amount = Tr("数量");
    ASSERT_EQ(MyTool::GetItemLevel(kSeed), 1);
    EXPECT_EQ(GiftBagDetailUI::ItemsText(offer), MyTool::GetItemName(kSeed) + " (" +
                                                     engine::NumberText::Format(Tr("等级"), 1) + ") " +
                                                     amount + "3\n");

    offer.ItemsID = {1011, 9};
    offer.ItemsCount = {1, 2};
    // The expected lines depend on these table levels, so they are asserted first and a changed
    // table fails here instead of in the text. At level 0 the brackets are left out along with the
    // level.
    ASSERT_EQ(MyTool::GetItemLevel(1011), 6);
    ASSERT_EQ(MyTool::GetItemLevel(9), 0);
    EXPECT_EQ(GiftBagDetailUI::ItemsText(offer), MyTool::GetItemName(1011) + " (" + Tr("紫星") + ") " +
                                                     amount + "1\n" + MyTool::GetItemName(9) + " " + amount +
                                                     "2\n");
}

TEST_F(PanelWindowsTest, TheStoresAdOffersFiveDiamondsOnlyForAWatchedAd) {
    auto* store = Open<StoreUI>(Frame::UI_Store);
    ASSERT_NE(store, nullptr) << ErrorText();
    SetCount(4, 0);
    ClearSeen();
    ASSERT_TRUE(Press(*store->adButton));
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    auto offers = WindowsOf(Frame::UI_ADCommon);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(engine::Arg<AdReason>(offers[0].args, 1), AdReason::StoreDiamond);
    // The test plays the part of the ad and calls the callback with both outcomes. The unwatched
    // one comes first, while the count is still 0, so a grant by mistake would be seen.
    auto onAd = engine::Arg<AdCallback>(offers[0].args, 2);
    onAd(AdReason::StoreDiamond, false);
    EXPECT_EQ(Count(4), 0);
    onAd(AdReason::StoreDiamond, true);
    EXPECT_EQ(Count(4), StoreUI::kAdDiamonds);
}

// ---- Developer panel

class DeveloperPanelTest : public PanelWindowsTest {
  protected:
    // The setting is switched on before a test opens the panel, because the panel closes by itself
    // when it is off.
    void SetUp() override {
        PanelWindowsTest::SetUp();
        GameSettings::Current().Set("developer_inputs", true);
    }
    GMUI* OpenPanel() { return Open<GMUI>(Frame::UI_GM); }
};

TEST_F(DeveloperPanelTest, TheQuickTimerShortensOnlyCountdownsStartedAfterwards) {
    auto& timers = TimerModule::Instance();
    timers.AddTimer(1, 0, engine::Clock::Now(), 600, 1, false);
    GMUI* panel = OpenPanel();
    ASSERT_NE(panel, nullptr) << ErrorText();
    ASSERT_TRUE(Press(*panel->quickTimerButton));
    // Quick mode divides a new countdown by 100: 600 becomes 6. Timer 1 was added before the press
    // and keeps its 600, so the cut is made when a timer is added and not when it is read.
    timers.AddTimer(2, 0, engine::Clock::Now(), 600, 1, false);
    timers.AddTimer(3, 0, engine::Clock::Now(), 250, 1, false);
    EXPECT_EQ(timers.GetNextTime(1), 600);
    EXPECT_EQ(timers.GetNextTime(2), 6);
    EXPECT_EQ(timers.GetNextTime(3), 2) << "2.5 s cut toward zero";
    // Switching back affects new timers in the same way, so timer 4 gets its full 600.
    ASSERT_TRUE(Press(*panel->normalTimerButton));
    timers.AddTimer(4, 0, engine::Clock::Now(), 600, 1, false);
    EXPECT_EQ(timers.GetNextTime(4), 600);
}

TEST_F(DeveloperPanelTest, AddPigsFillsTheFreeRoomsWithTableIdsFromTheStart) {
    GMUI* panel = OpenPanel();
    ASSERT_NE(panel, nullptr) << ErrorText();
    ASSERT_TRUE(Press(*panel->addRoleButton));
    EXPECT_EQ(RoleModule::Instance().GetRoleCount(), 0) << "no house, no pig";

    const int house = MyTool::GetbuildingID(BuildingData::BuildingEnum::house);
    // The slot comes before the house, and its level of 2 goes with the three rooms the test
    // expects.
    SlotModule::Instance().AddSlot(house, SlotSeri(house, 2, SlotType::building));
    HouseModule::Instance().AddHouse(house);
    const std::vector<int> ids = RoleData::GetKeys();
    // Owning the second id first makes the skip visible. The walk adds ids[0], passes over ids[1],
    // adds ids[2] and stops with three pigs, listed in the order they were added.
    RoleModule::Instance().AddRole(ids[1]);
    ASSERT_TRUE(Press(*panel->addRoleButton));
    EXPECT_EQ(RoleModule::Instance().GetKeys(), (std::vector<int>{ids[1], ids[0], ids[2]}))
        << "an owned id is passed over, the walk goes on until the three rooms are full";
}

TEST_F(DeveloperPanelTest, AddItemsGrantsOneOfEverythingButThePlaceholderAndLevelOneFertilizer) {
    GMUI* panel = OpenPanel();
    ASSERT_NE(panel, nullptr) << ErrorText();
    ASSERT_TRUE(Press(*panel->addItemButton));
    EXPECT_EQ(Count(9), 0) << "the placeholder item";
    // Items 1 and 4 are expected at 1001 and 51, not at 1, so they are the exceptions to one of
    // each.
    EXPECT_EQ(Count(1), 1001);
    EXPECT_EQ(Count(4), 51);
    // Weapons, animals, trade routes and fertilizers are kept by modules of their own, so each is
    // asked there and not through the item count.
    EXPECT_EQ(WeaponModule::Instance().GetWeaponCount(1011), 1);
    EXPECT_EQ(AnimalModule::Instance().GetAnimalCount(), static_cast<int>(AnimalData::GetKeys().size()));
    for (int id : TradeRoutesData::GetKeys())
        EXPECT_TRUE(TradeRoutesModule::Instance().HaveKey(id)) << id;
    for (int id : FertilizerFodderData::GetKeys())
        EXPECT_EQ(FertilizerFodderModule::Instance().GetCount(id),
                  FertilizerFodderData::GetData(id)->Level >= 2 ? 1 : 0)
            << id;
}

TEST_F(DeveloperPanelTest, EachDragButtonStepsByOneWithoutBound) {
    // The camera and its drag component exist before the panel opens, since the panel shows their
    // values at once.
    auto& cameraObject = *GameObject::Create("Main Camera");
    cameraObject.AddComponent<engine::Camera>();
    auto& drag = cameraObject.AddComponent<engine::CameraDrag>();
    drag.sensitivity = 1;
    drag.smoothing = 0.08f;
    GMUI* panel = OpenPanel();
    ASSERT_NE(panel, nullptr) << ErrorText();
    EXPECT_EQ(panel->senText->text, "sensitivity:1");
    EXPECT_EQ(panel->damText->text, "dampening:0.08");
    ASSERT_TRUE(Press(*panel->reduceSenButton));
    ASSERT_TRUE(Press(*panel->reduceSenButton));
    ASSERT_TRUE(Press(*panel->addDamButton));
    // Two steps down from 1 pass zero and give -1, and one step up from 0.08 gives 1.08. The
    // component and the panel's text are both compared, so a change that reaches only one of them
    // fails.
    EXPECT_EQ(drag.sensitivity, -1);
    EXPECT_FLOAT_EQ(drag.smoothing, 1.08f);
    EXPECT_EQ(panel->senText->text, "sensitivity:-1");
    EXPECT_EQ(panel->damText->text, "dampening:1.08");
}

// Uses the plain fixture, whose set-up does not switch the developer setting on.
TEST_F(PanelWindowsTest, WithoutDeveloperInputsTheDeveloperPanelClosesAtOnceAndDoesNothing) {
    GMUI* panel = Open<GMUI>(Frame::UI_GM);
    // Opening may give no window at all, hence the check. If there is one, its handler is invoked
    // directly, without going through the canvas, and it still must not grant any coins.
    if (panel) panel->addItemButton->onClick.Invoke();
    EXPECT_EQ(Count(1), 0);
    StepFrames(2);
    EXPECT_FALSE(manager_->HaveFrame(Frame::UI_GM));
}

}  // namespace
}  // namespace hud
