#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The king panel UI_King: one box (KingSlot) per king met, in the order met; the other boxes are
// hidden. While open it rebuilds itself on UPDATEKINGUI.
class KingUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Text> buildingNameText;
    engine::Ref<engine::Button> detailButton, closeButton;
    engine::Ref<engine::GameObject> boxParent;

    int buildingID = 0;
    // The boxes under boxParent, in child order, collected once.
    std::vector<engine::Ref<engine::GameObject>> kingBoxes;

    void Init(engine::Args& args) override;
    void UpdateKingUI(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Build();
};
