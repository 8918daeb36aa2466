/*
 * Binds one task id to a list row and carries out its claim. Set fills the row from TaskData and
 * the task store and rebinds both buttons. Complete, run by the claim button, asks the store
 * first, grants through GetReward and then broadcasts so that the list is redrawn. Both showing
 * and granting take their pairs from Rewards, so they work from the same lines.
 */
#include "ui/TaskBox.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/TaskModule.h"
#include "tables/ItemType.h"
#include "ui/GeneralIcon.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeTool;
using KoroGame::TaskModule;

// Pairs two parallel columns by index. Ids {101, 0, 103} give just 101, because the first 0 ends
// the list. Ids {101, 102} with counts {5} give 101 with 5 and 102 with 0, since a missing count
// reads as 0.
std::vector<RewardSeri> TaskBox::Rewards(const TaskData& row) {
    std::vector<RewardSeri> out;
    for (std::size_t i = 0; i < row.RewardID.size() && row.RewardID[i] != 0; ++i) {
        const int count = i < row.RewardCount.size() ? static_cast<int>(row.RewardCount[i]) : 0;
        out.emplace_back(row.RewardID[i], count);
    }
    return out;
}

std::string TaskBox::ScenePicture(TaskScene scene) {
    switch (scene) {
        case TaskScene::home:
            return "Textures/tool/icon/sceneicon_0";
        case TaskScene::farm:
            return "Textures/tool/icon/sceneicon_1";
        case TaskScene::fishFarming:
            return "Textures/tool/icon/sceneicon_2";
        case TaskScene::adventure:
            return "Textures/tool/icon/sceneicon_6";
        case TaskScene::lumberingAndMining:
            return "Textures/tool/icon/sceneicon_4";
        // The story and daily tasks have pictures of their own: the zoo's and the harbour's,
        // which the pig list shows for those works, would send the player to the wrong map.
        case TaskScene::story:
            return "Textures/tool/icon/sceneicon_16";
        case TaskScene::daily:
            return "Textures/tool/icon/sceneicon_17";
        case TaskScene::tutorial:
            return "Textures/tool/icon/sceneicon_9";
    }
    // A scene that matches no case gets an empty path.
    return {};
}

void TaskBox::Set(int id) {
    // Stored before the row lookup, so Complete works on the id last passed in. If that id has no
    // row, Complete stops at its own lookup.
    taskID = id;
    auto row = TaskData::GetData(id);
    if (!row) return;  // GetData has logged the missing row
    TaskModule& tasks = TaskModule::Instance();
    if (taskPic) taskPic->SetSprite(ScenePicture(TaskModule::StringToTaskScene(row->TaskScene)));
    if (taskMessageText) taskMessageText->SetText(MyTool::GetItemMessage(id));
    if (taskProgressText) {
        // A target of 0 is shown as 1, so an untouched task reads "0/1" and not "0/0".
        const int target = row->TargetValue == 0 ? 1 : static_cast<int>(row->TargetValue);
        taskProgressText->SetText(
            engine::NumberText::Format(KoroGame::LanguageModule::Instance().GetLanguage("任务当前进度"),
                                       tasks.GetProgressNow(id), target));
    }
    // The row may have shown another task before: going from three rewards to one must not leave
    // two old icons visible.
    for (auto& box : rewardBoxes)
        if (box) box->SetActive(false);
    const std::vector<RewardSeri> rewards = Rewards(*row);
    // Rewards beyond the number of boxes are not drawn, but GetReward still grants them, as it
    // walks the whole list.
    for (std::size_t i = 0; i < rewards.size() && i < rewardBoxes.size(); ++i) {
        if (!rewardBoxes[i]) continue;
        rewardBoxes[i]->SetActive(true);
        if (GeneralIcon* icon = rewardBoxes[i]->GetComponent<GeneralIcon>())
            icon->Set(rewards[i].itemID, rewards[i].count);
    }
    if (taskDetailButton) {
        // Set runs again at each redraw. Without the removal the listeners would add up, and one
        // press would open the detail window several times.
        taskDetailButton->onClick.RemoveAllListeners();
        taskDetailButton->onClick.AddListener([id] {
            KoroFramework::PlaySound(KoroFramework::Sound::tap);
            KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_TaskDetail, id);
        });
    }
    // One flag drives both widgets: the claim button shows when the task is complete, the progress
    // text when it is not.
    const bool complete = tasks.TaskIsCompleted(id);
    if (taskCompleteButton) {
        taskCompleteButton->gameObject().SetActive(complete);
        taskCompleteButton->onClick.RemoveAllListeners();
        taskCompleteButton->onClick.AddListener([this] { Complete(); });
    }
    if (taskProgressText) taskProgressText->gameObject().SetActive(!complete);
}

// The order matters: the store must accept the claim before anything is granted. The row is
// fetched up front and used to the end, because the UPDATETASK broadcast can redraw this same box
// and change taskID through Set.
void TaskBox::Complete() {
    auto row = TaskData::GetData(taskID);
    if (!row) return;
    // The store refuses a claim that is not claimable (with its own warning); nothing is granted.
    if (!TaskModule::Instance().CompleteAndUpgradeTask(taskID)) return;
    GetReward(*row);
    const bool daily = TaskModule::StringToTaskScene(row->TaskScene) == TaskScene::daily;
    // The bool picks the tab to redraw: a daily task sends false, the others true.
    NoticeTool::Broadcast(NoticeEnum::UPDATETASK, engine::Args{engine::Box(!daily)});
    NoticeTool::Broadcast(NoticeEnum::CHECKTU);
}

// Splits the rewards by item type. One pig and two other items make one AddOnePig call and one
// AddListItem call with two entries. If all rewards are pigs, AddListItem gets an empty list.
void TaskBox::GetReward(const TaskData& row) {
    std::vector<RewardSeri> items;
    for (const RewardSeri& reward : Rewards(row)) {
        if (MyTool::GetItemType(reward.itemID) == ItemType::pig)
            MyTool::AddOnePig(reward.itemID);
        else
            items.push_back(reward);
    }
    MyTool::AddListItem(items);
}

void TaskBox::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<TaskBox>(
        "TaskBox",
        {Field<TaskBox>("taskMessageText", &TaskBox::taskMessageText),
         Field<TaskBox>("taskDetailButton", &TaskBox::taskDetailButton),
         Field<TaskBox>("taskCompleteButton", &TaskBox::taskCompleteButton),
         Field<TaskBox>("taskProgressText", &TaskBox::taskProgressText),
         Field<TaskBox>("rewardBoxes", &TaskBox::rewardBoxes), Field<TaskBox>("taskPic", &TaskBox::taskPic)});
}
