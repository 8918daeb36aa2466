#pragma once
#include <vector>

#include "adventure/AdventureFrame.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

// The step map UI_AdventureLevelMap2 [level, area (not read)]: the steps of one level over the
// current area's background, one Level2 button each; only the due step starts. Its way back
// leads to the area map's main tab. Closes on CLOSEOTHERADVENTUREUI and CLOSEADVENTURELEVELMAP2.
class AdventureLevelMap2 : public AdventureFrame {
  public:
    AdventureLevelMap2()
        : AdventureFrame({NoticeEnum::CLOSEOTHERADVENTUREUI, NoticeEnum::CLOSEADVENTURELEVELMAP2}) {}

    // The background of an area: this path followed by the area number.
    static constexpr const char* kBackground = "Prefabs/AdventureMap/AdventureMapBG0";

    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> levelButton;  // one per possible step, in order
    engine::Ref<engine::GameObject> backButton, mapParent;
    engine::Ref<engine::Text> stageText;

    int level = 0;

    void Init(engine::Args& args) override;
    void Back();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
