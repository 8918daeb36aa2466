#pragma once
#include <map>
#include <string>
#include <vector>

#include "services/IAPModule.h"
#include "tables/Module.h"

// The store catalogue between the offers table (InPurchasingData) and the purchasing service:
// offers grouped by tag, and a grant by offer. Nothing in the game requests it; the store panels
// read the offers table themselves and pay in game items.
class StoreModule : public KoroFramework::Module<StoreModule> {
  public:
    static constexpr const char* FREE_TAG = "free";
    static constexpr const char* MONEY_TAG = "money";
    static constexpr const char* AD_TAG = "ad";
    static constexpr const char* COST_TAG = "costid";
    static constexpr const char* DROP_TAG = "drop";
    static constexpr const char* SKIPADS_TAG = "skipads";
    // The group every offer falls into.
    static constexpr int kOfferGroup = 1;

    std::string AdSeq;
    bool GoodsInfoInited = false;
    std::map<std::string, IAPModule::Product> GoodsInfoData;
    bool Inited() const { return true; }

    void Init() override {}
    // The catalogue anew: every offer id of the table, in its key order, in group 1.
    void InitSDK();
    const std::map<int, std::vector<int>>& Items() const { return items_; }
    // Grants the offer's first good (ItemsID[0] x ItemsCount[0]) and confirms its product at the
    // purchasing service; an offer that is missing or lists no good grants nothing (logged).
    void GetStoreItem(int index);
    // Buys nothing: "StoreModule.BuyItem " and the index, as an error.
    void BuyItem(int index);
    // The first offer id, in key order, whose product id is purchaseID; -1 when none.
    int GetIndexByPurchaseID(const std::string& purchaseID) const;
    void Handler() {}

  private:
    std::map<int, std::vector<int>> items_;
};
