#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/CargoSeri.h"

// A cargo cell of the market and the travelling tradesman: the item framed in its level colour,
// its price and the count sold ("库存") or wanted ("数量"), with the bargain, high-bid and "you
// hold it" signs. A click (sound 3) opens the trade dialog UI_CargoTrade [merchant or
// tradesman id, the line, forSale, special].
class CargoBox : public engine::Component {
  public:
    int tradesmanID = 0;
    CargoSeri cargo;
    bool forSale = true;
    bool special = false;

    // Template fields.
    engine::Ref<engine::Text> lowPriceText, highPriceText;
    engine::Ref<engine::Image> cargoBox, cargoImage;
    engine::Ref<engine::Text> nameText, priceText, countText;
    engine::Ref<engine::GameObject> holdSign, lowPriceSign, highPriceSign;
    engine::Ref<engine::Button> cargoButton;

    static constexpr int kClickSound = 3;

    void Set(int tradesmanID, const CargoSeri& cargo, bool forSale, bool special);

    static void RegisterComponent();
};
