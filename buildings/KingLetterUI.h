#pragma once
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// The letter window UI_KingLetter, opened with [id, king id, slot id] once a gift has arrived:
// the king's letter for his goodwill and its return gifts. The get button grants them, raises the
// goodwill by one and frees the slot and its pig (once: a letter already read grants nothing);
// the confirm button then closes, telling of the new visitors once the goodwill is 6 or more.
class KingLetterUI : public KoroGame::KoroFrame {
  public:
    static constexpr int kNewVisitorsGoodwill = 6;

    // Template fields.
    engine::Ref<engine::Image> kingIcon, giftBackIcon;
    engine::Ref<engine::Text> kingNameText, kingLetterText;
    engine::Ref<engine::Button> getButton, comfirmButton;

    int kingID = 0;
    int slotID = 0;
    int goodWill = 0;

    void Init(engine::Args& args) override;
    void GetButton();
    void ConfirmButton();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
