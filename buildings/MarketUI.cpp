/*
 * Runs the market panel: merchant tabs, a sale and a wanted side, sliding pages of goods, and the
 * refresh by ticket or offer dialog. Init sets up the whole panel and ends in ClickTab, which
 * leads through SetCargo_ForSale to InitPage, where the pages are built. PageLeft and PageRight
 * then slide those pages through Turn, with isMoving blocking a second turn meanwhile. Upgrades
 * and refreshes first regenerate the goods in MarketModule and then run Init again, so the panel
 * returns to its first tab.
 */
#include "buildings/MarketUI.h"

#include "buildings/CargoBox.h"
#include "buildings/MapButtons.h"
#include "buildings/ShopHooks.h"
#include "engine/ComponentRegistry.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/MarketModule.h"
#include "state/PayModule.h"
#include "state/SlotModule.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using namespace KoroGame;

void MarketUI::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEMARKET, NoticeCall(this, &MarketUI::UpdateMarket));
    NoticeTool::RegisterNotice(NoticeEnum::RUN, NoticeCall(this, &MarketUI::Run));
    // The index is captured by value, so each button keeps its own tab number after the loop ends.
    for (int i = 0; i < static_cast<int>(marketButton.size()); ++i)
        MapButtons::Bind(marketButton[i], [this, i] { ClickTab(i); });
    MapButtons::Bind(forSaleButton, [this] {
        MapButtons::PlaySound(kTabSound);
        // marketID is read at click time, so the side changes for the merchant now on display.
        SetCargo_ForSale(marketID);
    });
    MapButtons::Bind(wantedButton, [this] {
        MapButtons::PlaySound(kTabSound);
        SetCargo_Wanted(marketID);
    });
    MapButtons::Bind(updateButton, [this] { RefreshRequest(); });
    MapButtons::Bind(pageLeftButton, [this] { PageLeft(); });
    MapButtons::Bind(pageRightButton, [this] { PageRight(); });
    MapButtons::Bind(closeButton, [this] { Close(); });
}

void MarketUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEMARKET, NoticeCall(this, &MarketUI::UpdateMarket));
    NoticeTool::UnRegisterNotice(NoticeEnum::RUN, NoticeCall(this, &MarketUI::Run));
}

// The arguments are not read, and everything comes from the modules, so the panel can call this
// again on itself after a refresh or an upgrade.
void MarketUI::Init(engine::Args&) {
    buildingID = MyTool::GetbuildingID(BuildingData::BuildingEnum::market);
    SetBuildingName();
    level = SlotModule::Instance().GetSlotLevel(buildingID);
    auto& market = MarketModule::Instance();
    // Once the countdown has run out, new goods are made for the current level before any page is
    // built. Run then replaces the expired time on screen.
    if (market.GetNextTime() <= 0) {
        market.UpdateMarket(level);
        engine::Args none;
        Run(NoticeEnum::RUN, none);
    }
    ShopHooks::SetText(countText, std::to_string(MyTool::GetItemCount(kTicketItem)));
    UpdateText();
    for (std::size_t i = 0; i < marketButton.size(); ++i) {
        // A tab stays hidden when it has no entry in marketEnums or its merchant has no table row.
        // Otherwise the market level decides: UnlockLevel 3 hides the tab at level 2 and shows it
        // at level 3.
        bool shown = false;
        if (i < marketEnums.size())
            if (auto row = MarketData::GetData(MyTool::GetMarketID(marketEnums[i])))
                shown = level >= row->UnlockLevel.Value();
        MapButtons::SetShown(marketButton[i], shown);
    }
    ClickTab(0);
}

void MarketUI::ClickTab(int i) {
    // The outline is moved even for a tab without a merchant; in that case the goods on display
    // stay as they are.
    for (int k = 0; k < static_cast<int>(outLines.size()); ++k)
        MapButtons::SetShown(outLines[k], k == i);
    if (i < static_cast<int>(marketEnums.size())) SetCargo_ForSale(MyTool::GetMarketID(marketEnums[i]));
}

void MarketUI::Run(NoticeEnum, engine::Args&) {
    ShopHooks::SetText(updateTimeText, MyTool::TimeFormat(MarketModule::Instance().GetNextTime()));
}

void MarketUI::SetCargo_ForSale(int id) {
    // Index 0 marks the sale side and index 1 the wanted side. Both are needed, so a shorter list
    // is left untouched.
    if (buySellTabs.size() >= 2) {
        MapButtons::SetShown(buySellTabs[0], true);
        MapButtons::SetShown(buySellTabs[1], false);
    }
    InitPage(id, true);
}

