#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

// The popup of a find over an exploring pig: the item's picture, three times its size, rising
// 25 units over 0.7 s; it is gone 1 s after Init.
class ExploreResourcesLog : public engine::Component {
  public:
    // Template field.
    engine::Ref<engine::Image> resourcePic;

    // Shows the picture of the ItemsData row `id`, starts the rise and the removal.
    void Init(int id);
    // A pulse of the popup (down to 0.15, then 0.1 of its size); nothing starts it.
    engine::Routine MoveText();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
