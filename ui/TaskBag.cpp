/*
 * Lists the task ids of one tab in a set of row objects that is reused for both tabs. Init, the
 * tab buttons and UPDATETASK notices lead to ShowTask1 or ShowTask2, which pass the store's ids to
 * ShowTab. ShowTab gives each row's TaskBox one id. A claim made in a row broadcasts UPDATETASK
 * and so comes back here to redraw the list.
 */
#include "ui/TaskBag.h"

#include <algorithm>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "framework/DataTools.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/Sound.h"
#include "state/TaskModule.h"
#include "ui/PanelButtons.h"
#include "ui/TaskBox.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::TaskModule;

void TaskBag::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // The re-check comes before ShowTask1, so the first list is read from the store after it.
    TaskModule::Instance().CheckTask();
    KoroFramework::DataTools::SaveInt("CANFULLSCREENAD", 1);
    ShowTask1();
}

void TaskBag::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATETASK, NoticeCall(this, &TaskBag::UpdateTask));
    NoticeTool::RegisterNotice(NoticeEnum::DAILYTASKCOMPLETED,
                               NoticeCall(this, &TaskBag::DailyTaskCompleted));
    // Wraps a tab's show call in a click handler that plays the select sound first. The inner
    // lambda copies show, because the handler outlives this call.
    auto tab = [](auto show) {
        return [show] {
            KoroFramework::PlaySound(KoroFramework::Sound::select);
            show();
        };
    };
    // The size checks let a template with fewer than two tab buttons work: a button that is not
    // there is not bound.
    if (!taskTypeButton.empty()) PanelButtons::Rebind(taskTypeButton[0], tab([this] { ShowTask1(); }));
    if (taskTypeButton.size() > 1) PanelButtons::Rebind(taskTypeButton[1], tab([this] { ShowTask2(); }));
    PanelButtons::Rebind(closeButton, [this] { Close(); });
}

void TaskBag::OnDisable() {
    // Each notice is taken back with the same object and method pair that OnEnable registered. A
    // change to one list needs the same change in the other.
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATETASK, NoticeCall(this, &TaskBag::UpdateTask));
    NoticeTool::UnRegisterNotice(NoticeEnum::DAILYTASKCOMPLETED,
                                 NoticeCall(this, &TaskBag::DailyTaskCompleted));
}

void TaskBag::ShowTask1() {
    ShowTab(0, TaskModule::Instance().GetAllTask());
}

void TaskBag::ShowTask2() {
    ShowTab(1, TaskModule::Instance().GetAllTask2());
}

// Works in three steps: mark the tab, hide every child row, then fill and show as many rows as
// there are ids.
void TaskBag::ShowTab(int tab, const std::vector<int>& ids) {
    for (std::size_t i = 0; i < selectedTab.size(); ++i)
        if (selectedTab[i]) selectedTab[i]->SetActive(static_cast<int>(i) == tab);
    if (boxParent) {
        for (int i = 0; i < boxParent->ChildCount(); ++i) {
            engine::GameObject* child = boxParent->Child(i);
            // The children are scanned on each call, and only those not yet in taskBoxes are
            // appended. Without this test a second call would list each row twice and show tasks
            // in duplicate.
            const bool known = std::any_of(taskBoxes.begin(), taskBoxes.end(),
                                           [child](const auto& box) { return box.Get() == child; });
            if (!known) taskBoxes.emplace_back(child);
            // Hidden first because rows are reused: going from 8 tasks to 3 must leave rows 3 to 7
            // hidden.
            child->SetActive(false);
        }
    }
    if (ids.size() > taskBoxes.size())
        engine::Log::Error("TaskBag: " + std::to_string(ids.size()) + " tasks and only " +
                           std::to_string(taskBoxes.size()) + " rows; the last ones are not listed");
    // Stops at the shorter of the two lists: with 12 ids and 10 rows, the ids at 10 and 11 are the
    // ones logged above as not listed.
    for (std::size_t i = 0; i < ids.size() && i < taskBoxes.size(); ++i) {
        if (!taskBoxes[i]) continue;
        taskBoxes[i]->SetActive(true);
        if (TaskBox* box = taskBoxes[i]->GetComponent<TaskBox>()) box->Set(ids[i]);
    }
}

void TaskBag::Close() {
    KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
    HideFrame(frameEnum);
    NoticeTool::Broadcast(NoticeEnum::CHECKTU);
}

// The tab drawn is the one the notice names, even if the player has the other one open.
void TaskBag::UpdateTask(NoticeEnum, engine::Args& args) {
    if (engine::Arg<bool>(args, 0))
        ShowTask1();
    else
        ShowTask2();
}

void TaskBag::DailyTaskCompleted(NoticeEnum, engine::Args& args) {
    const bool shown = engine::Arg<bool>(args, 0);
    if (dailyTaskRedDot) dailyTaskRedDot->SetActive(shown);
}

void TaskBag::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<TaskBag>(
        "TaskBag", {Field<TaskBag>("boxParent", &TaskBag::boxParent),
                    Field<TaskBag>("taskTypeButton", &TaskBag::taskTypeButton),
                    Field<TaskBag>("selectedTab", &TaskBag::selectedTab),
                    Field<TaskBag>("closeButton", &TaskBag::closeButton),
                    Field<TaskBag>("dailyTaskRedDot", &TaskBag::dailyTaskRedDot)});
}