void MarketUI::SetCargo_Wanted(int id) {
    if (buySellTabs.size() >= 2) {
        MapButtons::SetShown(buySellTabs[0], false);
        MapButtons::SetShown(buySellTabs[1], true);
    }
    InitPage(id, false);
}

// Gives null when the template has fewer anchors than asked for; Turn checks for that before
// moving anything.
engine::GameObject* MarketUI::Anchor(int i) const {
    return i < static_cast<int>(bagPagePos.size()) ? bagPagePos[i].Get() : nullptr;
}

void MarketUI::InitPage(int id, bool isSale) {
    marketID = id;
    showingSale = isSale;
    // A rebuild starts on the first page and releases the turn lock, even if a slide was under
    // way.
    pageNow = 0;
    isMoving = false;
    // The old pages are destroyed at once, and the references to them and their cells are cleared
    // before new ones are added.
    for (const auto& page : bagPages)
        if (page) engine::GameObject::DestroyImmediate(page.Get());
    bagPages.clear();
    boxes.clear();
    // A merchant without stock data gets an empty list, which still produces one page with its
    // cells hidden.
    const MarketSeri* stock = MarketModule::Instance().GetMarketData(id);
    const std::vector<CargoSeri> lines = stock ? stock->Side(isSale) : std::vector<CargoSeri>();
    // Rounds up to whole pages: 12 lines give 11 / 12 + 1 = 1 page, and 13 give 12 / 12 + 1 = 2.
    // No lines give -1 / 12 + 1 = 1, as the division truncates toward zero.
    pageCount = (static_cast<int>(lines.size()) - 1) / boxesCountPerPage + 1;
    if (pageCount < 1) pageCount = 1;
    UpdatePageDots();
    for (int p = 0; p < pageCount; ++p) {
        // The first page starts in the centre and the others wait at the right anchor, where
        // PageLeft brings them in.
        engine::GameObject* anchor = Anchor(p == 0 ? 1 : 2);
        engine::Ref<engine::GameObject> page = engine::Templates::Instantiate(bagPage, anchor);
        if (!page) break;
        page->transform().SetLocalPosition({0, 0, 0});
        bagPages.push_back(page);
        for (CargoBox* cell : page->GetComponentsInChildren<CargoBox>(true)) {
            boxes.emplace_back(&cell->gameObject());
            // Cells start hidden, so those left over on the last page do not show.
            cell->gameObject().SetActive(false);
        }
    }
    // boxes runs on across the pages, so with twelve cells per page, line index 12 lands in the
    // first cell of the second page. The second bound covers a page that could not be created.
    for (std::size_t i = 0; i < lines.size() && i < boxes.size(); ++i) {
        boxes[i]->SetActive(true);
        boxes[i]->GetComponent<CargoBox>()->Set(id, lines[i], isSale, false);
    }
}

void MarketUI::UpdatePageDots() {
    ShopHooks::PageDotsSet(pageDots, pageNow, pageCount);
}

// Slides page `from` out to fromAnchor while page `to` moves into the centre. Missing anchors or
// pages leave everything unchanged, including pageNow and isMoving.
void MarketUI::Turn(int from, int to, int fromAnchor) {
    engine::GameObject* out = Anchor(fromAnchor);
    engine::GameObject* centre = Anchor(1);
    if (!out || !centre || from >= static_cast<int>(bagPages.size()) ||
        to >= static_cast<int>(bagPages.size()))
        return;
    engine::Ref<engine::GameObject> leaving = bagPages[from];
    engine::Ref<engine::GameObject> coming = bagPages[to];
    engine::Tween::Move(*leaving, out->transform().Position(), kTurnSeconds);
    engine::Tween::Move(*coming, centre->transform().Position(), kTurnSeconds);
    leaving->SetParent(out);
    coming->SetParent(centre);
    // The page number changes at once, but the dots follow only when the slide ends.
    pageNow = to;
    isMoving = true;
    // The lock lasts as long as the movement, so the next turn starts from pages at rest.
    Invoke(
        [this] {
            UpdatePageDots();
            isMoving = false;
        },
        kTurnSeconds);
}

void MarketUI::PageLeft() {
    // Moves to the next page: the current one leaves to the left and the new one comes from the
    // right. With three pages, index 2 is the last and the call does nothing.
    if (isMoving || pageNow + 1 >= pageCount) return;
    Turn(pageNow, pageNow + 1, 0);
}

