#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "state/AdReason.h"
#include "tables/InPurchasingData.h"

// How an offer cell of the diamond and coin shelves is priced (set in the layout).
enum class InPurchasingType : int {
    getDiamond = 0,  // a price in yuan is shown; no payment exists, the goods come on every press
    getCoin = 1,     // paid in game items: CostCount of item CostID
};

// The confirmation and purchase of a gift pack, shared by its cell and its detail window: the
// message dialog asks "商店购买" ({0} the price, {1} the paying item's name, {2} the pack's name);
// on yes the price is paid and the goods are granted with one reward window.
namespace GiftBagPurchase {
void Confirm(int inPurchasingID);
}

// A cell of the gift-pack shelf: the pack's name and price, a detail button (sound 3, opens
// UI_GiftBagDetail with the offer id) and a pay button (the confirmation, then the purchase).
class GiftBagBox : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> giftBagNameText;
    engine::Ref<engine::Text> costCountText;
    engine::Ref<engine::Button> detailButton;
    engine::Ref<engine::Button> payButtton;

    int inPurchasingID = 0;
    std::shared_ptr<const InPurchasingData> data;

    void Set(int id);

    static void RegisterComponent();
};

// A cell of the diamond or coin shelf: the offer's name and picture, its first good's picture
// and count, and its price. A getCoin cell shows the paying item's picture and CostCount and,
// when paid (no confirmation), grants the first good; a getDiamond cell shows CostCount
// followed by "元" and grants the first good on every press without taking anything.
class InPurchasingBox : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> commodityNameText;
    engine::Ref<engine::Image> commodityPic;
    engine::Ref<engine::Image> commodityItemPic;
    engine::Ref<engine::Text> commodityItemCountText;
    engine::Ref<engine::Image> costPic;
    engine::Ref<engine::Text> costCountText;
    engine::Ref<engine::Button> payButtton;
    InPurchasingType inPurchasingType = InPurchasingType::getCoin;

    int inPurchasingID = 0;
    std::shared_ptr<const InPurchasingData> data;
    int itemID = 0;
    int itemCount = 0;

    void Set(int id);
    // The pay button.
    void Pay();

    static void RegisterComponent();
};

// The in-game store, window UI_Store (opened by the store button of the bottom tab bar): the
// offers of InPurchasingData on three shelves by Type ("giftBag", "diamond", "coin"; offers of
// any other type are not shown), in the table's key order. The i-th offer of a shelf goes into
// its i-th cell, which is shown; a shelf shows at most as many offers as it has cells, and
// cells without an offer stay as the layout has them. The close button plays sound 5; the ad
// button (sound 3) offers 5 diamonds for a rewarded ad through UI_ADCommon.
class StoreUI : public KoroGame::KoroFrame {
  public:
    static constexpr int kAdDiamonds = 5;

    // Template fields.
    std::vector<engine::Ref<engine::GameObject>> giftBagBox, diamondBox, coinBox;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> adButton;

    void Init(engine::Args& args) override;
    // The ad's one result: 5 diamonds when the ad was watched, nothing otherwise.
    static void AdEvent(AdReason reason, bool success);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};

// The detail of a gift pack, window UI_GiftBagDetail [offer id]: the pack's name and price and
// one line per good, "{name} ({level}) {amount}" ("紫星" for level 6, "等级" with the level
// otherwise, no level part for level 0; the amount after "数量"). The pay button confirms and
// buys as the pack's cell does, and the window stays open; the close button plays sound 5.
class GiftBagDetailUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Text> giftBagNameText;
    engine::Ref<engine::Text> itemsText;
    engine::Ref<engine::Text> costCountText;
    engine::Ref<engine::Button> payButtton;
    engine::Ref<engine::Button> closeButton;

    int inPurchasingID = 0;
    std::shared_ptr<const InPurchasingData> data;

    void Init(engine::Args& args) override;
    // The goods lines of the offer.
    static std::string ItemsText(const InPurchasingData& offer);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
