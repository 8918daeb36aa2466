#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/RewardSeri.h"
#include "tables/TaskData.h"
#include "tables/TaskScene.h"

// One row of the task list: the chain's icon, the task's text, its progress "{0}/{1}" or, once
// complete, the claim button, the rewards as item icons, and a detail button (sound 3).
//
// A claim is taken only when the task store accepts it (the task is held and complete); then
// the rewards are granted: each pig through its own new-pig window, everything else at once
// through one reward window, and the list redraws the tab the task came from (UPDATETASK) and
// the top bar its tutorial task (CHECKTU). A refused claim (pressed twice, a task without a row)
// grants nothing.
class TaskBox : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> taskMessageText;
    engine::Ref<engine::Button> taskDetailButton;
    engine::Ref<engine::Button> taskCompleteButton;
    engine::Ref<engine::Text> taskProgressText;
    std::vector<engine::Ref<engine::GameObject>> rewardBoxes;  // each with a GeneralIcon
    engine::Ref<engine::Image> taskPic;

    int taskID = 0;

    void Set(int id);
    // The claim of the complete button.
    void Complete();

    // The reward lines of a task row, up to the first id 0.
    static std::vector<RewardSeri> Rewards(const TaskData& row);
    // The chain's icon.
    static std::string ScenePicture(TaskScene scene);

    static void RegisterComponent();

  private:
    void GetReward(const TaskData& row);
};
