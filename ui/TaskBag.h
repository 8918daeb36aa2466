#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The task list, window UI_Task: two tabs, the main and tutorial tasks (0) and the daily tasks
// (1), each listing the store's tasks, complete ones first, one TaskBox row each. Opening it
// re-checks the tasks and stores the device preference "CANFULLSCREENAD" = 1 (nothing reads
// it). Closing it sends CHECKTU so that the top bar refreshes its tutorial task.
//
// Notices while open: UPDATETASK [bool: true the main tab, false the daily tab] and
// DAILYTASKCOMPLETED [bool] (the daily tab's red dot).
class TaskBag : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> boxParent;
    std::vector<engine::Ref<engine::Button>> taskTypeButton;   // main, daily
    std::vector<engine::Ref<engine::GameObject>> selectedTab;  // main, daily
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::GameObject> dailyTaskRedDot;

    std::vector<engine::Ref<engine::GameObject>> taskBoxes;

    void Init(engine::Args& args) override;
    void ShowTask1();
    void ShowTask2();
    void Close();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowTab(int tab, const std::vector<int>& ids);
    void UpdateTask(NoticeEnum id, engine::Args& args);
    void DailyTaskCompleted(NoticeEnum id, engine::Args& args);
};
