#pragma once
#include <vector>

#include "buildings/BuildingUI.h"
#include "engine/ui/Text.h"
#include "state/AdReason.h"

// The pub panel UI_Pub: the pigs waiting in the pub (at most the pub level), each standing as a
// different figure of the pub picture (level / 2), the countdown to the free refresh, and the
// paid refresh: one refresh ticket (item 502), or with none the offer dialog (an ad, or 1
// diamond). Opening the panel after PubUpdateTime has passed draws a new set; a level-up made
// here draws one for the new level at once.
class PubBag : public BuildingUI {
  public:
    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> pubBoxs;
    engine::Ref<engine::GameObject> updateButton;
    engine::Ref<engine::Text> countText, updateTimeText;
    std::vector<engine::Ref<engine::GameObject>> pubScenes;

    // The figures of the shown picture still free to stand for a pig, gathered on each build.
    std::vector<engine::Ref<engine::GameObject>> pubRoles;

    static constexpr int kRefreshItem = 502;
    static constexpr int kRefreshSound = 9;
    static constexpr int kPaySound = 1;
    static constexpr int kButtonSound = 3;
    static constexpr int kPubSound = 56;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    void UpdatePub();
    void UpdatePub(NoticeEnum id, engine::Args& args);
    void Run(NoticeEnum id, engine::Args& args);
    void Upgrade() override;
    void AdEvent(AdReason reason, bool success);
    void DiamondEvent();
    void PaidRefresh();

    // A refresh of the pub for its level, with the refresh sound; an open panel rebuilds.
    static void Refresh();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
