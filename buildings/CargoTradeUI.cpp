/*
 * Lets the player choose a quantity for one cargo line and passes the trade to a market module.
 * Init copies the line and sets the limit, the quantity buttons change count and redraw through
 * UpdateCount, and Trade closes the dialog only after the module has accepted.
 */
#include "buildings/CargoTradeUI.h"

#include "buildings/MapButtons.h"
#include "buildings/ShopHooks.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeTool.h"
#include "state/MarketModule.h"
#include "state/TravellingMarketModule.h"

using KoroFramework::NoticeTool;
using namespace KoroGame;

void CargoTradeUI::Init(engine::Args& args) {
    // The arguments are read from index 1 because index 0 holds the window itself.
    tradesmanID = engine::Arg<int>(args, 1);
    cargo = engine::Arg<CargoSeri>(args, 2);
    forSale = engine::Arg<bool>(args, 3);
    isSpecial = engine::Arg<bool>(args, 4);
    count = 1;
    const int held = MyTool::GetItemCount(cargo.cargoID);
    // For a line of 10 with 4 held, selling allows 4 and buying 10. Selling an item the player
    // does not hold gives 0.
    maxCount = forSale ? cargo.count : std::min(cargo.count, held);
    // Wraps a change of count so that each quantity button plays the sound, applies the change and
    // redraws, in that order. The change is captured by copy because the handlers run after Init
    // has returned.
    auto step = [this](auto change) {
        return [this, change] {
            MapButtons::PlaySound(kCountSound);
            change();
            UpdateCount();
        };
    };
    MapButtons::Bind(closeButton, [this] {
        MapButtons::PlaySound(kCloseSound);
        Close();
    });
    // The inner max keeps count at 1 when maxCount is 0; with maxCount 4, a click at 4 stays at 4.
    MapButtons::Bind(addButton, step([this] { count = std::min(count + 1, std::max(maxCount, 1)); }));
    MapButtons::Bind(reduceButton, step([this] { count = std::max(count - 1, 1); }));
    MapButtons::Bind(maxCountButton, step([this] { count = std::max(maxCount, 1); }));
    MapButtons::Bind(minCountButton, step([this] { count = 1; }));
    // Confirming is not tied to maxCount: at a limit of 0 the count of 1 still goes to the module,
    // whose answer decides.
    MapButtons::Bind(comfirmButton, [this] { Trade(); });
    ShopHooks::SetText(titleText, ShopHooks::Tr(forSale ? "购买" : "出售"));
    ShopHooks::SetText(tradesmanAllCountText,
                       ShopHooks::Tr(forSale ? "商人库存" : "收购数量") + std::to_string(cargo.count));
    ShopHooks::SetText(itemAllCountText, ShopHooks::Tr("当前拥有") + std::to_string(held));
    if (cargoBox) {
        cargoBox->gameObject().SetActive(true);
        cargoBox->Set(tradesmanID, cargo, forSale, isSpecial);
        // The cell's own click would open this same dialog again, so its button is disabled here.
        if (cargoBox->cargoButton) cargoBox->cargoButton->interactable = false;
    }
    ShopHooks::SetText(cargoNameText, MyTool::GetItemName(cargo.cargoID));
    ShopHooks::SetText(cargoMessageText, MyTool::GetItemMessage(cargo.cargoID));
    UpdateCount();
}

void CargoTradeUI::UpdateCount() {
    ShopHooks::SetText(countNowText, std::to_string(count));
    // A count of 3 at 25 each shows 75. The total is for display: Trade passes the count, not this
    // price.
    price = count * cargo.price;
    ShopHooks::SetText(coinText, std::to_string(price));
    // The lower pair appears from 2 upwards and the upper pair below the limit, so with a maxCount
    // of 0 or 1 all four are hidden.
    MapButtons::SetShown(reduceButton, count >= 2);
    MapButtons::SetShown(minCountButton, count >= 2);
    MapButtons::SetShown(addButton, count < maxCount);
    MapButtons::SetShown(maxCountButton, count < maxCount);
}

void CargoTradeUI::Trade() {
    bool done = false;
    if (isSpecial) {
        auto& tradesmen = SpecialMarketModule::Instance();
        done = forSale ? tradesmen.BuyCargo(tradesmanID, cargo.cargoID, count)
                       : tradesmen.SellCargo(tradesmanID, cargo.cargoID, count);
    } else {
        auto& market = MarketModule::Instance();
        done = forSale ? market.BuyCargo(tradesmanID, cargo.cargoID, count)
                       : market.SellCargo(tradesmanID, cargo.cargoID, count);
    }
    // A refused trade leaves the dialog open with its count unchanged, and no notice is sent.
    if (!done) return;
    NoticeTool::Broadcast(NoticeEnum::UPDATEMARKET,
                          engine::Args{engine::Box(forSale), engine::Box(tradesmanID)});
    Close();
}

void CargoTradeUI::Close(NoticeEnum, engine::Args&) {
    Close();
}

void CargoTradeUI::Close() {
    HideFrame(frameEnum);
}

void CargoTradeUI::RegisterComponent() {
    using engine::Field;
    using T = CargoTradeUI;
    engine::ComponentRegistry::Register<T>(
        "CargoTradeUI",
        {Field<T>("titleText", &T::titleText), Field<T>("cargoBox", &T::cargoBox),
         Field<T>("cargoNameText", &T::cargoNameText), Field<T>("cargoMessageText", &T::cargoMessageText),
         Field<T>("countNowText", &T::countNowText),
         Field<T>("tradesmanAllCountText", &T::tradesmanAllCountText),
         Field<T>("itemAllCountText", &T::itemAllCountText), Field<T>("coinText", &T::coinText),
         Field<T>("addButton", &T::addButton), Field<T>("reduceButton", &T::reduceButton),
         Field<T>("maxCountButton", &T::maxCountButton), Field<T>("minCountButton", &T::minCountButton),
         Field<T>("comfirmButton", &T::comfirmButton), Field<T>("closeButton", &T::closeButton)});
}
