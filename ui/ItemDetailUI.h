#pragma once
#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"

// The detail of any item id, window UI_ShowItemDetail, opened with [UI_ShowItemDetail, item id]:
// its picture, name and description. The close button plays sound 5 and Close plays it again
// before the window goes (both are heard, as the close of this window always sounded).
class ItemDetailUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Image> itemPic;
    engine::Ref<engine::Text> nameText, messageText;
    engine::Ref<engine::Button> closeButton;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;
    void Close();
    int ItemID() const { return itemID; }

    static void RegisterComponent();

  protected:
    void OnEnable() override;

  private:
    int itemID = 0;
};
