/*
 * Checks the task list with its rows and tabs, the task detail window and the pictures of the task
 * kinds. Progress is arranged in the stores before the list opens, because the rows are drawn from
 * them; a press on a claim button then has to change both the store and the list. Rows are looked
 * up by task id among the active ones, as the list also keeps hidden rows. The picture test opens
 * no window and compares the drawings in the source tree.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/NumberText.h"
#include "framework/DataTools.h"
#include "state/DataModule.h"
#include "state/RoleModule.h"
#include "state/TaskModule.h"
#include "tests/ui/HudTest.h"
#include "ui/GeneralIcon.h"
#include "ui/TaskBag.h"
#include "ui/TaskBox.h"
#include "ui/TaskDetail.h"
#include "ui/TaskRewardBox.h"

namespace hud {
namespace {

using KoroFramework::NoticeTool;
using KoroGame::TaskModule;

// Shipped tasks: 10001 "plant once" (200 coins), 10003 "own 2 pigs" (pig 4003), daily 10701
// "plant 5 times today" (300 coins).
class TaskWindowsTest : public HudTest {
  protected:
    TaskBag* OpenList() { return Open<TaskBag>(Frame::UI_Task); }
    // Gives the ids in the order shown on screen, so it can be compared directly with the store's
    // list. Hidden rows are skipped because they are not part of what the player sees.
    static std::vector<int> Listed(const TaskBag& bag) {
        std::vector<int> out;
        for (const auto& row : bag.taskBoxes)
            if (row->ActiveSelf()) out.push_back(row->GetComponent<TaskBox>()->taskID);
        return out;
    }
    // Returns null when no active row shows the task. The pointer stands for a row, not for a
    // task: after a redraw the same row may show another one, so look it up again.
    static TaskBox* Row(const TaskBag& bag, int id) {
        for (const auto& row : bag.taskBoxes)
            if (row->ActiveSelf() && row->GetComponent<TaskBox>()->taskID == id)
                return row->GetComponent<TaskBox>();
        return nullptr;
    }
    // Keeps the order of opening, which the claim test relies on to prove that the pig window
    // comes before the reward window.
    static std::vector<Frame> Opened() {
        std::vector<Frame> out;
        for (const auto& w : Windows())
            out.push_back(w.id);
        return out;
    }
};

// One planting completes 10001, which a new save already holds, while 10003 stays at 0 of 2
// because no pig was added. The two rows therefore show both looks at once: claim button without
// progress text, and progress text without claim button.
TEST_F(TaskWindowsTest, TheListShowsCompleteTasksFirstWithTheClaimButtonInPlaceOfTheProgress) {
    TaskModule::Instance().AddTask(10003);
    KoroGame::DataModule::Instance().AddDataCount(DataType::plantCount, 1);
    TaskBag* bag = OpenList();
    ASSERT_NE(bag, nullptr) << ErrorText();
    EXPECT_EQ(KoroFramework::DataTools::LoadInt("CANFULLSCREENAD"), 1);
    const std::vector<int> listed = Listed(*bag);
    // The window must take over the store's order as it is. This stops the test on a mismatch,
    // because the checks below index into the list.
    ASSERT_EQ(listed, TaskModule::Instance().GetAllTask());
    ASSERT_GE(listed.size(), 2u);
    EXPECT_EQ(listed[0], 10001) << "complete first";
    TaskBox* done = Row(*bag, 10001);
    EXPECT_TRUE(done->taskCompleteButton->gameObject().ActiveSelf());
    EXPECT_FALSE(done->taskProgressText->gameObject().ActiveSelf());
    TaskBox* open = Row(*bag, 10003);
    EXPECT_FALSE(open->taskCompleteButton->gameObject().ActiveSelf());
    EXPECT_EQ(open->taskProgressText->text, engine::NumberText::Format(Tr("任务当前进度"), 0, 2));
    EXPECT_EQ(open->taskMessageText->text, MyTool::GetItemMessage(10003));
    EXPECT_EQ(open->taskPic->sprite, "Textures/tool/icon/sceneicon_9");
    // The task gives a single reward, so the first box is filled and the next one must be hidden.
    EXPECT_TRUE(open->rewardBoxes[0]->ActiveSelf());
    EXPECT_FALSE(open->rewardBoxes[1]->ActiveSelf());
    EXPECT_EQ(open->rewardBoxes[0]->GetComponent<GeneralIcon>()->itemID, 4003);

    // The daily tab, with its red dot off while no daily task is complete.
    ClearSeen();
    ASSERT_TRUE(Press(*bag->taskTypeButton[1]));
    EXPECT_EQ(Sounds(), std::vector<int>{8});
    EXPECT_EQ(Listed(*bag), TaskModule::Instance().GetAllTask2());
    EXPECT_TRUE(bag->selectedTab[1]->ActiveSelf());
    EXPECT_FALSE(bag->selectedTab[0]->ActiveSelf());
    EXPECT_FALSE(bag->dailyTaskRedDot->ActiveSelf());
}

// Two pigs in the store fulfil 10003, so its row opens with the claim button on. Claiming grants
// pig 4003, removes the task from the store and opens the pig window before the reward window.
TEST_F(TaskWindowsTest, ClaimingATaskWithAPigGivesThePigThenTheRewardWindowAndASecondClaimNothing) {
    TaskModule::Instance().AddTask(10003);
    KoroGame::RoleModule::Instance().AddRole(4001);
    KoroGame::RoleModule::Instance().AddRole(4002);
    TaskBag* bag = OpenList();
    TaskBox* row = Row(*bag, 10003);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->taskCompleteButton->gameObject().ActiveSelf());
    Record({NoticeEnum::UPDATETASK, NoticeEnum::CHECKTU});
    ClearSeen();
    ASSERT_TRUE(Press(*row->taskCompleteButton));
    EXPECT_EQ(Opened(), (std::vector<Frame>{Frame::UI_GetPig, Frame::UI_RewardBag}));
    EXPECT_TRUE(KoroGame::RoleModule::Instance().HaveKey(4003));
    EXPECT_FALSE(TaskModule::Instance().HaveKey(10003));
    ASSERT_GE(notices_.size(), 2u) << "the store's own CHECKTU for the next task comes first";
    // Only the last two notices are compared because the number sent before them is not fixed. The
    // size check above keeps end() - 2 inside the vector.
    EXPECT_EQ(std::vector<std::string>(notices_.end() - 2, notices_.end()),
              (std::vector<std::string>{"UPDATETASK", "CHECKTU"}));

    // The same claim again (a stale row): refused by the store, nothing granted.
    const int pigs = KoroGame::RoleModule::Instance().GetRoleCount();
    ClearSeen();
    // The claim has redrawn the list, so this row may stand for another task by now. Setting the
    // id back and calling Complete directly repeats the claim without needing a visible button.
    row->taskID = 10003;
    row->Complete();
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(KoroGame::RoleModule::Instance().GetRoleCount(), pigs);
}

// Five plantings fulfil 10701, so the red dot is on before the tab is opened. After the claim the
// list must stay on the daily tab without the claimed task, rather than fall back to the first
// tab.
TEST_F(TaskWindowsTest, ClaimingADailyTaskRedrawsTheDailyTab) {
    KoroGame::DataModule::Instance().AddDataCount(DataType::plantCount, 5);
    TaskBag* bag = OpenList();
    EXPECT_TRUE(bag->dailyTaskRedDot->ActiveSelf());
    ASSERT_TRUE(Press(*bag->taskTypeButton[1]));
    TaskBox* row = Row(*bag, 10701);
    ASSERT_NE(row, nullptr);
    // Item 1 is the coins. Comparing with the amount before the press checks the reward of 300
    // alone, whatever the save started with.
    const int coins = Items().GetItemsCount(1);
    ASSERT_TRUE(Press(*row->taskCompleteButton));
    EXPECT_EQ(Items().GetItemsCount(1), coins + 300);
    EXPECT_TRUE(bag->selectedTab[1]->ActiveSelf()) << "the daily tab stays";
    for (int id : Listed(*bag))
        EXPECT_NE(id, 10701);
}

// Task 10002 has two rewards, so box 1 is shown with "X5" and box 2 is hidden. An unknown id still
// opens the window, with all reward boxes hidden and the id in the log.
TEST_F(TaskWindowsTest, TheDetailShowsTheRewardsAndAnUnknownTaskOnlyLogs) {
    TaskDetail* detail = Open<TaskDetail>(Frame::UI_TaskDetail, 10002);
    ASSERT_NE(detail, nullptr) << ErrorText();
    EXPECT_EQ(detail->taskMessageText->text, MyTool::GetItemMessage(10002));
    ASSERT_GE(detail->taskRewardBox.size(), 3u);
    EXPECT_TRUE(detail->taskRewardBox[1]->ActiveSelf());
    EXPECT_FALSE(detail->taskRewardBox[2]->ActiveSelf());
    EXPECT_EQ(detail->taskRewardBox[1]->GetComponent<TaskRewardBox>()->countText->text, "X5");
    ClearSeen();
    ASSERT_TRUE(Press(*detail->closeButton));
    EXPECT_EQ(Sounds(), std::vector<int>{5});
    StepFrames(2);
    EXPECT_FALSE(manager_->HaveFrame(Frame::UI_TaskDetail));

    TaskDetail* unknown = Open<TaskDetail>(Frame::UI_TaskDetail, 99999);
    ASSERT_NE(unknown, nullptr);
    for (const auto& cell : unknown->taskRewardBox)
        EXPECT_FALSE(cell->ActiveSelf());
    EXPECT_TRUE(Logs().Contains("99999"));
}

TEST_F(TaskWindowsTest, ClosingTheListSendsCheckTu) {
    TaskBag* bag = OpenList();
    // Recorded only after the list is open, so a CHECKTU sent while opening cannot be mistaken for
    // the one sent by closing.
    Record({NoticeEnum::CHECKTU});
    ClearSeen();
    ASSERT_TRUE(Press(*bag->closeButton));
    EXPECT_EQ(Sounds(), std::vector<int>{5});
    EXPECT_EQ(notices_, std::vector<std::string>{"CHECKTU"});
}

// Each task kind shows a picture of its own: no two kinds share a drawing, and the tutorial, story
// and daily tasks show none of the map buttons' pictures (a plant task once showed the sword of
// the adventure map).
TEST(TaskPictures, EachTaskKindHasAFittingPictureOfItsOwn) {
    const std::filesystem::path sprites = std::filesystem::path(SNOUT_SOURCE_DIR) / "assets" / "sprites";
    // Returns the whole text of the SVG file. A file that cannot be opened yields an empty string,
    // which the first loop turns into a failure naming the path.
    auto drawing = [&](const std::string& path) {
        std::ifstream in(sprites / (path + ".svg"));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    // Keyed by the drawing's content and not by its path, so two files with different names but
    // the same drawing count as shared.
    std::map<std::string, TaskScene> seen;
    for (TaskScene scene :
         {TaskScene::home, TaskScene::farm, TaskScene::fishFarming, TaskScene::adventure,
          TaskScene::lumberingAndMining, TaskScene::story, TaskScene::daily, TaskScene::tutorial}) {
        const std::string svg = drawing(TaskBox::ScenePicture(scene));
        ASSERT_FALSE(svg.empty()) << TaskBox::ScenePicture(scene);
        // emplace leaves an existing entry alone and returns it, so on a clash the message can
        // name both the new kind and the one that had the drawing first.
        const auto [at, added] = seen.emplace(svg, scene);
        EXPECT_TRUE(added) << static_cast<int>(scene) << " draws as " << static_cast<int>(at->second);
    }
    // Only these three kinds are compared with map icons 0 to 7. The other kinds belong to places
    // and are allowed to use a map button's picture.
    for (TaskScene scene : {TaskScene::story, TaskScene::daily, TaskScene::tutorial})
        for (int map = 0; map <= 7; ++map)
            EXPECT_NE(drawing(TaskBox::ScenePicture(scene)),
                      drawing("Textures/tool/icon/sceneicon_" + std::to_string(map)))
                << static_cast<int>(scene) << " shows the picture of map button " << map;
}

}  // namespace
}  // namespace hud
