#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The travelling tradesman's window UI_SpecialMarket [window, tradesman id]: his goods for sale
// or his wanted goods in the pre-made cells (at most 20 lines each), traded through UI_CargoTrade.
class TradesmanMarketUI : public KoroGame::KoroFrame {
  public:
    int specialTradesManID = 0;
    bool showingSale = true;

    // Template fields.
    engine::Ref<engine::GameObject> cargoParent;
    engine::Ref<engine::GameObject> forSaleButton, wantedButton, closeButton;
    std::vector<engine::Ref<engine::GameObject>> buttonTabs;

    std::vector<engine::Ref<engine::GameObject>> cargos;

    static constexpr int kCloseSound = 5;
    static constexpr int kTabSound = 8;

    void Init(engine::Args& args) override;
    void SetCargo_ForSale();
    void SetCargo_Wanted();
    void UpdateMarket(NoticeEnum id, engine::Args& args);
    void Close();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Show(bool sale);
};
