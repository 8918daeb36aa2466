/*
 * Tests the bar at the top of the screen: timer reminders, currency texts, the tutorial task panel
 * and the side bar. Time stands still unless a test advances the clock, so the seconds since a
 * timer's end are exact. A change in the timers, tasks or buildings reaches an open bar through a
 * broadcast notice, which the tests send themselves; the currency texts follow the item store
 * without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "state/DataModule.h"
#include "state/ItemsModule.h"
#include "state/LogicModule.h"
#include "state/TaskModule.h"
#include "state/TimerModule.h"
#include "tests/ui/HudTest.h"
#include "ui/TopFence.h"

namespace hud {
namespace {

using KoroFramework::NoticeTool;
using KoroGame::TimerModule;

// The shipped reminder rows: FISH watches keys 21..28 (outside 41..69), LUMBERING 41..46 and
// MINING 61..66 (inside), FARM 1..12, SMITHY the single key 22009.
class TopFenceTest : public HudTest {
  protected:
    // The fixed start makes each timer's end exact. Timers must be created after this, since
    // TimerEnded counts back from the current clock.
    void SetUp() override {
        HudTest::SetUp();
        engine::Clock::Set(*engine::DateTime::ParseIso("2026-03-01T10:00:00"));
    }
    // Without this entry a new save counts as being in the tutorial and the bar hides its task
    // panel. Call it before OpenBar so that the bar draws the panel when it opens.
    static void EndGuide() { KoroFramework::LogicModule::Instance().logicdict.Add("TU", 39); }
    // A one-round timer under the key that ended `ago` seconds ago (negative: still running).
    static void TimerEnded(int key, int ago) {
        // The single round lasts 100 seconds, so starting it 100 + ago seconds back puts its end
        // at now - ago. With ago = 5 it began 105 seconds ago and ended 5 seconds ago; with ago =
        // -50 it began 50 seconds ago and has 50 left.
        TimerModule::Instance().AddTimer(key, 0, engine::Clock::Now().AddSeconds(-100 - ago), 100, 1, false);
    }
    TopFence* OpenBar() { return Open<TopFence>(Frame::TopFence); }
    static std::vector<std::string> Shown(const TopFence& bar) {
        std::vector<std::string> out;
        for (const auto& r : bar.reminds)
            if (r->ActiveSelf()) out.push_back(r->GetComponent<Remind>()->remindText->text);
        return out;
    }
};

TEST_F(TopFenceTest, AnEndedTimerRemindsAtOnceAndARunningOneNever) {
    TimerEnded(23, 5);
    TimerEnded(3, -50);  // a farm plot still growing
    TopFence* bar = OpenBar();
    ASSERT_NE(bar, nullptr) << ErrorText();
    ASSERT_EQ(bar->reminds.size(), 5u);
    EXPECT_EQ(Shown(*bar), std::vector<std::string>{Tr("鱼塘")});
    // The farm timer had 50 seconds left, so after 60 it ended 10 seconds ago. The bar notices
    // this on the next CHECKTIMER.
    engine::Clock::Advance(60);
    NoticeTool::Broadcast(NoticeEnum::CHECKTIMER);
    EXPECT_EQ(Shown(*bar), (std::vector<std::string>{Tr("鱼塘"), Tr("农田")}))
        << "in table order, once ended";
}

TEST_F(TopFenceTest, KeysFrom41To69RemindOnlyInTheSecondHalfOfEachMinuteSinceTheirEnd) {
    TimerEnded(44, 10);
    TopFence* bar = OpenBar();
    // Each step is the time to advance and whether the reminder shows then. The seconds since the
    // end run 10, 29, 30, 59, 60 and 90, and the reminder shows when that number modulo 60 is 30
    // or more. The steps sit on both sides of each change.
    const std::pair<int, bool> steps[] = {{0, false}, {19, false}, {1, true},
                                          {29, true}, {1, false},  {30, true}};
    int since = 10;
    for (auto [advance, shown] : steps) {
        engine::Clock::Advance(advance);
        since += advance;
        NoticeTool::Broadcast(NoticeEnum::CHECKTIMER);
        EXPECT_EQ(Shown(*bar).size(), shown ? 1u : 0u) << since << " s after the end";
    }
}

// Six reminders compete for five places, and the restaurant, last in table order, is left out. The
// timers are added in a different order than they are shown, so the order must come from the
// table. Ending them 40 seconds ago puts the mine's key 61 in its visible half minute.
TEST_F(TopFenceTest, MoreRemindersThanPlacesShowTheFirstInTableOrderAndATapTakesThePlayerThere) {
    for (int key : {61, 1, 23, 22009, 341, 267})  // mining, farm, fish, smithy, school, restaurant
        TimerEnded(key, 40);
    TopFence* bar = OpenBar();
    EXPECT_EQ(Shown(*bar),
              (std::vector<std::string>{Tr("矿场"), Tr("鱼塘"), Tr("农田"), Tr("铁匠铺"), Tr("学校")}));

    Record({NoticeEnum::NOTICEFISH, NoticeEnum::NOTICEHOME});
    ASSERT_TRUE(Press(*bar->reminds[1]));
    EXPECT_EQ(notices_, std::vector<std::string>{"NOTICEFISH"});
    ClearSeen();
    ASSERT_TRUE(Press(*bar->reminds[3]));
    // Only the last notice is checked, as the one from the first tap may still be in the list. A
    // building inside the home also opens its window, unlike the fish pond.
    EXPECT_EQ(notices_.back(), "NOTICEHOME");
    ASSERT_EQ(Windows().size(), 1u);
    EXPECT_EQ(Windows()[0].id, Frame::UI_Smithy);
}

TEST_F(TopFenceTest, CurrencyTextsFollowTheStore) {
    TopFence* bar = OpenBar();
    EXPECT_EQ(bar->coinText->text, "0");
    // Item 1 feeds the coin text and item 4 the diamond text. Wood is never added and must still
    // read 0 at the end.
    Items().AddItems(1, 250);
    Items().AddItems(4, 7);
    EXPECT_EQ(bar->coinText->text, "250");
    EXPECT_EQ(bar->diamondText->text, "7");
    Items().ReduceItems(1, 50);
    EXPECT_EQ(bar->coinText->text, "200");
    EXPECT_EQ(bar->woodText->text, "0");
}

TEST_F(TopFenceTest, DuringTheTutorialTheTaskPanelAndTheGiftsAreHidden) {
    ASSERT_TRUE(KoroFramework::LogicModule::Instance().IsInTU());
    TopFence* bar = OpenBar();
    EXPECT_FALSE(bar->tuPanel->ActiveSelf());
    for (auto* gift : {&bar->diamondGift, &bar->coinGift, &bar->woodGift, &bar->stoneGift})
        EXPECT_FALSE((*gift)->ActiveSelf());
}

TEST_F(TopFenceTest, TheTutorialTaskShowsWithItsCompletedMarkAndPushesTheRemindersDown) {
    EndGuide();
    TopFence* bar = OpenBar();
    ASSERT_FALSE(KoroGame::TaskModule::Instance().CheackTuTask().empty())
        << "a new save holds the tutorial chain";
    EXPECT_TRUE(bar->tuPanel->ActiveSelf());
    EXPECT_EQ(bar->tuText->text, KoroGame::TaskModule::Instance().CheackTuTask());
    EXPECT_FALSE(bar->tuCompletedSign->ActiveSelf());
    const float y = bar->remindParent->transform().LocalPosition().y;
    // While the task panel is visible, the reminders sit exactly kTuPanelDrop below their default
    // place to make room for it.
    EXPECT_FLOAT_EQ(y, bar->remindsLocalPosDefault.y - TopFence::kTuPanelDrop);

    // The first tutorial task asks for one planting.
    ClearSeen();
    KoroGame::DataModule::Instance().AddDataCount(DataType::plantCount, 1);
    // The count alone does not complete the task: CheckTask compares it with the goal first, and
    // CHECKTU then makes the bar redraw. The notice is sent twice because the sound belongs to the
    // change to completed, not to each redraw.
    KoroGame::TaskModule::Instance().CheckTask();
    NoticeTool::Broadcast(NoticeEnum::CHECKTU);
    NoticeTool::Broadcast(NoticeEnum::CHECKTU);
    EXPECT_TRUE(bar->tuCompletedSign->ActiveSelf());
    EXPECT_EQ(Sounds(), std::vector<int>{61}) << "the completed sound plays once";
}

TEST_F(TopFenceTest, TheSideBarShowsOnlyBuiltBuildingsAndTheSettingsButtonOpensSettings) {
    TopFence* bar = OpenBar();
    EXPECT_FALSE(bar->sideBarButton->gameObject().ActiveSelf()) << "nothing built";
    const int pub = MyTool::GetbuildingID(BuildingData::BuildingEnum::pub);
    KoroGame::SlotModule::Instance().AddSlot(pub, SlotSeri(pub, 1, SlotType::building));
    // The slot is added behind the bar's back, so the side bar button appears only after this
    // notice. Of the buildings, just the pub exists, which is why the market's button must stay
    // hidden.
    NoticeTool::Broadcast(NoticeEnum::CHECKSIDEBARBUTTON);
    ASSERT_TRUE(Press(*bar->sideBarButton));
    EXPECT_TRUE(bar->sideBar->ActiveSelf());
    EXPECT_TRUE(bar->pubButton->gameObject().ActiveSelf());
    EXPECT_FALSE(bar->marketButton->gameObject().ActiveSelf());
    Record({NoticeEnum::GOTOBUILDING});
    ASSERT_TRUE(Press(*bar->pubButton));
    EXPECT_EQ(notices_, std::vector<std::string>{"GOTOBUILDING"});
    ASSERT_EQ(WindowsOf(Frame::UI_Pub).size(), 1u);
    KoroGame::KoroFrame::HideFrame(Frame::UI_Pub);  // the pub's panel covers the bar's corner
    StepFrames(2);

    ASSERT_TRUE(Press(*bar->sideBarButton));
    // Drops what opening the side bar caused, so that sound 3 and the one settings window belong
    // to the settings button alone.
    ClearSeen();
    ASSERT_TRUE(Press(*bar->settingButton));
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    EXPECT_EQ(WindowsOf(Frame::UI_Setting).size(), 1u);
}

}  // namespace
}  // namespace hud
