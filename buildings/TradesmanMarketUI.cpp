/*
 * Shows one tradesman's stock in a fixed set of reusable cells, one side at a time. Init stores
 * his id and gathers the cells, then the tabs and the UPDATEMARKET notice all go through Show,
 * which hides every cell and refills them from SpecialMarketModule. The window keeps no goods of
 * its own, so each redraw shows the module's current stock.
 */
#include "buildings/TradesmanMarketUI.h"

#include <algorithm>

#include "buildings/CargoBox.h"
#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/TravellingMarketModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using namespace KoroGame;

void TradesmanMarketUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEMARKET, NoticeCall(this, &TradesmanMarketUI::UpdateMarket));
    MapButtons::Bind(closeButton, [this] { Close(); });
    MapButtons::Bind(forSaleButton, [this] {
        MapButtons::PlaySound(kTabSound);
        SetCargo_ForSale();
    });
    MapButtons::Bind(wantedButton, [this] {
        MapButtons::PlaySound(kTabSound);
        SetCargo_Wanted();
    });
}

void TradesmanMarketUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEMARKET,
                                 NoticeCall(this, &TradesmanMarketUI::UpdateMarket));
}

void TradesmanMarketUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // Argument 0 is the window, so the tradesman's id is argument 1. It must be set before the
    // first Show, which looks up the stock by it.
    specialTradesManID = engine::Arg<int>(args, 1);
    if (cargoParent)
        for (int c = 0; c < cargoParent->ChildCount(); ++c) {
            engine::GameObject* cell = cargoParent->Child(c);
            // Init may run again on the same window, so cells already gathered are skipped: 20
            // children still give 20 entries after a second opening.
            const bool known =
                std::any_of(cargos.begin(), cargos.end(), [cell](const auto& r) { return r.Get() == cell; });
            if (!known) cargos.emplace_back(cell);
        }
    SetCargo_ForSale();
}

void TradesmanMarketUI::Show(bool sale) {
    showingSale = sale;
    // Hiding all cells first clears leftovers: going from 12 lines to 5 would otherwise leave 7
    // old ones visible.
    for (const auto& cell : cargos)
        MapButtons::SetShown(cell, false);
    if (buttonTabs.size() >= 2) {
        MapButtons::SetShown(buttonTabs[0], sale);
        MapButtons::SetShown(buttonTabs[1], !sale);
    }
    const MarketSeri* stock = SpecialMarketModule::Instance().GetTradesmanData(specialTradesManID);
    // Without stock for this id the tabs have switched but the cells stay hidden.
    if (!stock) return;
    const std::vector<CargoSeri> lines = stock->Side(sale);
    // The shorter of the two lists sets the limit, so lines beyond the last cell are not shown.
    for (std::size_t i = 0; i < lines.size() && i < cargos.size(); ++i) {
        if (!cargos[i]) continue;
        cargos[i]->SetActive(true);
        if (auto* box = cargos[i]->GetComponent<CargoBox>())
            box->Set(specialTradesManID, lines[i], sale, true);
    }
}

void TradesmanMarketUI::SetCargo_ForSale() {
    Show(true);
}

void TradesmanMarketUI::SetCargo_Wanted() {
    Show(false);
}

// Argument 0 names the side to draw, true for sale, and the window turns to that side even if the
// other tab was open.
void TradesmanMarketUI::UpdateMarket(NoticeEnum, engine::Args& args) {
    Show(engine::Arg<bool>(args, 0));
}

void TradesmanMarketUI::Close() {
    MapButtons::PlaySound(kCloseSound);
    HideFrame(frameEnum);
}

// cargos is not listed because Init fills it from the children of cargoParent.
void TradesmanMarketUI::RegisterComponent() {
    using engine::Field;
    using T = TradesmanMarketUI;
    engine::ComponentRegistry::Register<T>(
        "TradesmanMarketUI",
        {Field<T>("cargoParent", &T::cargoParent), Field<T>("forSaleButton", &T::forSaleButton),
         Field<T>("wantedButton", &T::wantedButton), Field<T>("buttonTabs", &T::buttonTabs),
         Field<T>("closeButton", &T::closeButton)});
}
