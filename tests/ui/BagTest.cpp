/*
 * Drives the bag window by pressing its buttons and calling its methods, after putting stock into
 * the game's modules. Bag::SourceList turns a kind and a target into item ids, the window spreads
 * them over cells and pages, and BagBox::UsesOf gives the action behind an item, whose effect is
 * read from notices, messages, sounds, logs and the modules. Those records build up during a test,
 * so they are cleared just before the press that is to be measured. Opening and closing windows
 * needs frames to pass, so a check that a window is gone must step frames first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/NumberText.h"
#include "state/BookModule.h"
#include "state/CoffeeModule.h"
#include "state/FertilizerMonsterModule.h"
#include "state/FryTechnologyModule.h"
#include "state/RoleModule.h"
#include "state/SeedTechnologyModule.h"
#include "tests/ui/HudTest.h"
#include "ui/Bag.h"
#include "ui/BagBox.h"
#include "ui/BagMessage.h"
#include "ui/GetCoffeeUI.h"

namespace hud {
namespace {

using Ids = std::vector<int>;
using engine::LogLevel;

class BagTest : public HudTest {
  protected:
    void SetUp() override {
        HudTest::SetUp();
        // Notices named here turn up in notices_ by name; a test that needs another one calls
        // Record itself, as the drawing test does with SETWEAPONDRAWING.
        Record({NoticeEnum::PLANTING, NoticeEnum::APPLYFERTILIZER, NoticeEnum::APPLYFODDER,
                NoticeEnum::UPDATEPP, NoticeEnum::SEEDTECHNOLOGY_MAKE, NoticeEnum::CLOSEBAGUI});
    }
    // The ids of the cells shown, in cell order.
    static Ids Shown(const Bag& bag) {
        // Cells that are switched off are skipped, so a position in the result need not be the
        // same index in boxes.
        Ids ids;
        for (const auto& cell : bag.boxes)
            if (cell && cell->ActiveSelf()) ids.push_back(cell->GetComponent<BagBox>()->itemID);
        return ids;
    }
    static BagBox& Cell(const Bag& bag, std::size_t i) { return *bag.boxes.at(i)->GetComponent<BagBox>(); }
    // The close button (sound 5) closes the bag through CLOSEBAGUI.
    void CloseBag(Bag& bag) {
        // Without this, sounds from earlier steps would stand beside the 5 of the close button,
        // and the exact comparison would fail.
        ClearSeen();
        ASSERT_TRUE(Press(*bag.closeButton));
        EXPECT_EQ(Sounds(), std::vector<int>{5});
        StepFrames(2);
        EXPECT_FALSE(manager_->HaveFrame(Frame::UI_Bag));
    }
    // Researches nothing itself: it only sets up the house of the given level, in a slot whose id
    // is the building's own id.
    static void Research(int buildingLevel) {
        const int house = MyTool::GetbuildingID(BuildingData::BuildingEnum::seedTechnology);
        KoroGame::SlotModule::Instance().AddSlot(house, SlotSeri(house, buildingLevel, SlotType::building));
    }
};

// One stock, every page that reads it: seeds 11 (wheat) and 17 (a fruit tree) and 12, 13; fry
// 51 (freshwater) and 56 (saltwater); crops 31 and fruit 37; grass 505 and others 401 and 501;
// no fertilizer or fodder at all; seed 11 researched in a house of level 2.
TEST_F(BagTest, EachPageListsItsShareOfOneStock) {
    for (int id : {11, 17, 12, 13, 51, 56, 31, 37, 505, 401, 501})
        Items().AddItems(id, 3);
    KoroGame::SeedTechnologyModule::Instance().AddSeed(11);
    Research(2);
    const int house = MyTool::GetbuildingID(BuildingData::BuildingEnum::seedTechnology);
    // Order matters in these lists. Seeds were added as 11, 17, 12, 13, yet allSeed begins with
    // 13, because the higher level goes first; 17 and 12 share a level and keep the order in which
    // they were added. For seedTechnology_Make the target is the house, whose level 2 shuts out
    // 13.
    const struct {
        BagType kind;
        int target;
        Ids ids;
    } cases[] = {
        {BagType::seed, 3, {13, 12, 11}},  // the fruit seed 17 is a tree seed
        {BagType::treeSeed, 13, {17}},
        {BagType::allSeed, 0, {13, 17, 12, 11}},  // holding order within a level
        {BagType::freshwaterFry, 3, {51}},
        {BagType::saltwaterFry, 25, {56}},
        {BagType::crop, 0, {37, 31, 505}},  // grass last
        {BagType::other, 0, {401}},         // no fish roe, no grass
        {BagType::fertilizer, 3, {BagBox::kFreeFertilizerID}},
        {BagType::fodder, 3, {BagBox::kFreeFodderID}},
        {BagType::seedTechnology_Make, house, {17, 12}},  // 11 researched, 13 above the house
        {BagType::seedTechnology, 0, {11}},
        {BagType::coffee, 0, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Bag::SourceList(c.kind, c.target), c.ids) << BagTypeName(c.kind);
    // A kind that has no list gives an empty one and logs an error naming the kind.
    EXPECT_TRUE(Bag::SourceList(BagType::fishing, 0).empty());
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "未定义背包类型fishing"));
}

TEST_F(BagTest, TwentyThingsMakeOnePageAndTheTwentyFirstASecondThatSlidesIn) {
    auto& monsters = KoroGame::FertilizerMonsterModule::Instance();
    // Each call makes a record of its own, even for the same kind 6001. The records are numbered
    // from 20001, so these are 20001 to 20020 and fill one page exactly.
    for (int i = 0; i < 20; ++i)
        monsters.AddFertilizerMonster(6001, 1);
    Bag* bag = Open<Bag>(Frame::UI_Bag, BagType::fertilizerMonster);
    ASSERT_NE(bag, nullptr) << ErrorText();
    EXPECT_EQ(bag->pageCount, 1);
    EXPECT_EQ(bag->pageSigns.size(), 1u);
    EXPECT_EQ(Shown(*bag).size(), 20u);
    EXPECT_FALSE(Cell(*bag, 0).countText->gameObject().ActiveSelf()) << "monsters show no count";
    EXPECT_EQ(bag->messagePanel->nameText->text, MyTool::GetItemName(6001)) << "the kind of record 20001";
    CloseBag(*bag);

    monsters.AddFertilizerMonster(6001, 1);
    bag = Open<Bag>(Frame::UI_Bag, BagType::fertilizerMonster);
    // Cells come in whole pages: 21 records need 2 pages of 20, hence 40 cells. Cell 20 holds the
    // twenty-first record, 20001 + 20 = 20021.
    ASSERT_EQ(bag->pageCount, 2);
    ASSERT_EQ(bag->boxes.size(), 40u);
    EXPECT_EQ(bag->boxes[20]->Parent(), bag->bagPages[1].Get()) << "cell 20 opens the second page";
    EXPECT_EQ(Cell(*bag, 20).itemID, 20021);
    // The names give the way the pages slide: PageLeft goes on to the next page and PageRight goes
    // back.
    bag->PageRight();  // nothing before the first page
    EXPECT_FALSE(bag->isMoving);
    bag->PageLeft();
    EXPECT_TRUE(bag->isMoving);
    bag->PageLeft();  // ignored while sliding
    // The slide is over within 0.4 seconds; the page number, the page's parent and the selection
    // are checked only after that.
    StepSeconds(0.4);
    EXPECT_FALSE(bag->isMoving);
    EXPECT_EQ(bag->pageNow, 1);
    EXPECT_EQ(bag->bagPages[1]->Parent(), bag->bagPagePos[1].Get());
    EXPECT_EQ(bag->messagePanel->itemID, 20021) << "the new page's first cell is selected";
    EXPECT_EQ(bag->pageSigns[1]->GetComponent<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(bag->pageSigns[0]->GetComponent<engine::Image>()->color, Bag::kDefaultColor);
    bag->PageLeft();  // the last page is shown
    EXPECT_FALSE(bag->isMoving);
}

TEST_F(BagTest, CountsShowUpTo999AndFreeThingsSayFree) {
    EXPECT_EQ(BagBox::CountText(999), "X999");
    EXPECT_EQ(BagBox::CountText(1000), "999+");
    Items().AddItems(31, 1000);
    Bag* bag = Open<Bag>(Frame::UI_Bag, BagType::crop);
    EXPECT_EQ(Cell(*bag, 0).countText->text, "999+");
    CloseBag(*bag);
    // No fertilizer was added, yet the bag has a cell: the free one, which shows a word in place
    // of a count.
    bag = Open<Bag>(Frame::UI_Bag, BagType::fertilizer, 3);
    EXPECT_EQ(Cell(*bag, 0).countText->text, Tr("免费"));
}

TEST_F(BagTest, ConfirmRunsTheChoiceClosesAndThenOpensTheSeedOrFryBagOfThePlace) {
    // The targets lie on both sides of a change: place 12 leads to the seed bag and 13 to the tree
    // seeds, place 24 to freshwater fry and 25 to saltwater fry.
    const struct {
        BagType kind;
        int target;
        const char* notice;
        BagType next;
    } cases[] = {{BagType::fertilizer, 12, "APPLYFERTILIZER", BagType::seed},
                 {BagType::fertilizer, 13, "APPLYFERTILIZER", BagType::treeSeed},
                 {BagType::fodder, 24, "APPLYFODDER", BagType::freshwaterFry},
                 {BagType::fodder, 25, "APPLYFODDER", BagType::saltwaterFry}};
    for (const auto& c : cases) {
        notices_.clear();
        Bag* bag = Open<Bag>(Frame::UI_Bag, c.kind, c.target);
        ASSERT_NE(bag, nullptr) << ErrorText();
        EXPECT_FALSE(bag->allBagTabs->ActiveSelf());
        ClearSeen();
        ASSERT_TRUE(Press(*bag->comfirmButton));
        EXPECT_EQ(Sounds(), std::vector<int>{10});
        EXPECT_EQ(notices_, std::vector<std::string>{c.notice});
        // The single entry is the bag opened by the confirm; its argument 1 is the kind and
        // argument 2 the target, which must be passed on unchanged.
        ASSERT_EQ(WindowsOf(Frame::UI_Bag).size(), 1u) << c.target;
        EXPECT_EQ(engine::Arg<BagType>(WindowsOf(Frame::UI_Bag)[0].args, 1), c.next) << c.target;
        EXPECT_EQ(engine::Arg<int>(WindowsOf(Frame::UI_Bag)[0].args, 2), c.target);
        StepFrames(2);
        EXPECT_EQ(Window<Bag>(Frame::UI_Bag)->bagType, c.next) << "only the next bag stays";
        // Closes the follow-up bag, so the next case starts without one.
        KoroGame::KoroFrame::HideFrame(Frame::UI_Bag);
        StepFrames(2);
    }
    // a seed bag without seeds has nothing to confirm
    Bag* empty = Open<Bag>(Frame::UI_Bag, BagType::seed, 12);
    EXPECT_FALSE(empty->comfirmButton->ActiveSelf());
    EXPECT_TRUE(empty->emptyCover[0]->ActiveSelf());
}

TEST_F(BagTest, ADrawingAboveTheSmithysLevelIsRefusedUnlessItIsOfLevelSix) {
    const int smithy = MyTool::GetbuildingID(BuildingData::BuildingEnum::smithy);
    Record({NoticeEnum::SETWEAPONDRAWING});
    // Drawing 2003 needs a smithy of level 3, so it is refused at 2 and taken at 3. Drawing 2006
    // is of level 6 and is taken even at level 1.
    const struct {
        int smithyLevel;
        int drawing;
        bool taken;
    } cases[] = {{1, 2006, true}, {2, 2003, false}, {3, 2003, true}};
    for (const auto& c : cases) {
        auto& slots = KoroGame::SlotModule::Instance();
        // The smithy's slot is keyed by the building id, so the one from the case before must go
        // before a new level can be set up; the first case may find none.
        if (slots.HaveKey(smithy)) slots.RemoveSlot(smithy);
        slots.AddSlot(smithy, SlotSeri(smithy, c.smithyLevel, SlotType::building));
        notices_.clear();
        ClearSeen();
        // Runs the use directly, without a bag window.
        BagBox::UsesOf(c.drawing, BagType::weaponDrawing, smithy).first();
        EXPECT_EQ(notices_.size(), c.taken ? 1u : 0u) << c.drawing << " at " << c.smithyLevel;
        // The two outcomes exclude each other: a drawing that is taken sends one notice and shows
        // no message, a refused one shows one message and sends no notice.
        EXPECT_EQ(Messages().size(), c.taken ? 0u : 1u);
    }
}

TEST_F(BagTest, TheAllItemsBagSellsOnlyWhatIsHeldAndRebuildsItsList) {
    Items().AddItems(31, 12);  // wheat, price 10
    Items().AddItems(32, 1);
    Bag* bag = Open<Bag>(Frame::UI_Bag, BagType::all);
    ASSERT_NE(bag, nullptr) << ErrorText();
    // The kind `all` is not kept: the window switches to the kind of its first tab.
    EXPECT_EQ(bag->bagType, bag->bagTypes[0]);
    EXPECT_FALSE(bag->comfirmButton->ActiveSelf());
    Bag& b = *bag;
    ASSERT_EQ(Shown(b), (Ids{32, 31}));
    // Cell 1 is the wheat, as the list reads 32, 31.
    b.ClickCell(1);
    EXPECT_TRUE(b.sellButton->ActiveSelf());
    EXPECT_EQ(b.priceText->text, "10 " + Tr("出售"));
    // The sale starts at a count of 1, so the price is 10 and there is nothing to reduce.
    EXPECT_FALSE(b.reduceCountButton->ActiveSelf());
    ClearSeen();
    // The maximum is the 12 held, which makes 12 times 10 = 120, and the buttons that raise the
    // count disappear at that limit.
    ASSERT_TRUE(Press(*b.maxCountButton));
    EXPECT_EQ(Sounds(), std::vector<int>{12});
    EXPECT_EQ(b.sellCount, 12);
    EXPECT_FALSE(b.addCountButton->ActiveSelf());
    EXPECT_FALSE(b.maxCountButton->ActiveSelf());
    EXPECT_EQ(b.priceText->text, "120 " + Tr("出售"));
    // Only the difference is checked later, so the test does not depend on how many coins the
    // player starts with.
    const int coins = Items().GetItemsCount(1);
    ASSERT_TRUE(Press(*b.sellButton));
    EXPECT_EQ(Items().GetItemsCount(1), coins + 120);
    EXPECT_EQ(Items().GetItemsCount(31), 0);
    EXPECT_EQ(Shown(b), (Ids{32})) << "the list is rebuilt without the sold wheat";

    // a sale of more than is held takes and grants nothing
    b.sellItemID = 32;
    // Set directly, because the buttons stop at what is held; this way the check inside Sell
    // itself is reached.
    b.sellCount = 5;
    b.Sell();
    EXPECT_EQ(Items().GetItemsCount(32), 1);
    EXPECT_EQ(Items().GetItemsCount(1), coins + 120);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "a sale of 5 of item 32 refused"));

    // a tab again or during a slide changes nothing
    ClearSeen();
    // Tab 0 is already the open one, so not even a sound is played.
    b.TabChanged(0);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(BagTest, ACoffeeCountsTheStaminaUpAndClosesHalfASecondAfterwards) {
    auto& roles = KoroGame::RoleModule::Instance();
    roles.AddRole(4001);
    const int max = roles.GetPP_Max(4001);
    // The coffee gives 20, so with 12 missing the stamina must stop at the maximum, and with 0
    // missing the cup is used up all the same.
    for (const int missing : {12, 0}) {
        roles.GetRole(4001)->pp = max - missing;
        KoroGame::CoffeeModule::Instance().AddCoffee(25001, 1);  // gives 20
        notices_.clear();
        Bag* bag = Open<Bag>(Frame::UI_Bag, BagType::coffee, 4001);
        ASSERT_NE(bag, nullptr) << ErrorText();
        ASSERT_TRUE(Press(*bag->comfirmButton));
        EXPECT_EQ(roles.GetPP(4001), max);
        EXPECT_EQ(KoroGame::CoffeeModule::Instance().GetCoffeeCount(25001), 0) << "drunk at full stamina too";
        EXPECT_EQ(notices_, std::vector<std::string>{"UPDATEPP"});
        StepFrames(1);
        GetCoffeeUI* result = Window<GetCoffeeUI>(Frame::UI_GetCoffee);
        ASSERT_NE(result, nullptr) << ErrorText();
        // The pig already has its full stamina at this point; the window starts from the old value
        // and only counts up to the new one for display.
        EXPECT_EQ(result->ppStart, max - missing);
        EXPECT_EQ(result->ppText->text, engine::NumberText::Format(Tr("精力格式"), max - missing, max));
        double waited = 0;
        // The limit of 5 seconds makes a clip that never ends fail the assertion below instead of
        // hanging the test.
        while (!result->stopCheck && waited < 5) {
            StepSeconds(0.05);
            waited += 0.05;
        }
        ASSERT_TRUE(result->stopCheck) << "the clip ends";
        // Counting takes 0.1 seconds a point, so 12 points take 1.2 and this step is 1.6 seconds.
        // That leaves 0.4 seconds after the count, short of the half second, so the window is
        // still open; the next 0.25 take it past that and it closes.
        StepSeconds(0.1 * missing + 0.4);
        EXPECT_TRUE(manager_->HaveFrame(Frame::UI_GetCoffee)) << missing;
        EXPECT_EQ(result->ppStart, max);
        StepSeconds(0.25);
        EXPECT_FALSE(manager_->HaveFrame(Frame::UI_GetCoffee)) << missing;
        StepFrames(2);
    }
    // a pig dismissed meanwhile drinks nothing
    KoroGame::CoffeeModule::Instance().AddCoffee(25001, 1);
    // Role 4999 was never added, so the coffee must stay in stock and an error is logged.
    BagBox::UsesOf(25001, BagType::coffee, 4999).first();
    EXPECT_EQ(KoroGame::CoffeeModule::Instance().GetCoffeeCount(25001), 1);
    EXPECT_TRUE(Logs().Contains(LogLevel::Error, "the pig is not the player's"));
}

TEST_F(BagTest, AMaxedBookShowsTheFixedTextAndUsesNothing) {
    auto& roles = KoroGame::RoleModule::Instance();
    roles.AddRole(4001);
    roles.UpgradePower(4001, 1000);                     // up to the cap
    KoroGame::BookModule::Instance().AddBook(7001, 1);  // a power book
    // Messages() is compared as a whole list below, so anything shown during the setup has to be
    // gone.
    ClearSeen();
    BagBox::UsesOf(7001, BagType::book, 4001).first();
    EXPECT_EQ(Messages(), std::vector<std::string>{BagBox::kBookMaxedText});
    EXPECT_EQ(KoroGame::BookModule::Instance().GetBookCount(7001), 1);
    EXPECT_TRUE(WindowsOf(Frame::UI_ClassPig).empty());
}

TEST_F(BagTest, AResearchIsPaidWithFiveOfTheSeedOnlyWhenConfirmed) {
    Research(3);
    // Six seeds cover one payment of five and leave 1, too few for a second.
    Items().AddItems(12, 6);
    const int house = MyTool::GetbuildingID(BuildingData::BuildingEnum::seedTechnology);
    Bag* bag = Open<Bag>(Frame::UI_Bag, BagType::seedTechnology_Make, house);
    ASSERT_NE(bag, nullptr) << ErrorText();
    EXPECT_NE(bag->messagePanel->messageText->text.find(engine::NumberText::Format(Tr("所需研究时间"), 4.0f)),
              std::string::npos)
        << bag->messagePanel->messageText->text;  // 120 s a round, twice, in minutes
    ClearSeen();
    notices_.clear();
    // Confirming only opens a dialog; the payment itself waits in that dialog's arguments.
    ASSERT_TRUE(Press(*bag->comfirmButton));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Items().GetItemsCount(12), 6) << "nothing is paid before the dialog's confirm";
    // Taken as a copy, so the payment can be run once as the dialog's confirm would, and once more
    // to reach the refusal.
    const MyTool::Action pay = engine::Arg<MyTool::Action>(WindowsOf(Frame::UI_WindowCommon)[0].args, 2);
    pay();
    EXPECT_EQ(Items().GetItemsCount(12), 1);
    // The order is part of the check: the research is announced first, and only then is the bag
    // told to close.
    EXPECT_EQ(notices_, (std::vector<std::string>{"SEEDTECHNOLOGY_MAKE", "CLOSEBAGUI"}));
    notices_.clear();
    pay();  // one seed left: the pay module refuses, nothing is sent
    EXPECT_EQ(Items().GetItemsCount(12), 1);
    EXPECT_TRUE(notices_.empty());
}

}  // namespace
}  // namespace hud
