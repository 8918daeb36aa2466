// The branch level window on the shipped content: type 1 is the chain 17001, 17002, 17003,
// opened by pig 4008.
#include <gtest/gtest.h>

#include "adventure/BranchLevelMapUI.h"
#include "state/BranchAdventureModule.h"
#include "state/MyTool.h"
#include "tests/adventure/AdventureWindowTest.h"
#include "world/AdventureType.h"

namespace {

using FrameEnum = FrameData::FrameEnum;
using KoroGame::BranchAdventureModule;
using Names = std::vector<std::string>;

// Each test starts with type 1 open at 17001 and moves the progress on before it opens the window,
// because the window shows the adventure that is current when it opens.
class BranchLevelMapUITest : public snout::test::AdventureWindowTest {
  protected:
    void SetUp() override {
        AdventureWindowTest::SetUp();
        // A fatal failure here makes the test framework skip the test body, so no test runs
        // without its branch. The frame after it lets whatever the opening asked for run before a
        // test opens its own window.
        ASSERT_TRUE(BranchAdventureModule::Instance().TryActiveBranch(4008));
        StepFrames(1);
    }
    // Open forgets the notices sent so far, so what a test hears afterwards comes from its own
    // presses.
    BranchLevelMapUI* OpenBranch(int type) {
        return Open<BranchLevelMapUI>(FrameEnum::UI_BranchLevelMap, type);
    }
};

TEST_F(BranchLevelMapUITest, TheCurrentAdventureIsShownAndItsStartBeginsTheBranchFight) {
    // With 17001 won, the current adventure differs from the chain's first, so a window that
    // always showed the first one would fail.
    BranchAdventureModule::Instance().CompleteAdventure(1, 17001);
    auto* window = OpenBranch(1);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->branchAdventureID, 17002);
    EXPECT_EQ(window->branchNameText->text, MyTool::GetItemName(17002));
    EXPECT_EQ(window->branchMessageText->text, MyTool::GetItemMessage(17002));
    EXPECT_FALSE(window->branchNameText->text.empty());
    EXPECT_TRUE(Shown(*window, "Panel/StartButton"));
    EXPECT_FALSE(Shown(*window, "Panel/CompletedButton"));

    ASSERT_TRUE(Press(*window, "Panel/StartButton"));
    // The whole list is compared, so the order counts and an extra notice fails as well; a
    // FRAME_ADD for some team window would show up here.
    EXPECT_EQ(Heard(), (Names{"PLAYSOUND", "FIGHTBEGIN", "CLOSEADVENTUREROLEBAG", "SETBASETABSTATE",
                              "CLOSEBRANCHLEVELMAP", "CLOSEADVENTUREAREAMAP"}))
        << "no team is asked for: a fight without pigs is lost";
    // The fight is named by branch type and adventure id, followed by the boss flag and the kind
    // of adventure.
    const engine::Args fight = Notices(NoticeEnum::FIGHTBEGIN)[0].args;
    EXPECT_EQ(engine::Arg<int>(fight, 0), 1);
    EXPECT_EQ(engine::Arg<int>(fight, 1), 17002);
    EXPECT_FALSE(engine::Arg<bool>(fight, 2));
    EXPECT_EQ(engine::Arg<AdventureType>(fight, 3), AdventureType::branch);
    // Press has already run two frames, which is the time the window takes to go.
    EXPECT_FALSE(IsOpen(FrameEnum::UI_BranchLevelMap));
}

TEST_F(BranchLevelMapUITest, AWonLastAdventureShowsTheCompletedMarkAndBackReturnsToItsType) {
    // The wins have to follow the chain, since each one adds the record that the next one marks.
    for (int id : {17001, 17002, 17003})
        BranchAdventureModule::Instance().CompleteAdventure(1, id);
    auto* window = OpenBranch(1);
    ASSERT_TRUE(window);
    // There is nothing after 17003, so it stays current and the window has to tell a finished
    // adventure from an open one by its completed mark.
    EXPECT_EQ(window->branchAdventureID, 17003);
    EXPECT_FALSE(Shown(*window, "Panel/StartButton"));
    EXPECT_TRUE(Shown(*window, "Panel/CompletedButton"));

    ASSERT_TRUE(Press(*window, "Panel/BackButton"));
    EXPECT_EQ(Heard(), (Names{"PLAYSOUND", "UPDATEADVENTUREAREAMAP", "CLOSEADVENTUREROLEBAG"}));
    // The map is told which window to show, the kind of adventure, a flag and the branch type, so
    // the player lands on type 1 again.
    const engine::Args back = Notices(NoticeEnum::UPDATEADVENTUREAREAMAP)[0].args;
    EXPECT_EQ(engine::Arg<FrameEnum>(back, 0), FrameEnum::UI_AdventureAreaMap);
    EXPECT_EQ(engine::Arg<AdventureType>(back, 1), AdventureType::branch);
    EXPECT_TRUE(engine::Arg<bool>(back, 2));
    EXPECT_EQ(engine::Arg<int>(back, 3), 1);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_BranchLevelMap));

    // Opened again to check the other way out: the notice alone closes the window, without a
    // button press.
    OpenBranch(1);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::CLOSEBRANCHLEVELMAP);
    StepFrames(2);
    EXPECT_FALSE(IsOpen(FrameEnum::UI_BranchLevelMap));
}

}  // namespace
