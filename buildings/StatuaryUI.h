#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// The statuary's panel UI_Statuary [building id]: the statue at its level, the level, the next
// level's description and its coin cost (entry L of the statuary's SlotData UnlockCost raises it
// from L). The level-up button asks first; confirming pays the coins ("金币不足" and nothing
// else when short), takes one level-up stone when one is held, raises the slot level (the home
// level), sends UPDATEBASEBUTTON and HOMELEVELUP [new level] and closes. At level 5 there is no
// level-up button.
class StatuaryUI : public KoroGame::KoroFrame {
  public:
    static constexpr int kLevelUpStoneID = 500;
    static constexpr int kTopLevel = 5;
    static constexpr int kCloseSound = 5;

    int slotID = 0;
    int level = 0;
    std::vector<std::string> sprites;

    // Template fields.
    engine::Ref<engine::Text> buildingNameText, lvText, nextLevelText, costText;
    engine::Ref<engine::Image> pic;
    engine::Ref<engine::GameObject> levelUpButton, closeButton, achievementButton, handBookButton;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    int GetUpgradeCost(int fromLevel) const;
    void LevelUpButton();
    void Upgrade();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
