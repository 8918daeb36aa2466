/*
 * Shows the owned things of one BagType as pages of cells, either for picking one with the confirm
 * button or, in the all-items bag, for browsing by tab and selling. Init chooses the mode; Set
 * then asks SourceList for the ids, fills the cells and clicks the first. The bag learns of a
 * selection through notices: UPDATEBAGSELECT brings the confirm actions, UPDATESELECTSIGN the
 * marker position and UPDATEBAGMESSAGE the item and its owned count. The sale fields written by
 * that last notice are what the count buttons and Sell work on, and a sale ends by running Set
 * again.
 */
#include "ui/Bag.h"

#include <algorithm>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/AnimalModule.h"
#include "state/BookModule.h"
#include "state/CoffeeModule.h"
#include "state/DecorationModule.h"
#include "state/FertilizerFodderModule.h"
#include "state/FertilizerMonsterModule.h"
#include "state/FoodModule.h"
#include "state/FryTechnologyModule.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/SeedTechnologyModule.h"
#include "state/SlotModule.h"
#include "state/WeaponDrawingModule.h"
#include "state/WeaponModule.h"
#include "tables/ItemsData.h"
#include "ui/BagBox.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::ItemsModule;

namespace {

// The kind word of the item that the row's related item (a seed's crop or fruit, a fry's fish)
// is; empty when it has no row.
std::string RelatedType(int id) {
    const auto row = ItemsData::GetData(id);
    if (!row) return {};
    const auto related = ItemsData::GetData(row->CorItemID.Value());
    return related ? related->Type : std::string();
}

// Works on its own copy and keeps the order of the remaining ids, so a list sorted by level stays
// sorted.
std::vector<int> Without(std::vector<int> ids, const std::function<bool(int)>& drop) {
    ids.erase(std::remove_if(ids.begin(), ids.end(), drop), ids.end());
    return ids;
}

void Append(std::vector<int>& to, const std::vector<int>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// The owned plain items of the kind, level 6 first.
std::vector<int> Sorted(std::string_view type) {
    return ItemsModule::Instance().FindAllItemsSortByLevel(type);
}

bool Owned(int id) {
    return ItemsModule::Instance().GetItemsCount(id) > 0;
}

// The list, then the free item when the list lacks it.
std::vector<int> WithFree(std::vector<int> ids, int free) {
    if (std::find(ids.begin(), ids.end(), free) == ids.end()) ids.push_back(free);
    return ids;
}

// Research pages: the owned kinds not researched yet and not above the house's level.
std::vector<int> Researchable(std::string_view type, const std::vector<int>& researched, int targetID) {
    const int level = KoroGame::SlotModule::Instance().GetSlotLevel(targetID);
    return Without(Sorted(type), [&](int id) {
        return std::find(researched.begin(), researched.end(), id) != researched.end() ||
               MyTool::GetItemLevel(id) > level;
    });
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Moves an object of the layout by (dx, dy) in its parent.
void Shift(const engine::Ref<engine::GameObject>& object, float dy) {
    if (!object) return;
    engine::Transform& t = object->transform();
    engine::Vec3 p = t.LocalPosition();
    p.y += dy;
    t.SetLocalPosition(p);
}

}  // namespace

// Gives the ids to show for a kind, in display order; an empty result makes Set show the empty
// covers. targetID matters only to the two research kinds, seedTechnology_Make and
// fryTechnology_Make, which read a slot's level from it.
std::vector<int> Bag::SourceList(BagType kind, int targetID) {
    ItemsModule& items = ItemsModule::Instance();
    using KoroGame::FertilizerFodderModule;
    std::vector<int> ids;
    switch (kind) {
        // The seed and fry pages filter by exclusion: seed drops what grows into a fruit, treeSeed
        // what grows into a crop. A seed whose related item has no table row yields an empty type,
        // matches neither word and so appears on both pages. The two fry pages behave the same way
        // with the two kinds of fish.
        case BagType::seed:
            return Without(Sorted(ItemsModule::itemType_Seed),
                           [](int id) { return RelatedType(id) == ItemsModule::itemType_Fruit; });
        case BagType::treeSeed:
            return Without(Sorted(ItemsModule::itemType_Seed),
                           [](int id) { return RelatedType(id) == ItemsModule::itemType_Crop; });
        case BagType::crop:
            ids = items.FindAllItemsSortByLevel(ItemsModule::itemType_Crop, ItemsModule::itemType_Fruit);
            // Grass is added by hand after the sorted crops, and fish roe likewise after the fish.
            // The page `other` leaves both out, so neither is listed twice across these pages.
            if (Owned(MyTool::grassID)) ids.push_back(MyTool::grassID);
            return ids;
        case BagType::freshwaterFry:
            return Without(Sorted(ItemsModule::itemType_Fry),
                           [](int id) { return RelatedType(id) == ItemsModule::itemType_SaltwaterFish; });
        case BagType::saltwaterFry:
            return Without(Sorted(ItemsModule::itemType_Fry),
                           [](int id) { return RelatedType(id) == ItemsModule::itemType_FreshwaterFish; });
        case BagType::fish:
            ids = items.FindAllItemsSortByLevel(ItemsModule::itemType_FreshwaterFish,
                                                ItemsModule::itemType_SaltwaterFish);
            if (Owned(MyTool::fishRoeID)) ids.push_back(MyTool::fishRoeID);
            return ids;
        case BagType::ore:
            return Sorted(ItemsModule::itemType_Ore);
        case BagType::wood:
            return Sorted(ItemsModule::itemType_Wood);
        case BagType::woodAndOre:
            ids = Sorted(ItemsModule::itemType_Wood);
            Append(ids, Sorted(ItemsModule::itemType_Ore));
            return ids;
        case BagType::allSeed:
            return Sorted(ItemsModule::itemType_Seed);
        case BagType::allFry:
            return Sorted(ItemsModule::itemType_Fry);
        case BagType::other:
            return Without(Sorted(ItemsModule::itemType_Other),
                           [](int id) { return id == MyTool::fishRoeID || id == MyTool::grassID; });
        case BagType::animal:
            return KoroGame::AnimalModule::Instance().FindAllFreeAnimals();
        case BagType::animalAnd504:
            ids = KoroGame::AnimalModule::Instance().FindAllFreeAnimals();
            if (Owned(MyTool::zooItemID)) ids.push_back(MyTool::zooItemID);
            return ids;
        case BagType::fertilizerMonster:
            return KoroGame::FertilizerMonsterModule::Instance().FindAllFreeMonster();
        case BagType::seedTechnology_Make:
            return Researchable(ItemsModule::itemType_Seed,
                                KoroGame::SeedTechnologyModule::Instance().FindAllSeed(), targetID);
        case BagType::seedTechnology:
            return KoroGame::SeedTechnologyModule::Instance().FindAllSeed();
        case BagType::fryTechnology_Make:
            return Researchable(ItemsModule::itemType_Fry,
                                KoroGame::FryTechnologyModule::Instance().FindAllFry(), targetID);
        case BagType::fryTechnology:
            return KoroGame::FryTechnologyModule::Instance().FindAllFry();
        // The free fertilizer is offered even when the module does not list it, so this page is
        // never empty; fodder works alike. The combined page fertilizerFodder does not add the
        // free items.
        case BagType::fertilizer:
            return WithFree(FertilizerFodderModule::Instance().FindAllFertilizer(),
                            BagBox::kFreeFertilizerID);
        case BagType::fodder:
            return WithFree(FertilizerFodderModule::Instance().FindAllFodder(), BagBox::kFreeFodderID);
        case BagType::fertilizerFodder:
            ids = FertilizerFodderModule::Instance().FindAllFertilizer();
            Append(ids, FertilizerFodderModule::Instance().FindAllFodder());
            return ids;
        case BagType::fodder_Make:
            return FertilizerFodderModule::Instance().FindAllFodder_Make();
        case BagType::fertilizer_Make:
            return FertilizerFodderModule::Instance().FindAllFertilizer_Make();
        case BagType::weaponDrawing:
            return KoroGame::WeaponDrawingModule::Instance().FindAllWeaponDrawing();
        case BagType::food:
            return KoroGame::FoodModule::Instance().FindAllFood(false);
        // Weapons come first, then shields. Tools are not part of this page and are reached only
        // through weapon_Tool.
        case BagType::weapon:
            ids = KoroGame::WeaponModule::Instance().FindAllWeaponByType(BagType::weapon_Weapon);
            Append(ids, KoroGame::WeaponModule::Instance().FindAllWeaponByType(BagType::weapon_Shield));
            return ids;
        case BagType::weapon_Weapon:
        case BagType::weapon_Shield:
        case BagType::weapon_Tool:
            return KoroGame::WeaponModule::Instance().FindAllWeaponByType(kind);
        case BagType::book:
            return KoroGame::BookModule::Instance().FindAllBook();
        case BagType::decoration11:
            return KoroGame::DecorationModule::Instance().FindAllDecoration(
                DecorationData::DecorationEnum::Type11);
        case BagType::decoration12:
            return KoroGame::DecorationModule::Instance().FindAllDecoration(
                DecorationData::DecorationEnum::Type12);
        case BagType::decoration21:
            return KoroGame::DecorationModule::Instance().FindAllDecoration(
                DecorationData::DecorationEnum::Type21);
        case BagType::decoration22:
            return KoroGame::DecorationModule::Instance().FindAllDecoration(
                DecorationData::DecorationEnum::Type22);
        case BagType::decoration:
            return KoroGame::DecorationModule::Instance().FindAllDecoration();
        case BagType::coffee:
            return KoroGame::CoffeeModule::Instance().GetAllCoffee();
        // BagType::all has no case of its own and ends here too: the error is logged and the page
        // stays empty.
        default:
            engine::Log::Error("未定义背包类型" + std::string(BagTypeName(kind)));
            return {};
    }
}

// Lists the kinds that are not for sale, so a kind added to BagType is offered unless it is named
// here. A true result is not enough by itself: UpdateBagMessage also asks for a value above 0.
bool Bag::OffersSale(BagType kind) {
    switch (kind) {
        case BagType::seed:
        case BagType::freshwaterFry:
        case BagType::saltwaterFry:
        case BagType::ore:
        case BagType::wood:
        case BagType::treeSeed:
        case BagType::weaponDrawing:
        case BagType::food:
        case BagType::weapon:
        case BagType::weapon_Weapon:
        case BagType::weapon_Shield:
        case BagType::weapon_Tool:
        case BagType::allSeed:
        case BagType::allFry:
        case BagType::coffee:
        case BagType::woodAndOre:
        case BagType::decoration:
            return false;
        default:
            return true;
    }
}

void Bag::OnEnable() {
    bagIndexNow = kNoTab;
    NoticeTool::RegisterNotice(NoticeEnum::CLOSEBAGUI, NoticeCall(this, &Bag::CloseNotice));
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEBAGSELECT, NoticeCall(this, &Bag::UpdateBagSelect));
    NoticeTool::RegisterNotice(NoticeEnum::UPDATESELECTSIGN, NoticeCall(this, &Bag::UpdateSelectSign));
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEBAGMESSAGE, NoticeCall(this, &Bag::UpdateBagMessage));
    // The button only broadcasts; the bag closes through its own CloseNotice registration, so a
    // press takes the same path as a CLOSEBAGUI sent from elsewhere.
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(kCloseSound);
        NoticeTool::Broadcast(NoticeEnum::CLOSEBAGUI);
    });
    PanelButtons::Rebind(comfirmButton, [this] { Confirm(); });
    // Wraps a change of sellCount into a complete listener: sound, change, then redrawn texts and
    // buttons. The changes clamp themselves, so with 5 owned a further step up from 5 stays at 5,
    // and a step down from 1 stays at 1.
    auto count = [this](auto change) {
        return [this, change] {
            KoroFramework::PlaySound(kCountSound);
            change();
            UpdateSellMessage();
        };
    };
    PanelButtons::Rebind(addCountButton,
                         count([this] { sellCount = std::min(sellCount + 1, sellCount_Max); }));
    PanelButtons::Rebind(reduceCountButton, count([this] { sellCount = std::max(sellCount - 1, 1); }));
    PanelButtons::Rebind(maxCountButton, count([this] { sellCount = std::max(sellCount_Max, 1); }));
    PanelButtons::Rebind(minCountButton, count([this] { sellCount = 1; }));
    PanelButtons::Rebind(sellButton, [this] { Sell(); });
    BindPaging();
}

