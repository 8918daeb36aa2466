#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"

// A piece of the home map whose model follows the home level: with N stage models it shows the
// lock model up to home level 5 - N and stage model (level + N - 6) from level 6 - N on (N = 2:
// the lock model at levels 0 to 3, stage 0 at 4, stage 1 at 5). buildingPart, when set, shows only
// with a stage model. Listens to SETHOMELEVEL [home level] while active.
class HomePart : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> stageParent;
    std::string lockModel;
    std::vector<std::string> stageModels;
    engine::Ref<engine::GameObject> buildingPart;

    int levelNow = -1;
    int unlockLevel = 0;

    void SetHomeLevel(int homeLevel);
    void SetHomeLevel(NoticeEnum id, engine::Args& args);

    // The model shown now (empty before the first SetHomeLevel).
    engine::Ref<engine::GameObject> Shown() const { return shown_; }

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<engine::GameObject> shown_;
    bool first_ = true;
};
