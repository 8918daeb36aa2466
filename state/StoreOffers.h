#pragma once
#include <string_view>
#include <vector>

#include "state/RewardSeri.h"
#include "tables/InPurchasingData.h"

namespace KoroGame {

// The offers of the in-game store (InPurchasingData rows), as the store windows and the store
// catalogue read them. Offers are paid in game items only: no real money is taken anywhere.
//
// An offer's goods are its ItemsID and ItemsCount entries in order, up to the first id 0 or the
// end of either list (the table validator keeps the two lists of one length).
class StoreOffers {
  public:
    StoreOffers() = delete;

    // The shelves of the store window, by an offer's Type.
    static constexpr std::string_view kGiftBag = "giftBag";
    static constexpr std::string_view kDiamond = "diamond";
    static constexpr std::string_view kCoin = "coin";

    // The ids of every offer whose Type is `type`, in the table's key order.
    static std::vector<int> OffersOfType(std::string_view type);
    // The goods of the offer.
    static std::vector<RewardSeri> Goods(const InPurchasingData& offer);
    // Pays the offer's price (CostCount of item CostID) through PayModule.Pay and, when paid,
    // grants its goods through MyTool.AddListItem (one reward window for all). A price the
    // player cannot pay shows "资源不足" and grants nothing. True when paid.
    static bool Buy(const InPurchasingData& offer);
};

}  // namespace KoroGame
