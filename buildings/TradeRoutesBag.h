#pragma once
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeEnum.h"

// The route picker UI_ShowTradeRoutes [window, slot id]: two tabs, the owned fixed routes
// (TradeRouteButton, with their upgrade) and the owned temporary ones (TradeRouteTEM, one entry
// per route, copies of temBox added as needed). Closes on CLOSESHOWTRADEROUTESUI.
class TradeRoutesBag : public KoroGame::KoroFrame {
  public:
    int tradeSlotID = 0;

    // Template fields.
    std::vector<engine::Ref<engine::Button>> fixedRouteSwitchButtons, temporaryRouteSwitchButtons;
    engine::Ref<engine::GameObject> fixedRouteScrollView, temporaryRouteScrollView;
    engine::Ref<engine::GameObject> fixedRouteButtonsParent, temporaryRouteButtonsParent, temContent;
    std::string temBox;
    engine::Ref<engine::Button> closeButton;
    std::vector<engine::Ref<engine::GameObject>> fixedRouteButtons, temporaryRouteButtons;

    void Init(engine::Args& args) override;
    void ShowFixedRoutes();
    void ShowTemporaryRoutes();
    void Close(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowTab(bool fixed);
};
