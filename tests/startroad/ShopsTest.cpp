#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "buildings/CargoBox.h"
#include "buildings/CargoTradeUI.h"
#include "buildings/MarketUI.h"
#include "buildings/PubBag.h"
#include "buildings/PubRoleDetail.h"
#include "buildings/RestaurantCookUI.h"
#include "buildings/RestaurantGetFoodUI.h"
#include "buildings/RestaurantKitchen.h"
#include "buildings/RestaurantUI.h"
#include "buildings/TravellingTradesman.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/OrderedDict.h"
#include "engine/Random.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/DataTools.h"
#include "framework/NoticeTool.h"
#include "state/FoodModule.h"
#include "state/HouseModule.h"
#include "state/ItemsModule.h"
#include "state/KingModule.h"
#include "state/LanguageModule.h"
#include "state/MarketModule.h"
#include "state/MarketSeri.h"
#include "state/MyTool.h"
#include "state/PubModule.h"
#include "state/RoleModule.h"
#include "state/RoleRecycleModule.h"
#include "state/SlotModule.h"
#include "state/SlotSeri.h"
#include "state/TaskModule.h"
#include "state/TimerModule.h"
#include "state/TravellingMarketModule.h"
#include "tables/RoleData.h"
#include "tests/startroad/StartRoadFixture.h"

namespace startroad {
namespace {

using KoroFramework::NoticeTool;
using namespace KoroGame;

constexpr int kRestaurant = 22013;
constexpr int kPub = 22007;
constexpr int kMarket = 22008;
constexpr int kHouse = 22002;
constexpr int kCook = 4003;
constexpr int kSalad = 3001;  // level 1: 2 x item 31 and 1 x item 32 a portion, 30 s, price 25

// The shipped game with a player past the guide; the shops stand at the levels a test gives.
class ShopsTest : public StartRoadTest {
  protected:
    static constexpr const char* kUser = "u1";

    // The player starts with the statue at `homeLevel` (the home map's areas opened by it).
    void Start(int homeLevel = 1) {
        SeedFinishedGuide(kUser);
        const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
        engine::OrderedDict<int, SlotSeri> slots;
        slots.Add(statue, SlotSeri(statue, homeLevel, SlotType::building));
        KoroFramework::DataTools::SaveStruct(std::string("SLOTDIC") + kUser, slots);
        LoadHome();
        Login(kUser);
        ASSERT_TRUE(RunUntilTicking());
        StepSeconds(1.5);
    }
    static void Stand(int building, int level) {
        SlotModule::Instance().AddSlot(building, SlotSeri(building, level, SlotType::building));
    }
    // A house with room for a few pigs, and the cook at work in the restaurant.
    static void HireCook() {
        Stand(kHouse, 5);
        HouseModule::Instance().AddHouse(kHouse);
        RoleModule::Instance().AddRole(kCook);
        RoleModule::Instance().SetWorkingPlace(kCook, kRestaurant, RoleState::cooking);
    }
    static int Count(int id) { return ItemsModule::Instance().GetItemsCount(id); }
    static std::string Tr(const std::string& s) { return LanguageModule::Instance().GetLanguage(s); }