void MarketUI::PageRight() {
    // Moves to the previous page, sending the current one to the right. Pages before pageNow
    // therefore wait on the left and pages after it on the right.
    if (isMoving || pageNow <= 0) return;
    Turn(pageNow, pageNow - 1, 2);
}

void MarketUI::UpdateMarket(NoticeEnum, engine::Args& args) {
    // The notice carries the side first and the merchant second. The rebuild goes back to the
    // first page of that side.
    const bool sale = engine::Arg<bool>(args, 0);
    const int id = engine::Arg<int>(args, 1);
    if (sale)
        SetCargo_ForSale(id);
    else
        SetCargo_Wanted(id);
}

void MarketUI::Upgrade() {
    BuildingUI::Upgrade();
    const int now = SlotModule::Instance().GetSlotLevel(buildingID);
    // An upgrade that did not raise the slot's level leaves goods and tabs alone. Going from 2 to
    // 3 regenerates for level 3, and Init then stores the new level and shows newly unlocked tabs.
    if (now <= level) return;
    MarketModule::Instance().UpdateMarket(now);
    engine::Args again{engine::Box(frameEnum), engine::Box(buildingID)};
    Init(again);
}

void MarketUI::UpdateMarket() {
    MapButtons::PlaySound(kRefreshSound);
    // New goods are made before Init, which reads them for the pages and also updates the ticket
    // count.
    MarketModule::Instance().UpdateMarket(level);
    engine::Args again{engine::Box(frameEnum), engine::Box(buildingID)};
    Init(again);
}

void MarketUI::AdEvent(AdReason, bool success) {
    // An ad that did not succeed leaves the goods unchanged.
    if (success) UpdateMarket();
}

void MarketUI::DiamondEvent() {
    UpdateMarket();
}

void MarketUI::RefreshRequest() {
    MapButtons::PlaySound(kPaySound);
    if (MyTool::GetItemCount(kTicketItem) <= 0) {
        // The answers may come after the panel closed: they refresh the market and reach an
        // open panel through UPDATEMARKET's rebuild only while it is there.
        engine::Ref<engine::GameObject> self(&gameObject());
        AdCallback onAd = [this, self](AdReason reason, bool success) {
            if (self) AdEvent(reason, success);
        };
        std::function<void()> onDiamond = [this, self] {
            if (self) DiamondEvent();
        };
        ShowFrame(FrameData::FrameEnum::UI_ADCommon, AdReason::MarketUpdate, onAd, onDiamond, false, 1);
        return;
    }
    // The ticket is paid before the refresh, and a failed payment changes nothing.
    if (PayModule::Instance().Pay({ItemSeri(kTicketItem, 1)})) {
        MapButtons::PlaySound(kPaySound);
        UpdateMarket();
    }
}

void MarketUI::RegisterComponent() {
    using engine::Field;
    using T = MarketUI;
    // Starts from the list given by Fields and appends this panel's own fields to it.
    auto fields = Fields<T>();
    fields.push_back(Field<T>("countText", &T::countText));
    fields.push_back(Field<T>("updateTimeText", &T::updateTimeText));
    fields.push_back(Field<T>("marketButton", &T::marketButton));
    fields.push_back(Field<T>("marketEnums", &T::marketEnums));
    fields.push_back(Field<T>("outLines", &T::outLines));
    fields.push_back(Field<T>("forSaleButton", &T::forSaleButton));
    fields.push_back(Field<T>("wantedButton", &T::wantedButton));
    fields.push_back(Field<T>("buySellTabs", &T::buySellTabs));
    fields.push_back(Field<T>("bagPage", &T::bagPage));
    fields.push_back(Field<T>("bagPagePos", &T::bagPagePos));
    fields.push_back(Field<T>("pageDots", &T::pageDots));
    fields.push_back(Field<T>("updateButton", &T::updateButton));
    fields.push_back(Field<T>("pageLeftButton", &T::pageLeftButton));
    fields.push_back(Field<T>("pageRightButton", &T::pageRightButton));
    using E = MarketData::MarketEnum;
    // Gives text names to the values of the enum that marketEnums holds.
    engine::EnumNames::Register<E>({{"None", E::None},
                                    {"Farm", E::Farm},
                                    {"Fish", E::Fish},
                                    {"WoodOre", E::WoodOre},
                                    {"WeaponDrawing", E::WeaponDrawing},
                                    {"Decoration", E::Decoration},
                                    {"Coffee", E::Coffee}});
    engine::ComponentRegistry::Register<T>("MarketUI", std::move(fields));
}
