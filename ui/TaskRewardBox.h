#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/RewardSeri.h"

// One reward of the task detail: the item's picture on its level colour and "X" with the count.
class TaskRewardBox : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::Image> itemPic;
    engine::Ref<engine::Image> colorBox;

    void Set(const RewardSeri& reward);

    static void RegisterComponent();
};
