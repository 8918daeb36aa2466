#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"
#include "framework/Sound.h"
#include "state/BagType.h"
#include "state/MyTool.h"
#include "ui/BagMessage.h"
#include "ui/PagedFrame.h"

// The item bag UI_Bag, opened with [UI_Bag, BagType, optional target id]: the one window in
// which the player picks or looks at owned things. The kind decides the list (SourceList), the
// title (the localised kind name), and what the cells' confirm does (BagBox). 20 cells a page;
// the pages slide in 0.3 s between three slots (left, centre, right) with one mark each. A
// single-kind bag has a confirm button: the first action of the selected cell runs, the bag
// closes, then the second action (the fertilizer and fodder pages open the seed or fry bag
// then). The all-items bag (`all`) has a tab per kind of `bagTypes` in place of the confirm
// button, and offers a selected thing with a price for sale (OffersSale); selling grants only
// the coins of what was taken.
//
// Notices while open: CLOSEBAGUI (closes), UPDATEBAGSELECT [first action, optional second],
// UPDATESELECTSIGN [Vec3 position], UPDATEBAGMESSAGE [item id, count owned].
class Bag : public PagedFrame {
  public:
    // Template fields.
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> bagTitle;
    engine::Ref<BagMessage> messagePanel;
    engine::Ref<engine::GameObject> comfirmButton;
    engine::Ref<engine::GameObject> allBagTabs;
    engine::Ref<engine::GameObject> sellPanel;  // holds the sell controls
    engine::Ref<engine::GameObject> sellButton, addCountButton, reduceCountButton, maxCountButton,
        minCountButton;
    engine::Ref<engine::Text> countNowText, priceText;
    engine::Ref<engine::GameObject> boxesPanel, bg;
    std::vector<engine::Ref<engine::GameObject>> emptyCover;

    BagType bagType = BagType::all;
    bool isAllBag = false;
    MyTool::Action comfirmAction, comfirmAction2;
    int sellItemID = 0, sellPrice = 0, sellCount = 1, sellCount_Max = 0;

    static constexpr int kNoTab = 99;
    static constexpr KoroFramework::Sound kCloseSound = KoroFramework::Sound::closeWindow,
                                          kConfirmSound = KoroFramework::Sound::choosePig,
                                          kCountSound = KoroFramework::Sound::pageTurn,
                                          kPlantSound = KoroFramework::Sound::sowing;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType kind) override;

    // Fills the bag with the kind, from its first page.
    void Set(BagType kind);
    void SetAllBag();
    void NotAllBag();
    void UpdateSellMessage();
    void Sell();
    void Confirm();
    void Close();

    // The owned things of the kind, in the order the bag shows them; `targetID` is the
    // opener's id (the research pages compare levels with that slot's). An undefined kind logs
    // "未定义背包类型" with its name and gives an empty list.
    static std::vector<int> SourceList(BagType kind, int targetID);
    // Whether the all-items bag offers a thing of this kind for sale.
    static bool OffersSale(BagType kind);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int id = 0;

    void ResetMessage() override;
    void ShowKind(BagType kind) override { Set(kind); }

    void UpdateBagSelect(NoticeEnum, engine::Args& args);
    void UpdateSelectSign(NoticeEnum, engine::Args& args);
    void UpdateBagMessage(NoticeEnum, engine::Args& args);
    void CloseNotice(NoticeEnum, engine::Args&) { Close(); }
};