// Must mirror the four registrations of OnEnable; one left out would keep calling a bag that is no
// longer enabled.
void Bag::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::CLOSEBAGUI, NoticeCall(this, &Bag::CloseNotice));
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEBAGSELECT, NoticeCall(this, &Bag::UpdateBagSelect));
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATESELECTSIGN, NoticeCall(this, &Bag::UpdateSelectSign));
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEBAGMESSAGE, NoticeCall(this, &Bag::UpdateBagMessage));
}

void Bag::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // Argument 1 is the kind and is required. Argument 2, the target id, is optional and has to be
    // stored before any call of Set, which hands it to SourceList and to the cells.
    const BagType kind = engine::Arg<BagType>(args, 1);
    if (args.size() > 2) id = engine::Arg<int>(args, 2);
    if (kind == BagType::all) {
        isAllBag = true;
        SetAllBag();
        // Without tabs there is no kind to show, so Set(BagType::all) is used for its empty page:
        // cleared cells, visible covers and no sale controls.
        if (bagTypes.empty()) {
            engine::Log::Error("Bag: the all-items bag has no tabs");
            Set(BagType::all);
        } else {
            TabChanged(0);
        }
    } else {
        NotAllBag();
        Set(kind);
    }
}

void Bag::OnAfterAnimation(KoroGame::FrameAniType kind) {
    KoroFrame::OnAfterAnimation(kind);
}

