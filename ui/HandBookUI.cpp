/*
 * Fills a paged catalogue of items by kind and shows the details of the one tapped, masking those
 * not yet discovered. ShowKind clears the old page, asks GroupList for the ids and gives each cell
 * its item. A tapped cell does not know the window: it broadcasts two notices, and the window
 * answers by filling the message strip and moving the selection sign. The window's bagType is
 * shared state, since the strip gets its kind from there and not from the cell. The page dots are
 * separate components driven by a page index and a count.
 */
#include "ui/HandBookUI.h"

#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/AnimalModule.h"
#include "state/BookModule.h"
#include "state/FoodModule.h"
#include "state/HandBookModule.h"
#include "state/ItemsModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/WeaponModule.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::ItemsModule;

namespace {

bool Discovered(int id) {
    return KoroGame::HandBookModule::Instance().HaveKey(id);
}

// Used as tints: black hides the colours of an undiscovered item's picture, and white restores
// them when the same image shows a discovered one.
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};

}  // namespace

// ---- cells ----

void HandBookBox::Set(int id, BagType kind) {
    itemID = id;
    bagType = kind;
    level = MyTool::GetItemLevel(id);
    if (itemImage) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(id);
        itemImage->SetSprite(picture ? picture->path : std::string());
        itemImage->color = Discovered(id) ? kWhite : kBlack;
    }
    if (box) box->color = MyTool::GetLevelColor(level).ToColor();
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) {
        // Set may run again on the same cell, and without clearing, one tap would then broadcast
        // once more for each earlier Set.
        button->onClick.RemoveAllListeners();
        // The handler reads itemID and the position at the tap, not now, so the sign lands where
        // the cell is after any paging.
        button->onClick.AddListener([this] {
            KoroFramework::PlaySound(kClickSound);
            NoticeTool::Broadcast(NoticeEnum::UPDATEHANDBOOKMESSAGE,
                                  {engine::Box(itemID), engine::Box(count)});
            NoticeTool::Broadcast(NoticeEnum::UPDATEHANDBOOKSELECTSIGN,
                                  {engine::Box(gameObject().transform().Position())});
        });
    }
}

void HandBookBox::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<HandBookBox>(
        "HandBookBox", {Field<HandBookBox>("itemImage", &HandBookBox::itemImage),
                        Field<HandBookBox>("box", &HandBookBox::box)});
}

// ---- message strip ----

void HandBookMessage::Init() {
    for (engine::Component* part : std::initializer_list<engine::Component*>{
             pic.Get(), nameText.Get(), valueText.Get(), messageText.Get()})
        if (part) part->gameObject().SetActive(false);
}

// Fills the strip as if the item were known, then, for an undiscovered one, covers the name, text
// and price, blackens the picture and hides the cooking button again.
void HandBookMessage::Set(int id, BagType kind) {
    itemID = id;
    for (engine::Component* part : std::initializer_list<engine::Component*>{
             pic.Get(), nameText.Get(), valueText.Get(), messageText.Get()})
        if (part) part->gameObject().SetActive(true);
    const bool food = kind == BagType::food;
    if (cookDetailButton) {
        cookDetailButton->gameObject().SetActive(food);
        cookDetailButton->onClick.RemoveAllListeners();
        cookDetailButton->onClick.AddListener(
            [id] { KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_FoodDetail, id); });
    }
    if (pic) {
        const MyTool::SpritePtr picture = MyTool::GetItemPicture(id);
        pic->SetSprite(picture ? picture->path : std::string());
    }
    if (nameText) nameText->SetText(MyTool::GetItemName(id));
    if (messageText) messageText->SetText(MyTool::GetItemMessage(id));
    value = MyTool::GetItemPrice(id);
    const std::string format = KoroGame::LanguageModule::Instance().GetLanguage("价值");
    if (valueText) {
        valueText->SetText(engine::NumberText::Format(format, value));
        // A price of 1 or less hides the line; 2 shows it. The undiscovered branch below replaces
        // only the text, so the line's visibility still follows the real price.
        valueText->gameObject().SetActive(value > 1);
    }
    if (Discovered(id)) {
        if (pic) pic->color = kWhite;
        return;
    }
    if (cookDetailButton) cookDetailButton->gameObject().SetActive(false);
    if (pic) pic->color = kBlack;
    if (nameText) nameText->SetText(kUnknownName);
    if (messageText) messageText->SetText(kUnknownText);
    if (valueText) valueText->SetText(engine::NumberText::Format(format, kUnknownValue));
}