    template <typename T>
    T* Open(FrameEnum id) {
        auto open = Frames().GetFrames(id);
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }
    template <typename T, typename... A>
    T* Show(FrameEnum id, A... args) {
        KoroFrame::ShowFrame(id, args...);
        StepFrames(2);
        return Open<T>(id);
    }
    std::string Path(FrameEnum id) {
        auto open = Frames().GetFrames(id);
        return open.empty() ? std::string() : open.back()->gameObject().Path();
    }
    // The text of the open message dialog, then the dialog is closed.
    std::string TakeMessage() {
        const std::string path = Path(FrameEnum::UI_WindowCommon);
        engine::GameObject* o = path.empty() ? nullptr : engine().Find(path + "/Panel/Message");
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        const std::string message = t ? t->text : std::string();
        KoroFrame::HideFrame(FrameEnum::UI_WindowCommon);
        StepFrames(2);
        return message;
    }
    // The tradesman of that id on the home map.
    TravellingTradesman* Tradesman(int id) {
        for (const char* root : {"MapParent", "Maps", "World"})
            if (engine::GameObject* r = engine().Find(root))
                if (engine::GameObject* o = r->FindChild("TravellingTradesman" + std::to_string(id)))
                    return o->GetComponent<TravellingTradesman>();
        return nullptr;
    }
    ::testing::AssertionResult Press(FrameEnum window, const std::string& inside) {
        auto pressed = PressButton(Path(window) + "/" + inside);
        StepFrames(2);
        return pressed;
    }
};

// The kitchen's cook button without a cook, then a cook of three portions: short of one
// ingredient it takes nothing; with enough it takes three times the ingredients and runs three
// times the cook's time of one portion.
TEST_F(ShopsTest, CookingThreePortionsTakesThreeTimesTheIngredientsAndTheCooksTimeThreeTimes) {
    Start();
    Stand(kRestaurant, 1);
    auto* panel = Show<RestaurantUI>(FrameEnum::UI_Restaurant);
    ASSERT_TRUE(panel) << ErrorText();
    auto kitchen = [&](int k) { return panel->kitchenSlots[k]->GetComponent<RestaurantKitchen>(); };
    EXPECT_EQ(kitchen(0)->CurrentView(), RestaurantKitchen::View::idle);
    EXPECT_EQ(kitchen(1)->CurrentView(), RestaurantKitchen::View::locked);
    EXPECT_EQ(kitchen(2)->CurrentView(), RestaurantKitchen::View::locked);

    ASSERT_TRUE(Press(FrameEnum::UI_Restaurant, "Panel/Kitchens/Kitchen0/Unlock/CookButton"));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_RestaurantCook));
    EXPECT_EQ(TakeMessage(), Tr("缺少猪猪"));

    HireCook();
    ItemsModule::Instance().AddItems(31, 6);
    ItemsModule::Instance().AddItems(32, 2);
    ASSERT_TRUE(Press(FrameEnum::UI_Restaurant, "Panel/Kitchens/Kitchen0/Unlock/CookButton"));
    auto* cook = Open<RestaurantCookUI>(FrameEnum::UI_RestaurantCook);
    ASSERT_TRUE(cook) << ErrorText();
    EXPECT_EQ(cook->foodID, kSalad) << "the dialog opens on the first recipe of the restaurant's level";
    ASSERT_TRUE(Press(FrameEnum::UI_RestaurantCook, "Panel/AddPanel/Add"));
    ASSERT_TRUE(Press(FrameEnum::UI_RestaurantCook, "Panel/AddPanel/Add"));
    EXPECT_EQ(cook->count, 3);
    EXPECT_TRUE(cook->notEnoughResoucres) << "3 of item 32 needed, 2 held";
    ASSERT_TRUE(Press(FrameEnum::UI_RestaurantCook, "Panel/StartButton"));
    EXPECT_EQ(TakeMessage(), Tr("资源不足"));
    EXPECT_EQ(Count(31), 6);
    EXPECT_FALSE(TimerModule::Instance().HaveKey(267));

    ItemsModule::Instance().AddItems(32, 1);
    NoticeTool::Broadcast(NoticeEnum::UPDATERESTAURANTCOOK, engine::Args{engine::Box(kSalad)});
    EXPECT_EQ(cook->count, 3) << "the same dish keeps its portions";
    ASSERT_TRUE(Press(FrameEnum::UI_RestaurantCook, "Panel/StartButton"));
    EXPECT_EQ(Count(31), 0);
    EXPECT_EQ(Count(32), 0);
    const Timer* dish = TimerModule::Instance().GetTimerData(267);
    ASSERT_TRUE(dish);
    const std::vector<float> bonus = MyTool::GetRoleAllAddition(kCook);
    const float factor = std::max(0.05f, 1.0f - bonus[0]);
    EXPECT_EQ(dish->itemID, kSalad);
    EXPECT_EQ(dish->count, 3);
    EXPECT_EQ(dish->timeNeed, 3 * MyTool::ToIntMidpointRounding(factor * 30));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_RestaurantCook));
    EXPECT_EQ(kitchen(0)->CurrentView(), RestaurantKitchen::View::running);
    EXPECT_FALSE(panel->rolePanel->FindChild("Remove")->ActiveSelf())
        << "the cook stays while a kitchen is busy";
}