void Bag::SetAllBag() {
    SetActive(allBagTabs, true);
    SetActive(comfirmButton, false);
    BindTabs();
}

// The sizes and positions change relative to their current values, so a second call on the same
// window would shrink and shift it again.
void Bag::NotAllBag() {
    SetActive(allBagTabs, false);
    SetActive(comfirmButton, true);
    SetActive(sellPanel, false);
    // Without the tab strip the background is 240 shorter and the rest moves up to close the gap.
    if (bg) {
        engine::RectTransform& rect = engine::RectTransform::Of(*bg);
        engine::Vec2 size = rect.SizeDelta();
        size.y -= 240;
        rect.SetSizeDelta(size);
        // For a rect pivoted at its centre, losing 240 in height lowers the top edge by 120;
        // moving it up by 120 puts the top edge back and leaves the bottom 240 higher.
        Shift(bg, 120);
    }
    Shift(boxesPanel, 180);
    // closeButton is a component, so the move is made on the transform of its object.
    if (closeButton) {
        engine::Transform& t = closeButton->gameObject().transform();
        engine::Vec3 p = t.LocalPosition();
        p.y += 200;
        t.SetLocalPosition(p);
    }
}

void Bag::ResetMessage() {
    if (messagePanel) messagePanel->Init();
}

