/*
 * Fills a window with one task's text and rewards, using the same TaskBox::Rewards list that the
 * task row shows and grants. Init does the filling each time it is called, and OnEnable binds the
 * close button.
 */
#include "ui/TaskDetail.h"

#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/MyTool.h"
#include "ui/PanelButtons.h"
#include "ui/TaskBox.h"
#include "ui/TaskRewardBox.h"

void TaskDetail::Init(engine::Args& args) {
    KoroFrame::Init(args);
    taskID = engine::Arg<int>(args, 1);
    // Cleared before the row lookup, so a task without a row shows no rewards instead of those of
    // the task shown before.
    for (auto& cell : taskRewardBox)
        if (cell) cell->SetActive(false);
    if (taskMessageText) taskMessageText->SetText(MyTool::GetItemMessage(taskID));
    auto row = TaskData::GetData(taskID);
    if (!row) return;
    const std::vector<RewardSeri> rewards = TaskBox::Rewards(*row);
    // The shorter list sets the limit: four rewards and three cells show the first three.
    for (std::size_t i = 0; i < rewards.size() && i < taskRewardBox.size(); ++i) {
        if (!taskRewardBox[i]) continue;
        taskRewardBox[i]->SetActive(true);
        if (TaskRewardBox* box = taskRewardBox[i]->GetComponent<TaskRewardBox>()) box->Set(rewards[i]);
    }
}

void TaskDetail::OnEnable() {
    // The handler captures this, so frameEnum is read when the button is pressed and not when it
    // is bound.
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        HideFrame(frameEnum);
    });
}

void TaskDetail::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<TaskDetail>(
        "TaskDetail", {Field<TaskDetail>("taskMessageText", &TaskDetail::taskMessageText),
                       Field<TaskDetail>("taskProgressText", &TaskDetail::taskProgressText),
                       Field<TaskDetail>("taskRewardBox", &TaskDetail::taskRewardBox),
                       Field<TaskDetail>("closeButton", &TaskDetail::closeButton)});
}
