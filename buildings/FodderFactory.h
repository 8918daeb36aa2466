#pragma once
#include "buildings/OtherBuilding.h"

// The fodder factory on the home map: buildable once a fish bridge exists; its panel is
// UI_FodderFactory [building id]; its making effect shows while any of its make boxes (slots
// 112, 113, 114) has a batch on its timer.
class FodderFactory : public OtherBuilding {
  public:
    engine::Ref<engine::GameObject> makingEffect;  // template field

    static constexpr int kBoxes[] = {112, 113, 114};

    void WhetherCanBuild(NoticeEnum id, engine::Args& args) override;
    void ShowUI() override;
    void CheckFodderMakingEffect(NoticeEnum id, engine::Args& args);

  protected:
    void Activate(bool on) override;
};