// Rebuilds the whole page for a kind. It serves the first showing as well as the refresh after a
// sale, so it starts by undoing what the previous page left: covers, cells, actions and message.
void Bag::Set(BagType kind) {
    bagType = kind;
    if (bagTitle)
        bagTitle->SetText(KoroGame::LanguageModule::Instance().GetLanguage(std::string(BagTypeName(kind))));
    for (auto& cover : emptyCover)
        SetActive(cover, false);
    ClearPages();
    // Cleared before the list is read, so that an empty page leaves no action of the former
    // selection for Confirm to run.
    comfirmAction = nullptr;
    comfirmAction2 = nullptr;
    if (messagePanel) messagePanel->Init();
    const std::vector<int> list = SourceList(kind, id);
    // With nothing to select, everything that acts on a selection is hidden: sale controls,
    // confirm button and select sign.
    if (list.empty()) {
        SetActive(sellButton, false);
        SetActive(sellPanel, false);
        SetActive(comfirmButton, false);
        for (auto& cover : emptyCover)
            SetActive(cover, true);
        SetActive(selectSign, false);
        return;
    }
    const int n = static_cast<int>(list.size());
    if (!BuildPages(n)) return;
    // Bounded by the cells as well as by the ids, so a shorter `boxes` cuts the list off instead
    // of being read past its end.
    for (int i = 0; i < n && i < static_cast<int>(boxes.size()); ++i) {
        boxes[static_cast<std::size_t>(i)]->SetActive(true);
        if (auto* cell = boxes[static_cast<std::size_t>(i)]->GetComponent<BagBox>())
            cell->Set(list[static_cast<std::size_t>(i)], kind, id);
    }
    // Only after every cell has its item can the first be selected, which gives a fresh page a
    // selection without a press.
    ClickCell(0);
    UpdatePageSign();
}

// Both actions are replaced together. A missing or null first argument leaves Confirm with nothing
// to run, and a notice with one argument also drops the second action of the previous selection.
void Bag::UpdateBagSelect(NoticeEnum, engine::Args& args) {
    comfirmAction = args.empty() || args[0].IsNull() ? nullptr : engine::Arg<MyTool::Action>(args, 0);
    comfirmAction2 = args.size() >= 2 && !args[1].IsNull() ? engine::Arg<MyTool::Action>(args, 1) : nullptr;
}

void Bag::UpdateSelectSign(NoticeEnum, engine::Args& args) {
    if (!selectSign) return;
    selectSign->SetActive(true);
    // The argument is a position for SetPosition, not a local one, so the sign need not share a
    // parent with the cell.
    selectSign->transform().SetPosition(engine::Arg<engine::Vec3>(args, 0));
}

void Bag::UpdateBagMessage(NoticeEnum, engine::Args& args) {
    const int item = engine::Arg<int>(args, 0);
    const int owned = engine::Arg<int>(args, 1);
    // The panel is set first because the sale below takes the item's price from its `value`.
    if (messagePanel) messagePanel->Set(item, bagType);
    // A bag opened for one kind has no sale, so its sale fields are left untouched.
    if (!isAllBag) return;
    const int value = messagePanel ? messagePanel->value : 0;
    const bool offered = value > 0 && OffersSale(bagType);
    SetActive(sellButton, offered);
    SetActive(sellPanel, offered);
    if (!offered) return;
    // Each new selection starts again at one piece, with the owned count as the upper limit.
    sellItemID = item;
    sellPrice = value;
    sellCount = 1;
    sellCount_Max = owned;
    UpdateSellMessage();
}