// A finished dish collected onto the counter counts once toward the dish tasks, a second press of
// a stale dialog grants nothing, and moving kept food onto the counter counts nothing again.
TEST_F(ShopsTest, AFinishedDishIsCollectedOnceAndCountsOnceTowardTheDishTasks) {
    Start();
    Stand(kRestaurant, 1);
    HireCook();
    auto& tasks = TaskModule::Instance();
    tasks.AddTask(10111);  // collect 5 dishes of any kind
    const int before = tasks.GetProgressNow(10111);
    TimerModule::Instance().AddTimer(267, kSalad, engine::Clock::Now().AddSeconds(-100), 60, 2, false);
    auto* panel = Show<RestaurantUI>(FrameEnum::UI_Restaurant);
    ASSERT_TRUE(panel) << ErrorText();
    auto* kitchen = panel->kitchenSlots[0]->GetComponent<RestaurantKitchen>();
    StepSeconds(1.1);
    EXPECT_EQ(kitchen->CurrentView(), RestaurantKitchen::View::complete);
    ASSERT_TRUE(Press(FrameEnum::UI_Restaurant, "Panel/Kitchens/Kitchen0/Unlock/HarvestButton"));
    auto* collect = Open<RestaurantGetFoodUI>(FrameEnum::UI_RestaurantGetFood);
    ASSERT_TRUE(collect);
    EXPECT_TRUE(collect->sellButton->ActiveSelf());
    EXPECT_TRUE(collect->bagButton->ActiveSelf()) << "a dish in neither stock offers both";

    collect->Collect(true);
    collect->Collect(true);
    StepFrames(2);
    auto& food = FoodModule::Instance();
    EXPECT_EQ(food.FindFoodCount(kSalad, true), 2);
    EXPECT_EQ(food.FindFoodCount(kSalad, false), 0);
    EXPECT_FALSE(TimerModule::Instance().HaveKey(267));
    EXPECT_EQ(tasks.GetProgressNow(10111), before + 2);
    EXPECT_EQ(kitchen->CurrentView(), RestaurantKitchen::View::idle);
    KoroFrame::HideFrame(FrameEnum::UI_RewardBag);
    StepFrames(2);

    // The next dish goes to the bag; only the bag is offered while the counter holds none of it.
    food.RemoveFoodAndAddToAnotherDic(kSalad, true);
    EXPECT_EQ(tasks.GetProgressNow(10111), before + 2) << "a move between the stocks is no gain";
    TimerModule::Instance().AddTimer(267, kSalad, engine::Clock::Now().AddSeconds(-100), 60, 1, false);
    NoticeTool::Broadcast(NoticeEnum::UPDATERESTAURANT);
    StepSeconds(1.1);
    ASSERT_TRUE(Press(FrameEnum::UI_Restaurant, "Panel/Kitchens/Kitchen0/Unlock/HarvestButton"));
    collect = Open<RestaurantGetFoodUI>(FrameEnum::UI_RestaurantGetFood);
    ASSERT_TRUE(collect);
    EXPECT_FALSE(collect->sellButton->ActiveSelf());
    EXPECT_TRUE(collect->bagButton->ActiveSelf());
    ASSERT_TRUE(Press(FrameEnum::UI_RestaurantGetFood, "Panel/BagButton"));
    EXPECT_EQ(food.FindFoodCount(kSalad, false), 3);
    EXPECT_EQ(tasks.GetProgressNow(10111), before + 3);
}

