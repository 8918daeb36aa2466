#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// The detail of one task, window UI_TaskDetail, opened with [UI_TaskDetail, task id]: its text
// and one TaskRewardBox per reward.
class TaskDetail : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Text> taskMessageText;
    engine::Ref<engine::Text> taskProgressText;  // not filled
    std::vector<engine::Ref<engine::GameObject>> taskRewardBox;
    engine::Ref<engine::Button> closeButton;

    int taskID = 0;

    void Init(engine::Args& args) override;

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
