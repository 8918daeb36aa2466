/*
 * Lists the offer ids of the offers table, finds an offer by product id, and grants an offer's
 * first good together with its purchase confirmation.
 */
#include "services/StoreModule.h"

#include "engine/Log.h"
#include "state/MyTool.h"
#include "tables/InPurchasingData.h"

void StoreModule::InitSDK() {
    // Cleared first, so a repeated call rebuilds the group instead of doubling its ids.
    items_.clear();
    std::vector<int>& group = items_[kOfferGroup];
    for (int id : InPurchasingData::GetKeys())
        group.push_back(id);
}

void StoreModule::GetStoreItem(int index) {
    engine::Log::Info("StoreModule GetStoreItem" + std::to_string(index));
    auto offer = InPurchasingData::GetData(index);
    if (!offer) return;
    // Both lists are tested because entry 0 of each is read below.
    if (offer->ItemsID.empty() || offer->ItemsCount.empty()) {
        engine::Log::Error("StoreModule: offer " + std::to_string(index) + " lists no good");
        return;
    }
    MyTool::AddOneItem(offer->ItemsID[0], offer->ItemsCount[0]);
    IAPModule::Instance().ConfirmPurchase(offer->StoreID);
}

void StoreModule::BuyItem(int index) {
    engine::Log::Error("StoreModule.BuyItem " + std::to_string(index));
}

int StoreModule::GetIndexByPurchaseID(const std::string& purchaseID) const {
    for (int id : InPurchasingData::GetKeys())
        if (auto offer = InPurchasingData::GetData(id); offer && offer->StoreID == purchaseID) return id;
    return -1;
}