// Ten and a half 60-second cycles passed while the game was closed: the opening sells ten
// portions, the fresh timer is 30 s into its cycle, the takings are collected as coins; the cook
// taken off closes the restaurant and drops the timer.
TEST_F(ShopsTest, OpeningThePanelSellsTheCyclesPassedWhileClosedAndKeepsTheCurrentCycle) {
    Start();
    Stand(kRestaurant, 1);
    HireCook();
    auto& food = FoodModule::Instance();
    food.AddFood(kSalad, 12, true);
    TimerModule::Instance().AddTimer(kRestaurant, 0, engine::Clock::Now().AddSeconds(-630), 60, 999, true);
    auto* panel = Show<RestaurantUI>(FrameEnum::UI_Restaurant);
    ASSERT_TRUE(panel) << ErrorText();
    EXPECT_EQ(food.FindFoodCount(kSalad, true), 2);
    EXPECT_EQ(food.GetSellMoney(), 250);
    const Timer* cycle = TimerModule::Instance().GetTimerData(kRestaurant);
    ASSERT_TRUE(cycle);
    EXPECT_EQ(cycle->timeNeed, panel->GetFinalTime());
    EXPECT_EQ(TimerModule::Instance().GetNextTime(kRestaurant), cycle->timeNeed - 30);

    const int coins = Count(1);
    ASSERT_TRUE(Press(FrameEnum::UI_Restaurant, "Panel/Takings/GetMoneyButton"));
    EXPECT_EQ(Count(1), coins + 250);
    EXPECT_EQ(panel->sellMoneyText->text, "0");

    RoleModule::Instance().FreeRole(kCook);
    NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
    EXPECT_TRUE(panel->closeSign->ActiveSelf());
    EXPECT_FALSE(TimerModule::Instance().HaveKey(kRestaurant));
}

// A level 3 pub seats at most three pigs as different figures of picture 1; the set stays until
// PubUpdateTime has passed; a pig's numbers are the same on every look and after it joins.
TEST_F(ShopsTest, ThePubKeepsItsSetUntilTheRefreshTimeAndAPigKeepsItsNumbers) {
    Start();
    Stand(kPub, 3);
    PubModule::Instance().UpdatePubRole(3);
    auto* pub = Show<PubBag>(FrameEnum::UI_Pub);
    ASSERT_TRUE(pub);
    const std::vector<int> seated = PubModule::Instance().FindAllPubRoles(3);
    ASSERT_FALSE(seated.empty());
    ASSERT_LE(seated.size(), 3u);
    int figures = 0;
    for (int c = 0; c < pub->pubScenes[1]->ChildCount(); ++c)
        figures += pub->pubScenes[1]->Child(c)->ActiveSelf();
    EXPECT_EQ(figures, static_cast<int>(seated.size()));
    EXPECT_FALSE(pub->pubScenes[0]->ActiveSelf());

    KoroFrame::HideFrame(FrameEnum::UI_Pub);
    engine::Clock::Advance(1790);
    pub = Show<PubBag>(FrameEnum::UI_Pub);
    EXPECT_LE(PubModule::Instance().GetNextTime(), 10) << "no new draw before the refresh time";
    EXPECT_EQ(PubModule::Instance().FindAllPubRoles(3), seated);
    KoroFrame::HideFrame(FrameEnum::UI_Pub);
    engine::Clock::Advance(20);
    pub = Show<PubBag>(FrameEnum::UI_Pub);
    EXPECT_EQ(PubModule::Instance().GetNextTime(), 1800) << "the opening drew a new set";

    const int pig = PubModule::Instance().FindAllPubRoles(3).front();
    auto* detail = Show<PubRoleDetail>(FrameEnum::UI_ShowPubRolesDetail, pig);
    ASSERT_TRUE(detail);
    const std::string numbers =
        detail->powText->text + detail->inteText->text + detail->dilText->text + detail->lucText->text;
    KoroFrame::HideFrame(FrameEnum::UI_ShowPubRolesDetail);
    detail = Show<PubRoleDetail>(FrameEnum::UI_ShowPubRolesDetail, pig);
    EXPECT_EQ(detail->powText->text + detail->inteText->text + detail->dilText->text + detail->lucText->text,
              numbers);

    // No bed: both invitations answer with the same message and nothing happens.
    ASSERT_FALSE(HouseModule::Instance().HaveFreeHouse());
    ASSERT_TRUE(Press(FrameEnum::UI_ShowPubRolesDetail, "Panel/AdInviteButton"));
    EXPECT_EQ(TakeMessage(), Tr("没有足够的房间"));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_ADCommon));

    Stand(kHouse, 5);
    HouseModule::Instance().AddHouse(kHouse);
    detail->DiamondEvent();
    detail->DiamondEvent();  // a second answer seats nobody twice
    StepFrames(2);
    auto role = RoleModule::Instance().GetRole(pig);
    ASSERT_TRUE(role);
    EXPECT_EQ(std::to_string(role->power) + std::to_string(role->intelligence) +
                  std::to_string(role->diligent) + std::to_string(role->luck),
              numbers);
    EXPECT_FALSE(PubModule::Instance().HaveKey(pig));
}

