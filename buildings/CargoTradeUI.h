#pragma once
#include "buildings/CargoBox.h"
#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"
#include "state/CargoSeri.h"

// The trade dialog UI_CargoTrade [window, merchant or tradesman id, the line, forSale, special]:
// a quantity from 1 to the line's count (buying) or to the smaller of it and what the player
// holds (selling), and the total price. Confirm buys for coins ("金币不足" when short) or sells
// for coins ("物品不足" when short); the trade is checked whole by the module, a refused one
// changes nothing. After a trade UPDATEMARKET [forSale, id] and the dialog closes.
class CargoTradeUI : public KoroGame::KoroFrame {
  public:
    int tradesmanID = 0;
    CargoSeri cargo;
    bool forSale = true;
    bool isSpecial = false;
    int price = 0;
    int count = 1;
    int maxCount = 0;

    // Template fields.
    engine::Ref<engine::Text> titleText;
    engine::Ref<CargoBox> cargoBox;
    engine::Ref<engine::Text> cargoNameText, cargoMessageText, countNowText, tradesmanAllCountText,
        itemAllCountText, coinText;
    engine::Ref<engine::GameObject> addButton, reduceButton, maxCountButton, minCountButton, comfirmButton,
        closeButton;

    static constexpr int kCloseSound = 5;
    static constexpr int kCountSound = 12;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    void UpdateCount();
    void Trade();
    void Close(NoticeEnum id, engine::Args& args);
    void Close();

    static void RegisterComponent();
};
