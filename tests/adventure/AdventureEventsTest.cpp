#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureSpecialEvent.h"
#include "adventure/BranchAdventureUI.h"
#include "adventure/BranchEventUI.h"
#include "framework/NoticeTool.h"
#include "state/BranchAdventureModule.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "tests/adventure/AdventureMapsTest.h"

namespace advmaps {
namespace {

using KoroFramework::NoticeTool;

class AdventureEventsTest : public AdventureMapsTest {};

// The reward lines end at the first id 0 and never go past the counts.
TEST_F(AdventureEventsTest, AnEventsRewardsEndAtTheFirstEmptyId) {
    struct Case {
        std::vector<int> ids, counts;
        std::vector<int> expected;  // id, count, id, count ...
    };
    for (const Case& c :
         {Case{{1001, 0, 2001}, {1, 2, 3}, {1001, 1}}, Case{{0, 4}, {5, 6}, {}},
          Case{{1, 2}, {300, 1}, {1, 300, 2, 1}}, Case{{1, 2}, {300}, {1, 300}}, Case{{}, {}, {}}}) {
        SpecialEventData row;
        row.SpecialID = 12099;
        for (int id : c.ids)
            row.RewardID.push_back(id);
        for (int n : c.counts)
            row.RewardCount.push_back(n);
        std::vector<int> got;
        for (const RewardSeri& r : AdventureSpecialEvent::Rewards(row)) {
            got.push_back(r.itemID);
            got.push_back(r.count);
        }
        EXPECT_EQ(got, c.expected);
    }
}

// Level 2's special step (event 12013): the collect button waits for the clip's end and does
// nothing before; collecting clears the step once, grants the rewards with their window and
// brings the map and the bottom bar back.
TEST_F(AdventureEventsTest, CollectingASpecialEventClearsTheStepOnceAfterItsClip) {
    SetProgress(2, 3);
    const int coins = MyTool::GetItemCount(1);
    auto* event = Open<AdventureSpecialEvent>(Frame::UI_AdventureSpecialEvent, 2);
    ASSERT_TRUE(event) << ErrorText();
    EXPECT_EQ(event->specialID, 12013);
    ASSERT_TRUE(event->animator) << "the event object plays its clip";
    EXPECT_FALSE(event->Getbutton->gameObject().ActiveSelf());
    event->Collect();
    EXPECT_EQ(KoroGame::AdventureModule::Instance().FindAdventureLevel2(), 3) << "the clip still plays";

    StepSeconds(2);
    ASSERT_TRUE(event->Getbutton->gameObject().ActiveSelf());
    Clear();
    ASSERT_TRUE(event->Getbutton->Press());
    event->Collect();  // a second press before the window has gone
    EXPECT_EQ(KoroGame::AdventureModule::Instance().FindAdventureLevel1(), 3)
        << "the last step of level 2 is done";
    EXPECT_EQ(MyTool::GetItemCount(1), coins + 300);
    EXPECT_EQ(Windows(Frame::UI_RewardBag).size(), 1u);
    EXPECT_EQ(Windows(Frame::UI_Ending).size(), 0u);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"INITADVENTURESCENE", "SETBASETABSTATE"}));
    EXPECT_EQ(engine::Arg<AdventureType>(Notices(NoticeEnum::INITADVENTURESCENE)[0].args, 0),
              AdventureType::main);
    EXPECT_TRUE(engine::Arg<bool>(Notices(NoticeEnum::SETBASETABSTATE)[0].args, 0));
    EXPECT_EQ(Sounds(), std::vector<int>{16}) << "collecting plays no sound; the reward window does";
    StepFrames(2);
    EXPECT_FALSE(IsOpen(Frame::UI_AdventureSpecialEvent));
}

// Only the last event opens the ending screen.
TEST_F(AdventureEventsTest, TheLastEventAlsoOpensTheEnding) {
    SetProgress(4, 3);
    auto* event = Open<AdventureSpecialEvent>(Frame::UI_AdventureSpecialEvent, 4);
    ASSERT_TRUE(event);
    event->specialID = AdventureSpecialEvent::kEndingEvent;
    StepSeconds(2);
    event->Collect();
    EXPECT_EQ(Windows(Frame::UI_Ending).size(), 1u);
}

// The branch announcement shows the type's current adventure; "later" closes it, "now" asks for
// the branch map of the type and leaves the closing to the map switch.
TEST_F(AdventureEventsTest, TheBranchAnnouncementGoesNowOrLater) {
    ASSERT_TRUE(KoroGame::BranchAdventureModule::Instance().AddAdventure(2));
    auto* ui = Open<BranchEventUI>(Frame::UI_BranchAdventureEvent, 2);
    ASSERT_TRUE(ui) << ErrorText();
    EXPECT_EQ(ui->branchAdventureID, 17004);
    EXPECT_EQ(ui->messageText->text, MyTool::GetItemMessage(17004));
    EXPECT_EQ(ui->eventParent->ChildCount(), 1) << "the adventure's animated object";
    Clear();
    ASSERT_TRUE(Press(ui->nowButton));
    ASSERT_EQ(Notices(NoticeEnum::NOTICEBRANCHADVENTURE).size(), 1u);
    EXPECT_EQ(engine::Arg<int>(Notices(NoticeEnum::NOTICEBRANCHADVENTURE)[0].args, 0), 2);
    EXPECT_TRUE(IsOpen(Frame::UI_BranchAdventureEvent));
    ASSERT_TRUE(Press(ui->lateButton));
    EXPECT_EQ(Sounds(), (std::vector<int>{1, 5}));
    EXPECT_FALSE(IsOpen(Frame::UI_BranchAdventureEvent));
}

// With only type 2 open the picker shows only the second button while type 1 stays selected;
// the start opens the selected type's level window with the team and closes the picker.
TEST_F(AdventureEventsTest, ThePickerShowsTheOpenTypesAndStartsOnTypeOne) {
    ASSERT_TRUE(KoroGame::BranchAdventureModule::Instance().AddAdventure(2));
    auto* picker = Open<BranchAdventureUI>(Frame::UI_BranchAdventure);
    ASSERT_TRUE(picker) << ErrorText();
    EXPECT_EQ(picker->branchTypeID, 1);
    EXPECT_EQ(Sounds(), std::vector<int>{14});
    std::vector<bool> shown;
    for (const auto& b : picker->branchAdventureButton)
        shown.push_back(b->gameObject().ActiveSelf());
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false}));
    Clear();
    ASSERT_TRUE(Press(picker->StartButton));
    EXPECT_EQ(Opened(), "61:1 51");
    EXPECT_EQ(Sent(), (std::vector<std::string>{"CLOSEBRANCHADVENTURE", "CLOSEADVENTUREAREAMAP"}));
    EXPECT_FALSE(IsOpen(Frame::UI_BranchAdventure));

    picker = Open<BranchAdventureUI>(Frame::UI_BranchAdventure);
    ASSERT_TRUE(Press(picker->branchAdventureButton[1]));
    EXPECT_EQ(picker->branchTypeID, 2);
    EXPECT_EQ(picker->selectedSign->transform().Position(),
              picker->branchAdventureButton[1]->gameObject().transform().Position());
    Clear();
    ASSERT_TRUE(Press(picker->closeButton));
    EXPECT_EQ(Sent(), std::vector<std::string>{"CLOSEBRANCHADVENTURE"});
    EXPECT_FALSE(IsOpen(Frame::UI_BranchAdventure));
}

}  // namespace
}  // namespace advmaps