TEST_F(ShopsTest, DiamondPricesOfAnInvitationGoByPotential) {
    Start();
    const int expected[] = {0, 3, 6, 12, 20, 30};
    for (int potential = 1; potential <= 5; ++potential) {
        int pig = 0;
        for (int id = 4001; id < 4100 && !pig; ++id)
            if (MyTool::RoleDataHaveRole(id) && RoleData::GetData(id)->Potential.Value() == potential)
                pig = id;
        ASSERT_NE(pig, 0) << potential;
        EXPECT_EQ(PubRoleDetail::GetInvitedDiamondCount(pig), expected[potential]) << potential;
    }
}

// A pig that asks for gifts the player lacks answers "礼物不足" and stays in the pub; the paid
// refresh with no ticket offers the ad or 1 diamond and a failed ad changes nothing.
TEST_F(ShopsTest, PubRefusalsChargeNothing) {
    Start();
    Stand(kPub, 3);
    Stand(kHouse, 5);
    HouseModule::Instance().AddHouse(kHouse);
    PubModule::Instance().UpdatePubRole(3);  // stamps the refresh, so the opening draws nothing
    PubModule::Instance().RemoveAllRoles();
    PubModule::Instance().AddRole(4005);  // asks for 4 of item 402
    auto* pub = Show<PubBag>(FrameEnum::UI_Pub);
    ASSERT_TRUE(pub);
    auto* detail = Show<PubRoleDetail>(FrameEnum::UI_ShowPubRolesDetail, 4005);
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->notEnoughGift);
    ASSERT_TRUE(Press(FrameEnum::UI_ShowPubRolesDetail, "Panel/InviteButton"));
    EXPECT_EQ(TakeMessage(), Tr("礼物不足"));
    EXPECT_TRUE(PubModule::Instance().HaveKey(4005));
    KoroFrame::HideFrame(FrameEnum::UI_ShowPubRolesDetail);
    StepFrames(2);

    Record(NoticeEnum::FRAME_ADD);
    ASSERT_EQ(Count(PubBag::kRefreshItem), 0);
    ASSERT_TRUE(Press(FrameEnum::UI_Pub, "Panel/Refresh/UpdateButton"));
    auto offers = Windows(FrameEnum::UI_ADCommon);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(engine::Arg<int>(offers[0], 5), 1) << "one diamond";
    const int nextTime = PubModule::Instance().GetNextTime();
    engine::Arg<AdCallback>(offers[0], 2)(AdReason::PubUpdate, false);
    EXPECT_EQ(PubModule::Instance().FindAllPubRoles(3), std::vector<int>{4005})
        << "a failed ad draws nothing";
    EXPECT_EQ(PubModule::Instance().GetNextTime(), nextTime);
}

