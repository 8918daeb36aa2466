/*
 * Fills the store's shelves and the gift pack detail from InPurchasingData and starts the
 * purchases. StoreUI::Init fetches the offers of a type and hands their ids to the cells, whose
 * Set loads the row, writes the texts and binds the buttons. Gift packs are bought through
 * GiftBagPurchase::Confirm, which asks first and then calls StoreOffers::Buy, from the cell and
 * the detail window alike. Diamond and coin cells go straight to InPurchasingBox::Pay, which
 * grants the good that Set stored.
 */
#include "ui/StoreUI.h"

#include <functional>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/Sound.h"
#include "state/ItemSeri.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/PayModule.h"
#include "state/StoreOffers.h"
#include "ui/PanelButtons.h"

using KoroGame::StoreOffers;

namespace {

std::string Tr(const std::string& key) {
    return KoroGame::LanguageModule::Instance().GetLanguage(key);
}

// Gives an empty path for an item without a picture, so callers need no null check.
std::string SpritePath(int id) {
    const MyTool::SpritePtr picture = MyTool::GetItemPicture(id);
    return picture ? picture->path : std::string();
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void GiftBagPurchase::Confirm(int inPurchasingID) {
    auto offer = InPurchasingData::GetData(inPurchasingID);
    if (!offer) return;  // GetData has logged the missing row
    const std::string text = engine::NumberText::Format(Tr("商店购买"), offer->CostCount.Value(),
                                                        MyTool::GetItemName(offer->CostID.Value()),
                                                        MyTool::GetItemName(inPurchasingID));
    // The handler owns a share of the row, so the offer stays valid until the player answers, even
    // if the cell or window that asked is gone.
    MyTool::ShowMessage(text, [offer] { StoreOffers::Buy(*offer); });
}

// ---- GiftBagBox

void GiftBagBox::Set(int id) {
    inPurchasingID = id;
    data = InPurchasingData::GetData(id);
    // An unknown id stops here, before any text or button is touched.
    if (!data) return;
    SetText(giftBagNameText, MyTool::GetItemName(id));
    SetText(costCountText, std::to_string(data->CostCount.Value()));
    // The id is captured by value, so these two handlers do not use the cell itself when pressed.
    PanelButtons::Rebind(payButtton, [id] { GiftBagPurchase::Confirm(id); });
    PanelButtons::Rebind(detailButton, [id] {
        KoroFramework::PlaySound(KoroFramework::Sound::tap);
        KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_GiftBagDetail, id);
    });
}

void GiftBagBox::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<GiftBagBox>(
        "GiftBagBox", {Field<GiftBagBox>("giftBagNameText", &GiftBagBox::giftBagNameText),
                       Field<GiftBagBox>("costCountText", &GiftBagBox::costCountText),
                       Field<GiftBagBox>("detailButton", &GiftBagBox::detailButton),
                       Field<GiftBagBox>("payButtton", &GiftBagBox::payButtton)});
}

// ---- InPurchasingBox

void InPurchasingBox::Set(int id) {
    inPurchasingID = id;
    data = InPurchasingData::GetData(id);
    if (!data) return;
    SetText(commodityNameText, MyTool::GetItemName(id));
    if (commodityPic) commodityPic->SetSprite(SpritePath(id));
    const std::vector<RewardSeri> goods = StoreOffers::Goods(*data);
    // Only the first good of the offer is shown and later granted; an offer without goods gives id
    // 0 and count 0.
    itemID = goods.empty() ? 0 : goods[0].itemID;
    itemCount = goods.empty() ? 0 : goods[0].count;
    if (commodityItemPic) commodityItemPic->SetSprite(SpritePath(itemID));
    SetText(commodityItemCountText, std::to_string(itemCount));
    // With a CostCount of 300, a getCoin cell shows the paying item's picture and 300; the other
    // type hides that picture and puts the translated "元" after the number.
    if (inPurchasingType == InPurchasingType::getCoin) {
        if (costPic) {
            costPic->gameObject().SetActive(true);
            costPic->SetSprite(SpritePath(data->CostID.Value()));
        }
        SetText(costCountText, std::to_string(data->CostCount.Value()));
    } else {
        if (costPic) costPic->gameObject().SetActive(false);
        SetText(costCountText, std::to_string(data->CostCount.Value()) + Tr("元"));
    }
    // Unlike the gift pack cell, this handler goes through the cell, since Pay uses the data,
    // itemID and itemCount stored above.
    PanelButtons::Rebind(payButtton, [this] { Pay(); });
}

