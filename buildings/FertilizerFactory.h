#pragma once
#include "buildings/OtherBuilding.h"

// The fertilizer factory on the home map: buildable once a farm expansion exists; its panel is
// UI_FertilizerFactory [building id]; its making effect shows while any of its make boxes (slots
// 102, 103, 104) has a batch on its timer.
class FertilizerFactory : public OtherBuilding {
  public:
    engine::Ref<engine::GameObject> makingEffect;  // template field

    static constexpr int kBoxes[] = {102, 103, 104};

    void WhetherCanBuild(NoticeEnum id, engine::Args& args) override;
    void ShowUI() override;
    void CheckFertilizerMakingEffect(NoticeEnum id, engine::Args& args);

  protected:
    void Activate(bool on) override;
};