// Thirteen lines make two pages that turn in 0.3 s; buying 3 of a line of 5 leaves 2 and takes
// three times the price; buying beyond the coins answers "金币不足" and changes nothing.
TEST_F(ShopsTest, ThirteenLinesMakeTwoPagesAndABuyTakesItsPriceAndShrinksTheLine) {
    std::vector<CargoSeri> lines;
    for (int k = 0; k < 13; ++k)
        lines.emplace_back(31 + (k % 8), 5, 10 + k, k == 0);
    engine::OrderedDict<int, MarketSeri> stock;
    stock.Add(1, MarketSeri(lines, {}));
    KoroFramework::DataTools::SaveStruct(std::string("MARKETDIC") + kUser, stock);
    KoroFramework::DataTools::SaveString(std::string("MARKETDATE") + kUser, engine::Clock::Now().ToIso());
    Start();
    Stand(kMarket, 1);
    auto* market = Show<MarketUI>(FrameEnum::UI_Market);
    ASSERT_TRUE(market);
    EXPECT_EQ(market->marketID, 1);
    EXPECT_EQ(market->pageCount, 2);
    ASSERT_EQ(market->boxes.size(), 24u);
    int shown = 0;
    for (const auto& box : market->boxes)
        shown += box->ActiveSelf();
    EXPECT_EQ(shown, 13);
    EXPECT_TRUE(market->boxes[0]->GetComponent<CargoBox>()->lowPriceSign->ActiveSelf());
    EXPECT_FALSE(market->boxes[1]->GetComponent<CargoBox>()->lowPriceSign->ActiveSelf());

    market->PageLeft();
    market->PageLeft();  // refused during the turn
    EXPECT_EQ(market->pageNow, 1);
    StepSeconds(0.4);
    EXPECT_FALSE(market->isMoving);
    EXPECT_EQ(market->bagPages[1]->Parent(), market->Anchor(1));
    market->PageLeft();  // refused at the last page
    EXPECT_EQ(market->pageNow, 1);

    ItemsModule::Instance().AddItems(1, 100 - Count(1));
    market->boxes[1]->GetComponent<CargoBox>()->cargoButton->onClick.Invoke();
    StepFrames(2);
    auto* trade = Open<CargoTradeUI>(FrameEnum::UI_CargoTrade);
    ASSERT_TRUE(trade);
    EXPECT_EQ(trade->maxCount, 5);
    ASSERT_TRUE(Press(FrameEnum::UI_CargoTrade, "Panel/Count/Add"));
    ASSERT_TRUE(Press(FrameEnum::UI_CargoTrade, "Panel/Count/Add"));
    EXPECT_EQ(trade->price, 3 * 11);
    const int held = Count(32);
    ASSERT_TRUE(Press(FrameEnum::UI_CargoTrade, "Panel/ConfirmButton"));
    EXPECT_FALSE(IsOpen(FrameEnum::UI_CargoTrade));
    EXPECT_EQ(Count(1), 100 - 33);
    EXPECT_EQ(Count(32), held + 3);
    EXPECT_EQ(MarketModule::Instance().GetMarketData(1)->cargoForSale[1].count, 2);
    EXPECT_EQ(market->pageNow, 0) << "the list is shown again from page 0";
    KoroFrame::HideFrame(FrameEnum::UI_RewardBag);
    StepFrames(2);

    market->boxes[12]->GetComponent<CargoBox>()->cargoButton->onClick.Invoke();
    StepFrames(2);
    trade = Open<CargoTradeUI>(FrameEnum::UI_CargoTrade);
    ASSERT_TRUE(trade);
    ASSERT_TRUE(Press(FrameEnum::UI_CargoTrade, "Panel/Count/Max"));
    EXPECT_EQ(trade->price, 5 * 22);
    ASSERT_TRUE(Press(FrameEnum::UI_CargoTrade, "Panel/ConfirmButton"));
    EXPECT_EQ(TakeMessage(), Tr("金币不足"));
    EXPECT_EQ(Count(1), 67);
    EXPECT_EQ(MarketModule::Instance().GetMarketData(1)->cargoForSale[12].count, 5);
}

// Draws seeds until the generator's next `rolls` percent rolls all succeed at `rate`, and seeds it
// so; the caller rolls them before anything else draws (the map's walkers draw every frame).
void SeedForArrivals(int rolls, int rate) {
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random::Seed(seed);
        bool all = true;
        for (int k = 0; k < rolls; ++k)
            all = all && engine::Random::Range(1, 101) <= rate;
        if (all) {
            engine::Random::Seed(seed);
            return;
        }
    }
}

// A tradesman whose roll succeeds comes at the interval's end with new goods, shows only once his
// king is known, and leaves at the end of his stay.
TEST_F(ShopsTest, ATradesmanComesAtTheIntervalsEndWithGoodsAndHidesUntilHisKingIsKnown) {
    Start();
    KingModule::Instance().AddKing(14001);
    TravellingTradesman* known = Tradesman(601);
    TravellingTradesman* stranger = Tradesman(602);
    ASSERT_TRUE(known && stranger);
    EXPECT_FALSE(known->Visible());
    ASSERT_EQ(TimerModule::Instance().GetTimerData(601)->itemID, 0);
    EXPECT_FALSE(SpecialMarketModule::Instance().GetTradesmanData(601));

    // Both rolls succeed: the tick's handlers run at once, before the next frame draws again.
    engine::Clock::Advance(1801);
    engine::Args none;
    SeedForArrivals(1, 40);
    known->Run(NoticeEnum::RUN, none);
    SeedForArrivals(1, 40);
    stranger->Run(NoticeEnum::RUN, none);
    EXPECT_EQ(TimerModule::Instance().GetTimerData(601)->itemID, 1);
    EXPECT_TRUE(known->Visible());
    ASSERT_TRUE(SpecialMarketModule::Instance().GetTradesmanData(601));
    EXPECT_FALSE(SpecialMarketModule::Instance().GetTradesmanData(601)->cargoForSale.empty());
    EXPECT_EQ(TimerModule::Instance().GetTimerData(602)->itemID, 1);
    EXPECT_FALSE(stranger->Visible()) << "his king is not known";
    EXPECT_TRUE(SpecialMarketModule::Instance().GetTradesmanData(602));

    engine::Clock::Advance(601);
    StepSeconds(1.1);
    EXPECT_EQ(TimerModule::Instance().GetTimerData(601)->itemID, 0);
    EXPECT_FALSE(known->Visible());
}

}  // namespace
}  // namespace startroad