// Brings the texts and the four count buttons in line with sellCount. With 1 of 1 owned all four
// are hidden; at 3 of 5 all show; at 5 of 5 only the two that lower the count remain.
void Bag::UpdateSellMessage() {
    if (countNowText) countNowText->SetText(std::to_string(sellCount));
    if (priceText)
        priceText->SetText(std::to_string(static_cast<long long>(sellPrice) * sellCount) + " " +
                           KoroGame::LanguageModule::Instance().GetLanguage("出售"));
    SetActive(reduceCountButton, sellCount >= 2);
    SetActive(minCountButton, sellCount >= 2);
    SetActive(addCountButton, sellCount < sellCount_Max);
    SetActive(maxCountButton, sellCount < sellCount_Max);
}

// Checks the chosen count against the store at the moment of the press, because sellCount_Max
// dates from the selection. If fewer are held by now, nothing is sold and the page is rebuilt from
// the current stock.
void Bag::Sell() {
    ItemsModule& items = ItemsModule::Instance();
    const int before = items.GetItemsCount(sellItemID);
    if (sellCount < 1 || sellCount > before) {
        engine::Log::Error("Bag: a sale of " + std::to_string(sellCount) + " of item " +
                           std::to_string(sellItemID) + " refused: " + std::to_string(before) + " held");
        Set(bagType);
        return;
    }
    items.ReduceItems(sellItemID, sellCount);
    // Only what was taken is paid for.
    const int sold = before - items.GetItemsCount(sellItemID);
    if (sold > 0) MyTool::AddOneItem(ItemsModule::coinID, sellPrice * sold);
    // The rebuild drops an item that has sold out and selects the first cell again.
    Set(bagType);
}

void Bag::Confirm() {
    if (isMoving || !comfirmAction) return;
    const bool planting = bagType == BagType::seed || bagType == BagType::freshwaterFry ||
                          bagType == BagType::saltwaterFry || bagType == BagType::treeSeed;
    KoroFramework::PlaySound(planting ? kPlantSound : kConfirmSound);
    // Copies are taken because the first action may lead back into Set or UpdateBagSelect, which
    // overwrite both members; the second would then be lost or swapped.
    const MyTool::Action first = comfirmAction;
    const MyTool::Action second = comfirmAction2;
    first();
    // The order is fixed: the first action runs while the bag is still open, the second after the
    // request to hide it, so the second can open another window.
    Close();
    if (second) second();
}

void Bag::Close() {
    HideFrame(frameEnum);
}

void Bag::RegisterComponent() {
    RegisterBagTypeNames();
    using engine::Field;
    // PagingFields supplies the descriptors for the paging part; the bag's own are appended
    // because Register takes a single list.
    std::vector<engine::FieldDescriptor<Bag>> fields = PagingFields<Bag>();
    std::vector<engine::FieldDescriptor<Bag>> own = {Field<Bag>("closeButton", &Bag::closeButton),
                                                     Field<Bag>("bagTitle", &Bag::bagTitle),
                                                     Field<Bag>("messagePanel", &Bag::messagePanel),
                                                     Field<Bag>("comfirmButton", &Bag::comfirmButton),
                                                     Field<Bag>("bagTypes", &Bag::bagTypes),
                                                     Field<Bag>("allBagTabs", &Bag::allBagTabs),
                                                     Field<Bag>("sellPanel", &Bag::sellPanel),
                                                     Field<Bag>("sellButton", &Bag::sellButton),
                                                     Field<Bag>("addCountButton", &Bag::addCountButton),
                                                     Field<Bag>("reduceCountButton", &Bag::reduceCountButton),
                                                     Field<Bag>("maxCountButton", &Bag::maxCountButton),
                                                     Field<Bag>("minCountButton", &Bag::minCountButton),
                                                     Field<Bag>("countNowText", &Bag::countNowText),
                                                     Field<Bag>("priceText", &Bag::priceText),
                                                     Field<Bag>("boxesPanel", &Bag::boxesPanel),
                                                     Field<Bag>("bg", &Bag::bg),
                                                     Field<Bag>("emptyCover", &Bag::emptyCover)};
    fields.insert(fields.end(), own.begin(), own.end());
    engine::ComponentRegistry::Register<Bag>("Bag", std::move(fields));
}
