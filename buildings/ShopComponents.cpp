/*
 * Gathers the registration of the shop components in one function, which calls each class's own
 * RegisterComponent in turn. A new shop component needs its header included here and its call
 * added to the list, or this function will not register it. The calls hand nothing to one another,
 * and the function returns nothing, so a caller gets no sign of what was registered.
 */
#include "buildings/ShopComponents.h"

#include "buildings/CargoBox.h"
#include "buildings/CargoTradeUI.h"
#include "buildings/MarketUI.h"
#include "buildings/PubBag.h"
#include "buildings/PubBox.h"
#include "buildings/PubRoleDetail.h"
#include "buildings/RestaurantCookBox.h"
#include "buildings/RestaurantCookUI.h"
#include "buildings/RestaurantGetFoodUI.h"
#include "buildings/RestaurantKitchen.h"
#include "buildings/RestaurantSellingBox.h"
#include "buildings/RestaurantUI.h"
#include "buildings/TradesmanMarketUI.h"
#include "buildings/TravellingTradesman.h"
#include "buildings/giftBar.h"
#include "buildings/restaurantRole.h"

void RegisterShopComponents() {
    RestaurantKitchen::RegisterComponent();
    RestaurantCookBox::RegisterComponent();
    RestaurantCookUI::RegisterComponent();
    RestaurantGetFoodUI::RegisterComponent();
    RestaurantSellingBox::RegisterComponent();
    RestaurantUI::RegisterComponent();
    restaurantRole::RegisterComponent();
    giftBar::RegisterComponent();
    PubBox::RegisterComponent();
    PubRoleDetail::RegisterComponent();
    PubBag::RegisterComponent();
    CargoBox::RegisterComponent();
    CargoTradeUI::RegisterComponent();
    MarketUI::RegisterComponent();
    TradesmanMarketUI::RegisterComponent();
    TravellingTradesman::RegisterComponent();
}
