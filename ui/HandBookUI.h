#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "framework/Sound.h"
#include "state/BagType.h"
#include "ui/PagedFrame.h"

// One cell of the handbook: the thing's picture, white when the player has ever obtained it and
// black when not, in a frame of its level's colour. A tap plays sound 14 and sends
// UPDATEHANDBOOKMESSAGE [id, 0] and UPDATEHANDBOOKSELECTSIGN [cell position].
class HandBookBox : public engine::Component {
  public:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Image> box;

    int itemID = 0;
    int level = 0;
    int count = 0;
    BagType bagType = BagType::crop;

    static constexpr KoroFramework::Sound kClickSound = KoroFramework::Sound::pick;

    void Set(int id, BagType bagType);

    static void RegisterComponent();
};

// The handbook's message strip: picture, name, value line and text of the selected thing; for
// a thing never obtained a black picture, "?????", "??????????" and the value "???". A
// discovered food has a button that opens its cooking detail.
class HandBookMessage : public engine::Component {
  public:
    engine::Ref<engine::Image> pic;
    engine::Ref<engine::Text> nameText, valueText, messageText;
    engine::Ref<engine::Button> cookDetailButton;

    int itemID = 0;
    int value = 0;

    static constexpr const char* kUnknownName = "?????";
    static constexpr const char* kUnknownText = "??????????";
    static constexpr const char* kUnknownValue = "???";

    void Init();
    void Set(int itemID, BagType bagType);

    static void RegisterComponent();
};

// The handbook UI_HandBook, opened with no arguments or [UI_HandBook, BagType]: for eleven
// groups of the tables (crops and fruit, seeds, fish, fry, wood, ore, weapons and shields,
// animals, food, books, tools) every row, the ones ever obtained first, each part by level 6
// down to 1. It pages like the bag (20 cells a page, 0.3 s slides, page marks) and changes no
// player state. A tab change plays sound 8 and rebuilds the pages; the close button plays 5.
class HandBookUI : public PagedFrame {
  public:
    // Template fields.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<HandBookMessage> messagePanel;

    BagType bagType = BagType::crop;

    static constexpr KoroFramework::Sound kCloseSound = KoroFramework::Sound::closeWindow;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;

    // The group's list (an undefined group logs "未定义背包类型" and gives none).
    static std::vector<int> GroupList(BagType kind);
    // The eleven groups of the menu, in tab order.
    static std::vector<BagType> Menu();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void SelectSign(NoticeEnum, engine::Args& args);
    void Message(NoticeEnum, engine::Args& args);
    void ResetMessage() override;
    void ShowKind(BagType kind) override;
};

// A page dot of the market's page row: the enabled or the disabled picture.
class PageDot : public engine::Component {
  public:
    engine::Ref<engine::GameObject> enablePic, disablePic;

    void SetState(bool isEnable);

    static void RegisterComponent();
};

// The market's row of page dots: Set(index, count) shows dots 0 to count - 1, dot `index`
// enabled and the others disabled, and hides the rest.
class PageDots : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> pageDots;

    void Set(int index, int count);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
