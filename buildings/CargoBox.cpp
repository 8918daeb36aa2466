/*
 * Copies one cargo line into a cell, paints it and binds the click that opens the trade dialog.
 * The handler reads the cell's members at the time of the click, so the dialog receives whatever
 * Set stored last.
 */
#include "buildings/CargoBox.h"

#include "buildings/MapButtons.h"
#include "buildings/ShopHooks.h"
#include "engine/ComponentRegistry.h"
#include "framework/KoroFrame.h"

void CargoBox::Set(int id, const CargoSeri& line, bool sale, bool isSpecial) {
    tradesmanID = id;
    cargo = line;
    forSale = sale;
    special = isSpecial;
    ShopHooks::TintByLevel(cargoBox, MyTool::GetItemLevel(line.cargoID));
    ShopHooks::SetItemPicture(cargoImage, line.cargoID);
    ShopHooks::SetText(nameText, MyTool::GetItemName(line.cargoID));
    ShopHooks::SetText(priceText, std::to_string(line.price));
    ShopHooks::SetText(countText, ShopHooks::Tr(sale ? "库存" : "数量") + std::to_string(line.count));
    // One flag serves both signs and the side of the trade chooses between them: a flagged line
    // for sale shows lowPriceSign, a flagged wanted line shows highPriceSign, and the two never
    // show together.
    MapButtons::SetShown(lowPriceSign, sale && line.isHighLowPrice);
    MapButtons::SetShown(highPriceSign, !sale && line.isHighLowPrice);
    MapButtons::SetShown(holdSign, !sale && MyTool::GetItemCount(line.cargoID) > 0);
    MapButtons::Bind(cargoButton, [this] {
        MapButtons::PlaySound(kClickSound);
        // CargoTradeUI::Init reads these values by position, 1 to 4, so their order and types must
        // match on both sides.
        KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_CargoTrade, tradesmanID, cargo, forSale,
                                       special);
    });
}

void CargoBox::RegisterComponent() {
    using engine::Field;
    using T = CargoBox;
    engine::ComponentRegistry::Register<T>(
        "CargoBox", {Field<T>("lowPriceText", &T::lowPriceText), Field<T>("highPriceText", &T::highPriceText),
                     Field<T>("cargoBox", &T::cargoBox), Field<T>("cargoImage", &T::cargoImage),
                     Field<T>("nameText", &T::nameText), Field<T>("priceText", &T::priceText),
                     Field<T>("countText", &T::countText), Field<T>("holdSign", &T::holdSign),
                     Field<T>("lowPriceSign", &T::lowPriceSign), Field<T>("highPriceSign", &T::highPriceSign),
                     Field<T>("cargoButton", &T::cargoButton)});
}
