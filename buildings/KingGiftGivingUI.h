#pragma once
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The gift window UI_KingGiftGiving, opened with [id, slot id, king id]: the gift the king wants
// at his goodwill, the player's stock of it, and the card of the pig that is to carry it. The
// start sends the gift for 600 s; a pig chosen but not sent is let go when the window closes.
class KingGiftGivingUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Text> countNowText, kingNameText, kingMessageText, predictTimeText;
    engine::Ref<engine::Image> kingPic, giftBox;
    std::vector<engine::Ref<engine::Image>> hearts;
    engine::Ref<engine::GameObject> rolePanel, generalIcon;
    engine::Ref<engine::Button> startButton, closeButton;

    int slotID = 0;
    int kingID = 0;
    int goodwill = 0;
    int workingRoleID = 0;
    int itemID = 0;
    int timeNeed = 0;
    std::string heart_full, heart_empty;

    void Init(engine::Args& args) override;
    void ResortWorkingRole(NoticeEnum id, engine::Args& args);
    void StartButton();
    void Close();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