void HandBookMessage::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<HandBookMessage>(
        "HandBookMessage", {Field<HandBookMessage>("pic", &HandBookMessage::pic),
                            Field<HandBookMessage>("nameText", &HandBookMessage::nameText),
                            Field<HandBookMessage>("valueText", &HandBookMessage::valueText),
                            Field<HandBookMessage>("messageText", &HandBookMessage::messageText),
                            Field<HandBookMessage>("cookDetailButton", &HandBookMessage::cookDetailButton)});
}

// ---- the window ----

std::vector<BagType> HandBookUI::Menu() {
    // Every kind listed here has a case in GroupList; a new one without a case would log an error
    // and give an empty page.
    return {BagType::crop, BagType::allSeed, BagType::fish,       BagType::allFry,
            BagType::wood, BagType::ore,     BagType::weapon,     BagType::animal,
            BagType::food, BagType::book,    BagType::weapon_Tool};
}

// Ids are not filtered by discovery here: the cells and the strip check that for themselves. Crop
// joins crops with fruit, and fish joins freshwater with saltwater.
std::vector<int> HandBookUI::GroupList(BagType kind) {
    const ItemsModule& items = ItemsModule::Instance();
    switch (kind) {
        case BagType::crop:
            return items.FindAllItemsFromData_ItemType(ItemsModule::itemType_Crop,
                                                       ItemsModule::itemType_Fruit);
        case BagType::allSeed:
            return items.FindAllItemsFromData_ItemType(ItemsModule::itemType_Seed);
        case BagType::fish:
            return items.FindAllItemsFromData_ItemType(ItemsModule::itemType_FreshwaterFish,
                                                       ItemsModule::itemType_SaltwaterFish);
        case BagType::allFry:
            return items.FindAllItemsFromData_ItemType(ItemsModule::itemType_Fry);
        case BagType::wood:
            return items.FindAllItemsFromData_ItemType(ItemsModule::itemType_Wood);
        case BagType::ore:
            return items.FindAllItemsFromData_ItemType(ItemsModule::itemType_Ore);
        case BagType::weapon:
            return KoroGame::WeaponModule::Instance().FindAllWeaponAndShieldFromData();
        case BagType::animal:
            return KoroGame::AnimalModule::Instance().FindAllAnimalsFromData();
        case BagType::food:
            return KoroGame::FoodModule::Instance().FindAllFoodsFromData();
        case BagType::book:
            return KoroGame::BookModule::Instance().FindAllBooksFromData();
        case BagType::weapon_Tool:
            return KoroGame::WeaponModule::Instance().FindAllToolFromData();
        default:
            engine::Log::Error("未定义背包类型" + std::string(BagTypeName(kind)));
            return {};
    }
}

void HandBookUI::OnEnable() {
    BindPaging();
    bagTypes = Menu();
    BindTabs();
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEHANDBOOKSELECTSIGN,
                               NoticeCall(this, &HandBookUI::SelectSign));
    NoticeTool::RegisterNotice(NoticeEnum::UPDATEHANDBOOKMESSAGE, NoticeCall(this, &HandBookUI::Message));
    PanelButtons::Rebind(closeButton, [this] {
        KoroFramework::PlaySound(kCloseSound);
        HideFrame(frameEnum);
    });
}

void HandBookUI::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEHANDBOOKSELECTSIGN,
                                 NoticeCall(this, &HandBookUI::SelectSign));
    NoticeTool::UnRegisterNotice(NoticeEnum::UPDATEHANDBOOKMESSAGE, NoticeCall(this, &HandBookUI::Message));
}

void HandBookUI::Init(engine::Args& args) {
    KoroFrame::Init(args);
    // The kind is the optional second argument; without it the window opens on crop.
    ShowKind(args.size() > 1 ? engine::Arg<BagType>(args, 1) : BagType::crop);
}

void HandBookUI::OnAfterAnimation(KoroGame::FrameAniType kind) {
    KoroFrame::OnAfterAnimation(kind);
}