namespace startroad {
namespace {

// Offscreen screenshots of the restaurant (a cook at work, a dish cooking, one finished, dishes on
// sale), the cook dialog, the pub, a waiting pig's detail, the market with a trade, the travelling
// tradesman on the home map and his window; with SNOUT_SCREENSHOT_DIR set they are kept there.
TEST_F(ShopsTest, TheShopWindowsAndTheTradesmanAreDrawn) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlPresenter::Options options;
    options.offscreen = true;
    options.fixed_step = 1.0 / 60;
    options.sound = false;
    auto window = std::make_unique<engine::SdlPresenter>(engine(), options);
    Start(5);
    Stand(kRestaurant, 4);
    Stand(kPub, 3);
    Stand(kMarket, 3);
    HireCook();
    KingModule::Instance().AddKing(14001);
    auto& food = FoodModule::Instance();
    food.AddFood(kSalad, 12, true);
    food.AddFood(3004, 3, true);
    food.AddSellMoney(kSalad);
    TimerModule::Instance().AddTimer(267, 3004, engine::Clock::Now(), 300, 2, false);
    TimerModule::Instance().AddTimer(268, kSalad, engine::Clock::Now().AddSeconds(-100), 30, 1, false);
    auto shoot = [&](const std::string& name) { Shoot(*window, name, 15); };
    KoroFrame::ShowFrame(FrameEnum::UI_Restaurant);
    shoot("shop-restaurant");
    ItemsModule::Instance().AddItems(31, 4);
    KoroFrame::ShowFrame(FrameEnum::UI_RestaurantCook, kRestaurant, 269);
    shoot("shop-restaurant-cook");
    KoroFrame::HideAllFrame();
    PubModule::Instance().UpdatePubRole(3);
    KoroFrame::ShowFrame(FrameEnum::UI_Pub);
    shoot("shop-pub");
    KoroFrame::ShowFrame(FrameEnum::UI_ShowPubRolesDetail, PubModule::Instance().FindAllPubRoles(3).front());
    shoot("shop-pub-detail");
    KoroFrame::HideAllFrame();
    MarketModule::Instance().UpdateMarket(3);
    KoroFrame::ShowFrame(FrameEnum::UI_Market);
    shoot("shop-market");
    if (auto* market = Open<MarketUI>(FrameEnum::UI_Market))
        if (!market->boxes.empty() && market->boxes[0]->ActiveSelf())
            market->boxes[0]->GetComponent<CargoBox>()->cargoButton->onClick.Invoke();
    shoot("shop-cargo-trade");
    KoroFrame::HideAllFrame();
    engine::Clock::Advance(1801);
    SeedForArrivals(1, 40);
    engine::Args none;
    if (TravellingTradesman* man = Tradesman(601)) {
        man->Run(NoticeEnum::RUN, none);
        engine::Transform& camera = engine::Camera::Main()->gameObject().transform();
        const engine::Vec3 at = man->gameObject().transform().Position();
        camera.SetPosition({at.x + 2.0f, at.y + 3.0f, camera.Position().z});
    }
    shoot("shop-tradesman-home");
    KoroFrame::ShowFrame(FrameEnum::UI_SpecialMarket, 601);
    shoot("shop-tradesman-window");
    EXPECT_TRUE(IsOpen(FrameEnum::UI_SpecialMarket));
}

}  // namespace
}  // namespace startroad
