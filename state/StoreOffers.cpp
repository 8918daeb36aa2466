/*
 * Lists a shelf's offers from the offer table, pairs an offer's id and count columns into rewards,
 * and trades one item price for them.
 */
#include "state/StoreOffers.h"

#include "state/ItemSeri.h"
#include "state/MyTool.h"
#include "state/PayModule.h"

namespace KoroGame {

std::vector<int> StoreOffers::OffersOfType(std::string_view type) {
    std::vector<int> ids;
    for (int id : InPurchasingData::GetKeys()) {
        const auto row = InPurchasingData::GetData(id);
        if (row && row->Type == type) ids.push_back(id);
    }
    return ids;
}

std::vector<RewardSeri> StoreOffers::Goods(const InPurchasingData& offer) {
    std::vector<RewardSeri> goods;
    for (std::size_t i = 0; i < offer.ItemsID.size() && i < offer.ItemsCount.size(); ++i) {
        const int id = static_cast<int>(offer.ItemsID[i]);
        // With ids 5, 0, 7 only item 5 is granted: a 0 ends the list, it is not a gap.
        if (id == 0) break;
        goods.emplace_back(id, static_cast<int>(offer.ItemsCount[i]));
    }
    return goods;
}

bool StoreOffers::Buy(const InPurchasingData& offer) {
    // Payment comes first, so a refused price returns before Goods is even read.
    if (!PayModule::Instance().Pay({ItemSeri(offer.CostID.Value(), offer.CostCount.Value())})) return false;
    MyTool::AddListItem(Goods(offer));
    return true;
}

}  // namespace KoroGame