// Payment comes before the grant. PayModule is asked only for a getCoin cell, because && stops at
// the type check otherwise, and a refused payment returns before any item is added.
void InPurchasingBox::Pay() {
    if (!data) return;
    // A yuan price is only shown: no payment with money exists in this game.
    if (inPurchasingType == InPurchasingType::getCoin &&
        !KoroGame::PayModule::Instance().Pay({ItemSeri(data->CostID.Value(), data->CostCount.Value())}))
        return;
    MyTool::AddOneItem(itemID, itemCount);
}

void InPurchasingBox::RegisterComponent() {
    using engine::Field;
    // Gives the enum values names first, since the field list below includes inPurchasingType,
    // which the layout sets.
    engine::EnumNames::Register<InPurchasingType>(
        {{"getDiamond", InPurchasingType::getDiamond}, {"getCoin", InPurchasingType::getCoin}});
    engine::ComponentRegistry::Register<InPurchasingBox>(
        "InPurchasingBox",
        {Field<InPurchasingBox>("commodityNameText", &InPurchasingBox::commodityNameText),
         Field<InPurchasingBox>("commodityPic", &InPurchasingBox::commodityPic),
         Field<InPurchasingBox>("commodityItemPic", &InPurchasingBox::commodityItemPic),
         Field<InPurchasingBox>("commodityItemCountText", &InPurchasingBox::commodityItemCountText),
         Field<InPurchasingBox>("costPic", &InPurchasingBox::costPic),
         Field<InPurchasingBox>("costCountText", &InPurchasingBox::costCountText),
         Field<InPurchasingBox>("payButtton", &InPurchasingBox::payButtton),
         Field<InPurchasingBox>("inPurchasingType", &InPurchasingBox::inPurchasingType)});
}

// ---- StoreUI

void StoreUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // The shelves share this loop and differ only in how a cell takes its offer, which the set
    // callback supplies.
    auto fill = [](const std::vector<engine::Ref<engine::GameObject>>& cells, std::string_view type,
                   auto set) {
        const std::vector<int> ids = StoreOffers::OffersOfType(type);
        // Stops at the shorter list, so three offers on a shelf of two cells show the first two.
        // An unset cell uses up its offer; it does not move on to the next cell.
        for (std::size_t i = 0; i < ids.size() && i < cells.size(); ++i) {
            if (!cells[i]) continue;
            cells[i]->SetActive(true);
            set(*cells[i], ids[i]);
        }
    };
    fill(giftBagBox, StoreOffers::kGiftBag, [](engine::GameObject& cell, int id) {
        if (auto* box = cell.GetComponent<GiftBagBox>()) box->Set(id);
    });
    // Serves the diamond and coin shelves alike, because the cell's own inPurchasingType decides
    // how the price is shown and paid.
    auto offer = [](engine::GameObject& cell, int id) {
        if (auto* box = cell.GetComponent<InPurchasingBox>()) box->Set(id);
    };
    fill(diamondBox, StoreOffers::kDiamond, offer);
    fill(coinBox, StoreOffers::kCoin, offer);
}