void HandBookUI::ShowKind(BagType kind) {
    // Stored before the cells are filled, because Message hands this value to the strip when a
    // cell is tapped.
    bagType = kind;
    ClearPages();
    if (selectSign) selectSign->SetActive(false);
    ResetMessage();
    const std::vector<int> list = GroupList(kind);
    // The sign and strip are already cleared, so an empty kind leaves a blank page rather than the
    // previous kind's details.
    if (list.empty()) return;
    const int n = static_cast<int>(list.size());
    if (!BuildPages(n)) return;
    // Both bounds are needed, as boxes may differ in length from the list: with 5 items and 8
    // boxes, cells 0 to 4 are switched on and filled, and the loop leaves 5 to 7 alone.
    for (int i = 0; i < n && i < static_cast<int>(boxes.size()); ++i) {
        boxes[static_cast<std::size_t>(i)]->SetActive(true);
        if (auto* cell = boxes[static_cast<std::size_t>(i)]->GetComponent<HandBookBox>())
            cell->Set(list[static_cast<std::size_t>(i)], kind);
    }
    // Comes after the loop because a cell gets its tap listener in Set.
    ClickCell(0);
    UpdatePageSign();
}

void HandBookUI::ResetMessage() {
    if (messagePanel) messagePanel->Init();
}

void HandBookUI::SelectSign(NoticeEnum, engine::Args& args) {
    if (!selectSign) return;
    selectSign->SetActive(true);
    // The notice carries the cell's transform position, which is applied to the sign unchanged, so
    // both must be measured in the same space.
    selectSign->transform().SetPosition(engine::Arg<engine::Vec3>(args, 0));
}

void HandBookUI::Message(NoticeEnum, engine::Args& args) {
    // Only the id is read; the count that the cell sends second is not used here.
    if (messagePanel) messagePanel->Set(engine::Arg<int>(args, 0), bagType);
}

void HandBookUI::RegisterComponent() {
    using engine::Field;
    std::vector<engine::FieldDescriptor<HandBookUI>> fields = PagingFields<HandBookUI>();
    fields.push_back(Field<HandBookUI>("closeButton", &HandBookUI::closeButton));
    fields.push_back(Field<HandBookUI>("messagePanel", &HandBookUI::messagePanel));
    engine::ComponentRegistry::Register<HandBookUI>("HandBookUI", std::move(fields));
}

// ---- page dots ----

void PageDot::SetState(bool isEnable) {
    if (enablePic) enablePic->SetActive(isEnable);
    if (disablePic) disablePic->SetActive(!isEnable);
}

void PageDot::RegisterComponent() {
    using engine::Field;
    engine::ComponentRegistry::Register<PageDot>("PageDot",
                                                 {Field<PageDot>("enablePic", &PageDot::enablePic),
                                                  Field<PageDot>("disablePic", &PageDot::disablePic)});
}

void PageDots::OnEnable() {
    // Adds only children not yet in the list, so dots set in the template keep their order and
    // enabling again adds no duplicates: 3 listed dots among 5 children become 5, with the 2
    // missing ones at the end.
    for (int i = 0; i < gameObject().ChildCount(); ++i) {
        engine::GameObject* child = gameObject().Child(i);
        bool known = false;
        for (const auto& dot : pageDots)
            known = known || dot.Get() == child;
        if (!known) pageDots.emplace_back(child);
    }
}

void PageDots::Set(int index, int count) {
    // A bad call is logged but still shows what it can. Set(2, 6) with 4 dots cuts the count to 4
    // and lights dot 2; Set(5, 6) shows 4 dots with none lit. A count of 0 is also logged, as no
    // index is below it.
    if (index < 0 || index >= count || count > static_cast<int>(pageDots.size())) {
        engine::Log::Error("PageDots.Set: page " + std::to_string(index) + " of " + std::to_string(count) +
                           " with " + std::to_string(pageDots.size()) + " dots");
        count = std::min<int>(std::max(count, 0), static_cast<int>(pageDots.size()));
    }
    // All dots are hidden first, so those left from a larger page count do not stay.
    for (auto& dot : pageDots)
        if (dot) dot->SetActive(false);
    for (int i = 0; i < count; ++i) {
        if (!pageDots[static_cast<std::size_t>(i)]) continue;
        pageDots[static_cast<std::size_t>(i)]->SetActive(true);
        if (auto* d = pageDots[static_cast<std::size_t>(i)]->GetComponent<PageDot>()) d->SetState(false);
    }
    // The index is tested again because the cut above limits the count alone.
    if (index >= 0 && index < count && pageDots[static_cast<std::size_t>(index)])
        if (auto* d = pageDots[static_cast<std::size_t>(index)]->GetComponent<PageDot>()) d->SetState(true);
}

void PageDots::RegisterComponent() {
    engine::ComponentRegistry::Register<PageDots>("PageDots",
                                                  {engine::Field<PageDots>("pageDots", &PageDots::pageDots)});
}
