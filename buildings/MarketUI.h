#pragma once
#include <string>
#include <vector>

#include "buildings/BuildingUI.h"
#include "engine/ui/Text.h"
#include "state/AdReason.h"
#include "tables/MarketData.h"

// The market panel UI_Market: a tab per merchant the market level has unlocked, the merchant's
// goods for sale or wanted goods in pages of twelve cells that slide between three anchors in
// 0.3 s, the refresh tickets held (item 503) and the countdown to the automatic refresh.
// Opening it after MarketUpdateTime has passed regenerates every merchant first. The refresh
// button spends a ticket, or without one opens the offer dialog (an ad, or 1 diamond); a level-up
// made here regenerates the merchants for the new level at once.
class MarketUI : public BuildingUI {
  public:
    int marketID = 0;

    // Template fields.
    engine::Ref<engine::Text> countText, updateTimeText;
    std::vector<engine::Ref<engine::GameObject>> marketButton;
    std::vector<MarketData::MarketEnum> marketEnums;
    std::vector<engine::Ref<engine::GameObject>> outLines;
    engine::Ref<engine::GameObject> forSaleButton, wantedButton;
    std::vector<engine::Ref<engine::GameObject>> buySellTabs;
    std::string bagPage;                                      // template of a page of 12 cells
    std::vector<engine::Ref<engine::GameObject>> bagPagePos;  // left, centre, right
    engine::Ref<engine::GameObject> pageDots;
    engine::Ref<engine::GameObject> updateButton;
    engine::Ref<engine::GameObject> pageLeftButton, pageRightButton;  // the page-turn controls

    std::vector<engine::Ref<engine::GameObject>> boxes;
    std::vector<engine::Ref<engine::GameObject>> bagPages;
    int pageCount = 1;
    int pageNow = 0;
    bool isMoving = false;
    bool showingSale = true;

    static constexpr int boxesCountPerPage = 12;
    static constexpr double kTurnSeconds = 0.3;
    static constexpr int kTicketItem = 503;
    static constexpr int kPaySound = 1;
    static constexpr int kTabSound = 8;
    static constexpr int kRefreshSound = 9;

    void Init(engine::Args& args) override;
    void OnAfterAnimation(KoroGame::FrameAniType) override {}
    void Run(NoticeEnum id, engine::Args& args);
    void SetCargo_ForSale(int marketID);
    void SetCargo_Wanted(int marketID);
    void InitPage(int marketID, bool isSale);
    void UpdateMarket(NoticeEnum id, engine::Args& args);
    void UpdatePageDots();
    void PageLeft();
    void PageRight();
    void Upgrade() override;
    void UpdateMarket();
    void AdEvent(AdReason reason, bool success);
    void DiamondEvent();
    void RefreshRequest();
    void ClickTab(int i);

    // The pages' anchors in order, for tests: 0 left, 1 centre, 2 right.
    engine::GameObject* Anchor(int i) const;

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Turn(int from, int to, int fromAnchor);
};