void StoreUI::OnEnable() {
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        HideFrame(frameEnum);
    });
    PanelButtons::Rebind(adButton, [] {
        KoroFramework::PlaySound(KoroFramework::Sound::tap);
        // Storing the function in an AdCallback first fixes the type passed to the window; the
        // bare address would go in as a plain function pointer.
        AdCallback onAd = &StoreUI::AdEvent;
        ShowFrame(FrameData::FrameEnum::UI_ADCommon, AdReason::StoreDiamond, onAd, std::function<void()>(),
                  false, 0);
    });
}

// Being static, it needs no store window, so the result can still be handled after the store has
// closed.
void StoreUI::AdEvent(AdReason, bool success) {
    engine::Log::Info("AdEvent开始");
    // An ad that was not watched earns nothing.
    if (success) MyTool::AddOneItem(4, kAdDiamonds);
    engine::Log::Info("AdEvent结束");
}

void StoreUI::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<StoreUI>(
        "StoreUI",
        {Field<StoreUI>("giftBagBox", &StoreUI::giftBagBox),
         Field<StoreUI>("diamondBox", &StoreUI::diamondBox), Field<StoreUI>("coinBox", &StoreUI::coinBox),
         Field<StoreUI>("closeButton", &StoreUI::closeButton),
         Field<StoreUI>("adButton", &StoreUI::adButton)});
}

// ---- GiftBagDetailUI

std::string GiftBagDetailUI::ItemsText(const InPurchasingData& offer) {
    std::string lines;
    for (const RewardSeri& good : StoreOffers::Goods(offer)) {
        const std::string name = MyTool::GetItemName(good.itemID);
        const std::string amount = Tr("数量") + std::to_string(good.count);
        const int level = MyTool::GetItemLevel(good.itemID);
        // Level 6 is tested before the general case, which would otherwise catch it too and print
        // the number. A good of level 3 gets the "等级" text with 3 in the brackets.
        if (level == 6)
            lines += engine::NumberText::Format("{0} ({1}) {2}", name, Tr("紫星"), amount);
        else if (level != 0)
            lines += engine::NumberText::Format("{0} ({1}) {2}", name,
                                                engine::NumberText::Format(Tr("等级"), level), amount);
        else
            lines += engine::NumberText::Format("{0} {1}", name, amount);
        // The last line also ends with a break, and an offer without goods gives an empty text.
        lines += "\n";
    }
    return lines;
}

void GiftBagDetailUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // Index 0 holds the window id, so the offer id comes second. It is stored even if the lookup
    // below finds no row.
    inPurchasingID = engine::Arg<int>(args, 1);
    data = InPurchasingData::GetData(inPurchasingID);
    if (!data) return;  // GetData has logged the missing row
    SetText(giftBagNameText, MyTool::GetItemName(inPurchasingID));
    SetText(costCountText, std::to_string(data->CostCount.Value()));
    SetText(itemsText, ItemsText(*data));
}

void GiftBagDetailUI::OnEnable() {
    // Reads the id when pressed, so the offer bought is the one Init stored last.
    PanelButtons::Rebind(payButtton, [this] { GiftBagPurchase::Confirm(inPurchasingID); });
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(KoroFramework::Sound::closeWindow);
        HideFrame(frameEnum);
    });
}

void GiftBagDetailUI::RegisterComponent() {
    using engine::Field;
    // inPurchasingID and data are not listed, as Init sets them for the offer being opened.
    engine::ComponentRegistry::Register<GiftBagDetailUI>(
        "GiftBagDetailUI", {Field<GiftBagDetailUI>("giftBagNameText", &GiftBagDetailUI::giftBagNameText),
                            Field<GiftBagDetailUI>("itemsText", &GiftBagDetailUI::itemsText),
                            Field<GiftBagDetailUI>("costCountText", &GiftBagDetailUI::costCountText),
                            Field<GiftBagDetailUI>("payButtton", &GiftBagDetailUI::payButtton),
                            Field<GiftBagDetailUI>("closeButton", &GiftBagDetailUI::closeButton)});
}
