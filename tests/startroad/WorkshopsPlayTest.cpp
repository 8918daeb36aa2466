/*
 * Runs the school, smithy and trade windows through whole jobs: a choice, a pig at work, the
 * payment, a timer and the harvest, with the refusals on the way. A test writes a save with Seed,
 * loads and logs in with Start, and opens a window with Open. The pig is assigned in RoleModule
 * and the choice is made in a picker or sent by notice before the work can start. Long waits are
 * skipped by moving the clock and then stepping 1.5 s, so that the game sees the timer run out.
 * After Restart, what is found came from the save.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "buildings/SchoolSlot.h"
#include "buildings/SchoolUI.h"
#include "buildings/SmithyGetWeaponUI.h"
#include "buildings/SmithyUI.h"
#include "buildings/TradeRouteButton.h"
#include "buildings/TradeRoutesBag.h"
#include "buildings/TradeSlot.h"
#include "buildings/UI_Trade.h"
#include "engine/Clock.h"
#include "engine/OrderedDict.h"
#include "engine/sdl/SdlPresenter.h"
#include "framework/DataTools.h"
#include "framework/KoroFrame.h"
#include "state/AllTechnologyModule.h"
#include "state/BookModule.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/LogicModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/SlotSeri.h"
#include "state/TimerModule.h"
#include "state/TradeRoutesModule.h"
#include "state/WeaponDrawingModule.h"
#include "state/WeaponModule.h"
#include "tables/BookData.h"
#include "tables/TradeRoutesData.h"
#include "tables/WeapondrawingData.h"
#include "tests/startroad/StartRoadFixture.h"

namespace startroad {
namespace {

using KoroGame::TimerModule;

// Ids of the three buildings, used as keys of their slots; the smithy's also names its working
// place and its timer.
constexpr int kSmithy = 22009, kSchool = 22010, kTrade = 22017;
constexpr int kPig = 4001;

// The shipped game with the school, smithy and trade centre standing at chosen levels, one pig
// and the windows opened as the buildings' taps open them.
class WorkshopsPlayTest : public StartRoadTest {
  protected:
    static constexpr const char* kUser = "u1";

    // Writes the save and starts nothing, so it has to come before Start. A level of 0 leaves that
    // building out, while the statue is put at level 5 in each case.
    void Seed(int school, int smithy, int trade) {
        SeedFinishedGuide(kUser);
        engine::OrderedDict<int, SlotSeri> slots;
        const int statue = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
        slots.Add(statue, SlotSeri(statue, 5, SlotType::building));
        for (auto [id, level] :
             {std::pair{kSchool, school}, std::pair{kSmithy, smithy}, std::pair{kTrade, trade}})
            if (level > 0) slots.Add(id, SlotSeri(id, level, SlotType::building));
        KoroFramework::DataTools::SaveStruct(std::string("SLOTDIC") + kUser, slots);
    }
    void Start() {
        LoadHome();
        Login(kUser);
        ASSERT_TRUE(RunUntilTicking());
        StepSeconds(1.5);
    }
    // The game reloads as RELOADGAME does it: every module and listener goes.
    void Restart() {
        // Modules and listeners are dropped before the scene loads again, so the old ones neither
        // answer notices nor carry unsaved state over. Window and slot pointers taken before this
        // call are not used after it; the tests open the window again.
        KoroFramework::RootModule::DestroyInstance();
        KoroFramework::NoticeTool::UnRegisterAll();
        Start();
    }
    static int Count(int id) { return KoroGame::ItemsModule::Instance().GetItemsCount(id); }
    static void Give(int id, int count) { KoroGame::ItemsModule::Instance().AddItems(id, count); }
    static void HirePig() {
        auto& roles = KoroGame::RoleModule::Instance();
        if (!roles.HaveKey(kPig)) roles.AddRole(kPig);
    }
    // Adds the negative of the pig's present pp, which brings it to 0: 80 becomes 80 - 80. The pig
    // must have been hired, as its role is read.
    static void Tire(int pig) {
        auto& roles = KoroGame::RoleModule::Instance();
        roles.AddPP(pig, -roles.GetRole(pig)->pp);
    }

    // A window that is already open is hidden first, so that it is shown afresh, and two frames
    // after each step let the change take hold. Gives nullptr when nothing opened or when the last
    // frame is not a T.
    template <typename T>
    T* Open(FrameEnum id) {
        if (IsOpen(id)) KoroGame::KoroFrame::HideFrame(id);
        StepFrames(2);
        KoroGame::KoroFrame::ShowFrame(id);
        StepFrames(2);
        auto open = Frames().GetFrames(id);
        return open.empty() ? nullptr : dynamic_cast<T*>(open.back());
    }
    // Gives the scene path of the last frame open under the id, or an empty string, which callers
    // test before adding a child's path to it.
    std::string WindowPath(FrameEnum id) {
        auto open = Frames().GetFrames(id);
        return open.empty() ? std::string() : open.back()->gameObject().Path();
    }
    // The text of the open message dialog, then closes it ("" when none is open).
    std::string TakeDialog() {
        StepSeconds(0.2);  // shortage messages come 0.1 s late
        const std::string path = WindowPath(FrameEnum::UI_WindowCommon);
        engine::GameObject* text = path.empty() ? nullptr : engine().Find(path + "/Panel/Message");
        auto* t = text ? text->GetComponent<engine::Text>() : nullptr;
        // The words are copied before the window is hidden, so the result does not depend on the
        // dialog still being there.
        const std::string said = t ? t->text : std::string();
        KoroGame::KoroFrame::HideFrame(FrameEnum::UI_WindowCommon);
        StepFrames(2);
        return said;
    }
    // Expected messages are looked up by key, so the comparison holds in whichever language the
    // game runs.
    static std::string Say(const std::string& key) {
        return KoroGame::LanguageModule::Instance().GetLanguage(key);
    }
    // Shares its name with the window opener but does another job: it tells whether an object
    // exists and is itself active, and an empty reference counts as closed.
    static bool Open(const engine::Ref<engine::GameObject>& o) { return o && o->ActiveSelf(); }
};

// Level 2 shows one open class-room; the upgrade to 3 rebuilds the window with the second open.
TEST_F(WorkshopsPlayTest, TheSchoolOpensOneClassRoomAtLevelTwoAndItsUpgradeToThreeOpensTheSecond) {
    Seed(2, 1, 1);
    Start();
    auto* school = Open<SchoolUI>(FrameEnum::UI_School);
    ASSERT_TRUE(school) << ErrorText();
    ASSERT_EQ(school->schoolSlots.size(), 2u);
    auto opened = [&] {
        std::vector<bool> open;
        for (auto& o : school->schoolSlots) {
            auto* slot = o->GetComponent<SchoolSlot>();
            // Exactly one of the two faces may show; both or neither fails here.
            EXPECT_NE(Open(slot->unlockUI), Open(slot->lockUI));
            // A room counts as open only if the window shows it so and SlotModule also holds its
            // slot.
            open.push_back(Open(slot->unlockUI) && KoroGame::SlotModule::Instance().HaveKey(slot->slotID));
        }
        return open;
    };
    EXPECT_EQ(opened(), (std::vector<bool>{true, false}));
    for (int id = 1; id <= 3; ++id)
        Give(id, 100000);
    school->Upgrade();
    EXPECT_EQ(KoroGame::SlotModule::Instance().GetSlotLevel(kSchool), 3);
    // opened reads schoolSlots again on each call, so it sees the rebuilt rooms and not those of
    // the first check.
    EXPECT_EQ(opened(), (std::vector<bool>{true, true}));
}

// A lesson as a player gives it: a book chosen in the picker, a pig on the card, the start; the
// game ends during the lesson, the clock passes its time, and the harvest gives one book.
TEST_F(WorkshopsPlayTest, ALessonPaysItsPriceRunsItsBonusTimeSurvivesARestartAndYieldsOneBook) {
    Seed(3, 1, 1);
    Start();
    HirePig();
    auto* school = Open<SchoolUI>(FrameEnum::UI_School);
    ASSERT_TRUE(school);
    // The lesson runs in the second room; the first is watched to see that the choice does not
    // reach it as well.
    auto* slot = school->schoolSlots[1]->GetComponent<SchoolSlot>();
    auto* other = school->schoolSlots[0]->GetComponent<SchoolSlot>();
    KoroGame::RoleModule::Instance().SetWorkingPlace(kPig, slot->slotID, RoleState::bookMaking);
    // Sent after the assignment, so listeners find the pig already at its place.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);

    ASSERT_TRUE(PressButton(slot->bookButton->gameObject().Path()));
    StepFrames(2);
    const std::string picker = WindowPath(FrameEnum::UI_ShowBooks);
    ASSERT_FALSE(picker.empty());
    // Book0 is the first entry of the picker, which is why the choice is compared with the front
    // of the list of books further down.
    ASSERT_TRUE(PressButton(picker + "/Panel/Books/Book0/Choose"));
    StepFrames(2);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_ShowBooks));
    const int book = KoroGame::BookModule::Instance().FindAllBook_Make(3).front();
    EXPECT_EQ(slot->bookID, book);
    EXPECT_EQ(other->bookID, 0) << "the choice names its slot";
    auto row = BookData::GetData(book);

    // Short of coins: nothing is taken and nothing starts.
    KoroGame::ItemsModule::Instance().ReduceItems(1, Count(1));
    ASSERT_TRUE(PressButton(slot->startButton->gameObject().Path()));
    EXPECT_EQ(TakeDialog(), Say("金币不足"));
    EXPECT_FALSE(TimerModule::Instance().HaveKey(slot->slotID));
    // Read after the refusal, so the later difference of 10 belongs to the start that succeeds.
    const int pp = KoroGame::RoleModule::Instance().GetRole(kPig)->pp;

    Give(1, 1000);
    const float bonus = MyTool::GetRoleAllAddition(kPig)[0];
    // The pig's first bonus shortens the lesson: a bonus of 0.1 on 600 s would leave 540 s. The
    // sum is done in float and with the game's own rounding, so that it equals the timer to the
    // second.
    const int expected = MyTool::ToIntMidpointRounding((1.0f - bonus) * static_cast<float>(row->TimeNeed));
    ASSERT_TRUE(PressButton(slot->startButton->gameObject().Path()));
    slot->StartWork();  // a second start while it runs is nothing
    EXPECT_EQ(Count(1), 1000 - row->MoneyCost);
    EXPECT_EQ(KoroGame::RoleModule::Instance().GetRole(kPig)->pp, pp - 10);
    ASSERT_TRUE(TimerModule::Instance().HaveKey(slot->slotID));
    EXPECT_EQ(TimerModule::Instance().GetTimerData(slot->slotID)->timeNeed, expected);
    EXPECT_TRUE(Open(slot->runObjects[0]));

    // The speed-up: an ad that reports failure changes nothing.
    Record(NoticeEnum::FRAME_ADD);
    ASSERT_TRUE(PressButton(slot->adButton->gameObject().Path()));
    auto offers = Windows(FrameEnum::UI_ADCommon);
    ASSERT_EQ(offers.size(), 1u);
    const int left = TimerModule::Instance().GetNextTime(slot->slotID);
    EXPECT_EQ(engine::Arg<int>(offers[0], 5), left) << "the dialog gets the seconds left";
    // Argument 2 is the dialog's callback; calling it with false stands for an ad that failed,
    // with no ad involved.
    engine::Arg<AdCallback>(offers[0], 2)(AdReason::SchoolTime, false);
    EXPECT_EQ(TimerModule::Instance().GetNextTime(slot->slotID), left);
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_ADCommon);
    StepFrames(2);

    Restart();
    school = Open<SchoolUI>(FrameEnum::UI_School);
    slot = school->schoolSlots[1]->GetComponent<SchoolSlot>();
    EXPECT_EQ(slot->bookID, book) << "the lesson is whole after a restart";
    EXPECT_TRUE(Open(slot->runObjects[0]));
    const int before = KoroGame::BookModule::Instance().GetBookCount(book);
    slot->Harvest();
    EXPECT_EQ(KoroGame::BookModule::Instance().GetBookCount(book), before) << "not yet run out";

    // One second past the lesson's whole length, counted from now, so the timer has run out
    // whatever part of it had already passed.
    engine::Clock::Advance(expected + 1);
    StepSeconds(1.5);
    EXPECT_TRUE(Open(slot->completeObjects[0]));
    ASSERT_TRUE(PressButton(slot->harvestButton->gameObject().Path()));
    // Harvesting again at once must add nothing; the count below rises by one in total.
    slot->Harvest();
    EXPECT_EQ(KoroGame::BookModule::Instance().GetBookCount(book), before + 1);
    EXPECT_FALSE(TimerModule::Instance().HaveKey(slot->slotID));
    EXPECT_EQ(slot->bookID, 0);
    EXPECT_TRUE(Open(slot->idleObjects[0]));
}

TEST_F(WorkshopsPlayTest, TheSmithyChecksChoiceThenResourcesThenStaminaAndOwnsTheForgedPieceAtOnce) {
    Seed(1, 3, 1);
    Start();
    HirePig();
    constexpr int kDrawing = 2001;
    auto* smithy = Open<SmithyUI>(FrameEnum::UI_Smithy);
    ASSERT_TRUE(smithy) << ErrorText();
    EXPECT_TRUE(Open(smithy->scenes[1])) << "level 3 shows the second picture";
    EXPECT_FALSE(Open(smithy->scenes[0]));

    KoroGame::RoleModule::Instance().SetWorkingPlace(kPig, kSmithy, RoleState::forging);
    // Sent while WeaponDrawingModule holds no such drawing, so the forge still sees nothing
    // chosen.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETWEAPONDRAWING, engine::Args{engine::Box(kDrawing)});
    smithy->StartForge();
    EXPECT_EQ(TakeDialog(), Say("未选择")) << "the drawing is not owned";

    KoroGame::WeaponDrawingModule::Instance().AddWeaponDrawing(kDrawing, 1);
    // The pig is tired before the resources are given, so both conditions fail together and the
    // message tells which is checked first.
    Tire(kPig);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
    smithy->StartForge();
    EXPECT_EQ(TakeDialog(), Say("资源不足")) << "resources come before stamina";

    auto draw = WeapondrawingData::GetData(kDrawing);
    // The list of resources can end early with a 0, so the loop stops there. Five more of each
    // than needed are given, and the same 5 must be left once the forge has been paid.
    for (std::size_t i = 0; i < draw->Resources.size() && draw->Resources[i] != 0; ++i)
        Give(draw->Resources[i], draw->Count[i] + 5);
    smithy->StartForge();
    EXPECT_EQ(TakeDialog(), Say("精力不足"));
    EXPECT_FALSE(TimerModule::Instance().HaveKey(kSmithy));
    EXPECT_EQ(Count(draw->Resources[0]), draw->Count[0] + 5) << "nothing charged";

    KoroGame::RoleModule::Instance().AddPP(kPig, 100);
    smithy->StartForge();
    smithy->StartForge();  // pressed twice: one forge
    ASSERT_TRUE(TimerModule::Instance().HaveKey(kSmithy));
    for (std::size_t i = 0; i < draw->Resources.size() && draw->Resources[i] != 0; ++i)
        EXPECT_EQ(Count(draw->Resources[i]), 5);
    EXPECT_FALSE(KoroGame::WeaponDrawingModule::Instance().HaveKey(kDrawing)) << "the drawing is used up";

    // Recording starts before the harvest so that its single result window can be counted.
    Record(NoticeEnum::FRAME_ADD);
    engine::Clock::Advance(draw->Time + 1);
    StepSeconds(1.5);
    EXPECT_TRUE(Open(smithy->completeObjects[0]));
    smithy->Harvest();
    StepFrames(2);
    auto result = Windows(FrameEnum::UI_SmithyGetWeapon);
    ASSERT_EQ(result.size(), 1u);
    auto open = Frames().GetFrames(FrameEnum::UI_SmithyGetWeapon);
    ASSERT_FALSE(open.empty());
    auto* window = dynamic_cast<SmithyGetWeaponUI*>(open.back());
    ASSERT_TRUE(window);
    const int first = window->weaponID;
    auto& weapons = KoroGame::WeaponModule::Instance();
    EXPECT_EQ(weapons.GetWeaponCount(first), 1) << "owned as the window opens";
    EXPECT_FALSE(TimerModule::Instance().HaveKey(kSmithy));
    EXPECT_TRUE(KoroGame::RoleModule::Instance().GetWokringRole(kSmithy).empty()) << "the pig is released";

    window->AdEvent(AdReason::WeaponUpdate, false);
    EXPECT_EQ(window->weaponID, first) << "a failed ad re-draws nothing";
    // The re-draw swaps rather than adds: the first weapon goes from 1 to 0 and the second from 0
    // to 1. The retry button is hidden with it.
    window->DiamondEvent();
    const int second = window->weaponID;
    EXPECT_NE(second, first);
    EXPECT_EQ(weapons.GetWeaponCount(first), 0);
    EXPECT_EQ(weapons.GetWeaponCount(second), 1);
    EXPECT_FALSE(window->retryButton->gameObject().ActiveSelf());
    window->DiamondEvent();  // a second re-draw is refused
    EXPECT_EQ(window->weaponID, second);
    EXPECT_EQ(weapons.GetWeaponCount(second), 1);
    ASSERT_TRUE(PressButton(window->getButton->gameObject().Path()));
    StepFrames(2);
    EXPECT_EQ(weapons.GetWeaponCount(second), 1) << "taking it shows it, the count stays";
}

TEST_F(WorkshopsPlayTest, ATradeRunYieldsTheTruncatedBaseTimesTheGainAndUsesUpATemporaryRoute) {
    Seed(1, 1, 3);
    Start();
    HirePig();
    auto& tech = KoroGame::AllTechnologyModule::Instance();
    {
        // A bare slot outside any window is enough to test the rounding. The gain lives in a
        // shared module, so it is put back to 1.0 for the trade that follows.
        TradeSlot probe;
        tech.value_Trade = 1.3f;
        EXPECT_EQ(probe.GetFinalCount(7), 9) << "7 x 1.3 = 9.1";
        tech.value_Trade = 1.5f;
        EXPECT_EQ(probe.GetFinalCount(5), 8) << "7.5 rounds away from zero";
        tech.value_Trade = 1.0f;
    }
    auto* trade = Open<UI_Trade>(FrameEnum::UI_Trade);
    ASSERT_TRUE(trade) << ErrorText();
    auto* slot = trade->tradeSlots[0]->GetComponent<TradeSlot>();
    EXPECT_TRUE(Open(trade->tradeSlots[1]->GetComponent<TradeSlot>()->UnlockUI)) << "level 3 opens two slots";

    // A temporary route: refused payment keeps it; the start removes it from the picker.
    auto& routes = KoroGame::TradeRoutesModule::Instance();
    constexpr int kTemporary = 16005;
    routes.AddTradeRoute(kTemporary);
    auto row = TradeRoutesData::GetData(kTemporary);
    KoroGame::RoleModule::Instance().SetWorkingPlace(kPig, slot->tradeSlotID, RoleState::trading);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
    KoroFramework::NoticeTool::Broadcast(
        NoticeEnum::SETTRADEROUTE, engine::Args{engine::Box(slot->tradeSlotID), engine::Box(kTemporary)});
    // Empties the stock of what the route takes, so that the start is refused for want of
    // resources.
    KoroGame::ItemsModule::Instance().ReduceItems(row->Resources1, Count(row->Resources1));
    slot->StartTrade();
    EXPECT_EQ(TakeDialog(), Say("资源不足"));
    EXPECT_TRUE(routes.HaveKey(kTemporary));

    // Index 0 holds the amount for level 1; exactly that much is given, so the stock is at 0 after
    // the start.
    Give(row->Resources1, row->Resources1Count[0]);
    const int gained = Count(row->Resources2);
    slot->StartTrade();
    EXPECT_FALSE(routes.HaveKey(kTemporary));
    EXPECT_EQ(Count(row->Resources1), 0);
    ASSERT_TRUE(TimerModule::Instance().HaveKey(slot->tradeSlotID));
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_ShowTradeRoutes, slot->tradeSlotID);
    StepFrames(2);
    auto* picker = dynamic_cast<TradeRoutesBag*>(Frames().GetFrames(FrameEnum::UI_ShowTradeRoutes).back());
    picker->ShowTemporaryRoutes();
    // Buttons may stay in the list after their route is gone, so each is checked for being
    // inactive.
    for (auto& entry : picker->temporaryRouteButtons)
        EXPECT_FALSE(entry->ActiveSelf());

    // A fixed route at the trade centre's level cannot go up.
    picker->ShowFixedRoutes();
    auto* fixed = picker->fixedRouteButtons[0]->GetComponent<TradeRouteButton>();
    // Two steps take the fixed route from level 1 to 3, the level of the trade centre. Set then
    // gives the entry its route again at the new level.
    routes.UpgradeTradeRoute(fixed->tradeRouteID);
    routes.UpgradeTradeRoute(fixed->tradeRouteID);
    fixed->Set(slot->tradeSlotID, fixed->tradeRouteID);
    const int coins = Count(1);
    // Both ways are closed: the message path says so, and Upgrade called directly changes neither
    // level nor coins.
    fixed->Upgrade_Message();
    EXPECT_EQ(TakeDialog(), Say("等级上限"));
    fixed->Upgrade();
    EXPECT_EQ(routes.GetTradeRouteLevel(fixed->tradeRouteID), 3);
    EXPECT_EQ(Count(1), coins);
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_ShowTradeRoutes);

    Restart();
    trade = Open<UI_Trade>(FrameEnum::UI_Trade);
    slot = trade->tradeSlots[0]->GetComponent<TradeSlot>();
    EXPECT_EQ(slot->tradeRouteID, kTemporary) << "the run is whole after a restart";
    engine::Clock::Advance(TimerModule::Instance().GetTimerData(slot->tradeSlotID)->timeNeed + 1);
    StepSeconds(1.5);
    // The cast cuts the fraction off before the gain is applied: 2.5 x 3 = 7.5 becomes 7, and a
    // gain of 1.2 makes that 8.4, rounded to 8. Without the cut it would be 9.
    const int base = static_cast<int>(row->Rate[0] * static_cast<float>(row->Resources1Count[0]));
    // Technology and the pig's second bonus are added together, not multiplied. The gain is worked
    // out while the pig is still assigned, since the harvest releases it.
    const float gain =
        KoroGame::AllTechnologyModule::Instance().value_Trade + MyTool::GetRoleAllAddition(kPig)[1];
    slot->Harvest();
    EXPECT_EQ(Count(row->Resources2),
              gained + MyTool::ToIntMidpointRounding(gain * static_cast<float>(base)));
    EXPECT_TRUE(KoroGame::RoleModule::Instance().GetWokringRole(slot->tradeSlotID).empty());
    EXPECT_FALSE(TimerModule::Instance().HaveKey(slot->tradeSlotID));
}

// Below the trade centre's level a fixed route goes up for its coins after the confirmation, and a
// slot showing it shows the new level's goods at once; the picker lists every temporary route.
TEST_F(WorkshopsPlayTest, ARouteUpgradeRefreshesTheSlotAndThePickerListsEveryTemporaryRoute) {
    Seed(1, 1, 3);
    Start();
    auto& routes = KoroGame::TradeRoutesModule::Instance();
    for (int id : {16005, 16006, 16007})
        routes.AddTradeRoute(id);
    auto* trade = Open<UI_Trade>(FrameEnum::UI_Trade);
    ASSERT_TRUE(trade);
    // There is no pig and no trade here: the slot merely shows a chosen route, which is enough to
    // see its text refresh.
    auto* slot = trade->tradeSlots[1]->GetComponent<TradeSlot>();
    constexpr int kRoute = 16001;
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETTRADEROUTE,
                                         engine::Args{engine::Box(slot->tradeSlotID), engine::Box(kRoute)});
    EXPECT_EQ(slot->resource2CountText->text, "60") << "3 x 20 at level 1";

    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_ShowTradeRoutes, slot->tradeSlotID);
    StepFrames(2);
    auto* picker = dynamic_cast<TradeRoutesBag*>(Frames().GetFrames(FrameEnum::UI_ShowTradeRoutes).back());
    ASSERT_TRUE(picker);
    picker->ShowTemporaryRoutes();
    int shown = 0;
    for (auto& entry : picker->temporaryRouteButtons)
        shown += entry->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(picker->temporaryRouteButtons.size(), 3u) << "two copies beside the one made in the template";

    picker->ShowFixedRoutes();
    auto* entry = picker->fixedRouteButtons[0]->GetComponent<TradeRouteButton>();
    ASSERT_EQ(entry->tradeRouteID, kRoute);
    auto row = TradeRoutesData::GetData(kRoute);
    Give(1, row->UpgradeCost);
    // Read after the gift, so the difference below is the price alone, whatever the player had
    // before.
    const int coins = Count(1);
    entry->Upgrade_Message();
    // Upgrade_Message opens a dialog first; the upgrade itself waits for the confirm button.
    StepFrames(2);
    const std::string dialog = WindowPath(FrameEnum::UI_WindowCommon);
    ASSERT_FALSE(dialog.empty());
    ASSERT_TRUE(PressButton(dialog + "/Panel/ConfirmButton"));
    StepFrames(2);
    EXPECT_EQ(routes.GetTradeRouteLevel(kRoute), 2);
    EXPECT_EQ(Count(1), coins - row->UpgradeCost);
    // The test sends the slot no notice after the upgrade, so the new text must come from the
    // upgrade itself.
    EXPECT_EQ(slot->resource2CountText->text, "96") << "3.2 x 30 at level 2";
}

// The route map of a slot scrolls while its trade runs and stands still while the slot waits
// for a start, and again once the goods are taken.
TEST_F(WorkshopsPlayTest, TheRouteMapScrollsOnlyWhileATradeRuns) {
    Seed(1, 1, 3);
    Start();
    HirePig();
    auto* trade = Open<UI_Trade>(FrameEnum::UI_Trade);
    ASSERT_TRUE(trade);
    auto* slot = trade->tradeSlots[0]->GetComponent<TradeSlot>();
    ASSERT_EQ(slot->maps.size(), 3u);
    KoroGame::RoleModule::Instance().SetWorkingPlace(kPig, slot->tradeSlotID, RoleState::trading);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETTRADEROUTE,
                                         engine::Args{engine::Box(slot->tradeSlotID), engine::Box(16001)});
    auto at = [&] { return slot->maps[0]->gameObject().transform().LocalPosition().x; };
    // Compares the first map's place before and after five frames; a shift of whatever size counts
    // as scrolling.
    auto moves = [&] {
        const float before = at();
        StepFrames(5);
        return at() != before;
    };
    // The map has to be visible, or a still one would prove nothing.
    ASSERT_TRUE(Open(slot->map));
    EXPECT_FALSE(moves()) << "a route chosen, no trade yet";
    Give(2, 100);
    slot->StartTrade();
    ASSERT_TRUE(TimerModule::Instance().HaveKey(slot->tradeSlotID));
    EXPECT_TRUE(moves()) << "the trade runs";

    engine::Clock::Advance(TimerModule::Instance().GetTimerData(slot->tradeSlotID)->timeNeed + 1);
    StepSeconds(1.5);
    slot->Harvest();
    // The route is chosen again to bring back the state of the first check, so the map stands
    // still because no trade runs and not because no route is set.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETTRADEROUTE,
                                         engine::Args{engine::Box(slot->tradeSlotID), engine::Box(16001)});
    EXPECT_FALSE(moves()) << "the goods taken";
}

// Offscreen screenshots of the three windows at work and of the pickers; with
// SNOUT_SCREENSHOT_DIR set they are kept there.
TEST_F(WorkshopsPlayTest, TheSchoolSmithyAndTradeWindowsAreDrawnAtWork) {
    // Set before the presenter is built, as SDL reads it when its video part starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::SdlPresenter::Options options;
    options.offscreen = true;
    options.fixed_step = 1.0 / 60;
    options.sound = false;
    auto window = std::make_unique<engine::SdlPresenter>(engine(), options);
    Seed(3, 4, 3);
    Start();
    HirePig();
    // A pig works at one place at a time, so a second one lets both class-rooms be manned and
    // later takes the trade slot.
    KoroGame::RoleModule::Instance().AddRole(4002);
    const char* keep = std::getenv("SNOUT_SCREENSHOT_DIR");
    // Thirty drawn frames let a window settle before its picture is taken. Each call also checks
    // that no text runs out of its box. A failed ASSERT leaves only this lambda, and the test goes
    // on.
    auto shoot = [&](const std::string& name) {
        for (int i = 0; i < 30; ++i)
            window->Frame();
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : DataDir()) / (name + ".png");
        ASSERT_TRUE(window->SaveScreenshot(file));
        EXPECT_EQ(TextsRunningOut(), "") << name;
    };
    for (int id = 1; id <= 3; ++id)
        Give(id, 5000);
    Give(101, 10);
    Give(111, 10);

    auto* school = Open<SchoolUI>(FrameEnum::UI_School);
    ASSERT_TRUE(school);
    auto* first = school->schoolSlots[0]->GetComponent<SchoolSlot>();
    auto* second = school->schoolSlots[1]->GetComponent<SchoolSlot>();
    KoroGame::RoleModule::Instance().SetWorkingPlace(kPig, first->slotID, RoleState::bookMaking);
    KoroGame::RoleModule::Instance().SetWorkingPlace(4002, second->slotID, RoleState::bookMaking);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
    const auto books = KoroGame::BookModule::Instance().FindAllBook_Make(3);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETBOOK,
                                         engine::Args{engine::Box(first->slotID), engine::Box(books[0])});
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETBOOK,
                                         engine::Args{engine::Box(second->slotID), engine::Box(books[1])});
    // The second room is left waiting, so one picture shows a running lesson beside one not yet
    // started.
    first->StartWork();
    shoot("workshops-school");
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_ShowBooks, kSchool, second->slotID);
    shoot("workshops-books");
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_ShowBooks);
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_School);

    // The drawing has to be owned before it is chosen, or the smithy treats it as not selected.
    KoroGame::WeaponDrawingModule::Instance().AddWeaponDrawing(2001, 1);
    auto* smithy = Open<SmithyUI>(FrameEnum::UI_Smithy);
    ASSERT_TRUE(smithy);
    KoroGame::RoleModule::Instance().SetWorkingPlace(kPig, kSmithy, RoleState::forging);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETWEAPONDRAWING, engine::Args{engine::Box(2001)});
    shoot("workshops-smithy");
    // The result window is opened directly with a weapon drawn for 2001, so no forge has to run.
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_SmithyGetWeapon,
                                   KoroGame::WeaponModule::Instance().GetRandomWeapon(2001), 2001);
    shoot("workshops-smithy-result");
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_SmithyGetWeapon);
    KoroGame::KoroFrame::HideFrame(FrameEnum::UI_Smithy);

    KoroGame::TradeRoutesModule::Instance().AddTradeRoute(16005);
    auto* trade = Open<UI_Trade>(FrameEnum::UI_Trade);
    ASSERT_TRUE(trade);
    auto* slot = trade->tradeSlots[0]->GetComponent<TradeSlot>();
    KoroGame::RoleModule::Instance().SetWorkingPlace(4002, slot->tradeSlotID, RoleState::trading);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::RESORTWORKINGROLE);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::SETTRADEROUTE,
                                         engine::Args{engine::Box(slot->tradeSlotID), engine::Box(16001)});
    // Started before the picture so that the window is shown with a trade under way.
    slot->StartTrade();
    shoot("workshops-trade");
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_ShowTradeRoutes, 332);
    shoot("workshops-routes");
    ASSERT_TRUE(IsOpen(FrameEnum::UI_ShowTradeRoutes));
}

}  // namespace
}  // namespace startroad
