/*
 * Fills one bag cell and turns a tap on it into work the bag can run later. Set reads picture,
 * level and count from the module or table that owns the kind, draws them, and binds a listener
 * carrying the id, kind and target. On a tap, Click broadcasts the selection first and then asks
 * UsesOf for up to two closures, which travel in a notice instead of running here. State checks
 * are therefore split: some are made at the tap, while building the closures, and others inside
 * the closures at confirm, when the player's holdings may have changed.
 */
#include "ui/BagBox.h"

#include <memory>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/CacheModule.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeTool.h"
#include "lands/Land.h"
#include "state/BookModule.h"
#include "state/CoffeeModule.h"
#include "state/DataModule.h"
#include "state/FertilizerMonsterModule.h"
#include "state/FoodModule.h"
#include "state/FryTechnologyModule.h"
#include "state/LanguageModule.h"
#include "state/PayModule.h"
#include "state/PlayerText.h"
#include "state/RoleModule.h"
#include "state/SeedTechnologyModule.h"
#include "state/SlotModule.h"
#include "state/WeaponDrawingModule.h"
#include "state/WeaponModule.h"
#include "tables/BookData.h"
#include "tables/CoffeeData.h"
#include "tables/FertilizerMonsterData.h"
#include "tables/FoodData.h"
#include "tables/ItemsData.h"
#include "tables/WeaponData.h"
#include "tables/WeapondrawingData.h"
#include "ui/PanelButtons.h"

using KoroFramework::NoticeTool;
using FrameEnum = FrameData::FrameEnum;

using KoroGame::playertext::Tr;

namespace {

// The sprite path of a picture column, through the asset cache (none for an empty path).
std::string SpritePath(const std::string& path) {
    // An empty column skips the cache; a failed load also ends as an empty string, so callers
    // handle a single "no picture" value.
    if (path.empty()) return {};
    using KoroFramework::CacheModule;
    auto sprite = CacheModule::Instance().Load<CacheModule::Sprite>(path);
    return sprite ? sprite->path : std::string();
}

// Same empty-string convention as SpritePath, for kinds whose picture MyTool looks up by item id.
std::string ItemSprite(int id) {
    const MyTool::SpritePtr picture = MyTool::GetItemPicture(id);
    return picture ? picture->path : std::string();
}

// Picture, level and count of a cell by page.
struct Shown {
    std::string sprite;
    int level = 0;
    int count = 0;
};

// The kind decides how the id is read, so the same number can mean different things on two pages.
// A missing table row gives an empty sprite and level 0 instead of failing, while the count still
// comes from the owning module.
Shown ShownOf(int id, BagType kind) {
    switch (kind) {
        case BagType::fertilizerMonster:
        case BagType::removeFertilizerMonster: {
            // Here the id is a record key, so two lookups are needed: key to record, then the
            // record's monsterID to the table row. If either fails the cell is blank at level 0.
            // The count is fixed at 1 because a record stands for one monster.
            const auto* record = KoroGame::FertilizerMonsterModule::Instance().dic.Find(id);
            const auto row = record ? FertilizerMonsterData::GetData(record->monsterID) : nullptr;
            if (!row) return {{}, 0, 1};
            return {SpritePath(row->Picture), row->Level.Value(), 1};
        }
        case BagType::weaponDrawing: {
            const auto row = WeapondrawingData::GetData(id);
            return {row ? SpritePath(row->Picture) : std::string(), row ? row->WeaponLevel.Value() : 0,
                    KoroGame::WeaponDrawingModule::Instance().GetWeaponDrawingCount(id)};
        }
        case BagType::food: {
            const auto row = FoodData::GetData(id);
            return {row ? SpritePath(row->Picture) : std::string(), row ? row->FoodLevel.Value() : 0,
                    KoroGame::FoodModule::Instance().FindFoodCount(id, false)};
        }
        // The general weapon page and its three sub-pages share one source, so a weapon shows the
        // same level and count on all of them.
        case BagType::weapon:
        case BagType::weapon_Weapon:
        case BagType::weapon_Shield:
        case BagType::weapon_Tool: {
            const auto row = WeaponData::GetData(id);
            return {row ? SpritePath(row->Picture) : std::string(), row ? row->Level.Value() : 0,
                    KoroGame::WeaponModule::Instance().GetWeaponCount(id)};
        }
        case BagType::book: {
            const auto row = BookData::GetData(id);
            return {row ? SpritePath(row->Icon) : std::string(), MyTool::GetItemLevel(id),
                    KoroGame::BookModule::Instance().GetBookCount(id)};
        }
        default:
            return {ItemSprite(id), MyTool::GetItemLevel(id), MyTool::GetItemCount(id)};
    }
}

// Affects only the label's visibility: Set still writes the text and stores the count, and Click
// still sends that count to the message strip.
bool HidesCount(BagType kind) {
    switch (kind) {
        case BagType::fishing:
        case BagType::fertilizerMonster:
        case BagType::seedTechnology:
        case BagType::fryTechnology:
        case BagType::fodder_Make:
        case BagType::fertilizer_Make:
            return true;
        default:
            return false;
    }
}

// Takes the arguments by value so that callers can pass a braced list or nothing, while Broadcast
// receives a named object.
void Send(NoticeEnum id, engine::Args args = {}) {
    NoticeTool::Broadcast(id, args);
}

// The research dialog: "解锁" with 5 and the item's name; confirming pays 5 of the item, then
// asks the research house to start (the bag has closed already; CLOSEBAGUI closes any other).
void ResearchDialog(int item, NoticeEnum start) {
    const auto row = ItemsData::GetData(item);
    const std::string name = row ? Tr(row->Name) : std::string();
    const std::string text = engine::NumberText::Format(Tr("解锁"), BagBox::kResearchCost, name);
    // The callback copies item and start because it can run after this function has returned.
    MyTool::ShowMessage(text, [item, start] {
        // Payment comes first and decides the rest: when Pay returns false, neither the start
        // notice nor the close notice is sent.
        if (!KoroGame::PayModule::Instance().Pay({ItemSeri(item, BagBox::kResearchCost)})) return;
        Send(start, {engine::Box(item)});
        Send(NoticeEnum::CLOSEBAGUI);
    });
}

// The first attribute of the book, taught unless the pig has reached its maximum of it.
void TeachBook(int pig, int book) {
    // Ownership is checked when the action runs, not when the cell is tapped, since the pig may
    // have gone in between.
    auto& roles = KoroGame::RoleModule::Instance();
    if (!roles.GetRole(pig)) {
        engine::Log::Error("BagBox: the book " + std::to_string(book) + " is for pig " + std::to_string(pig) +
                           ", who is not the player's any more");
        return;
    }
    const auto row = BookData::GetData(book);
    // Only Type[0] is compared with the limits. With no row or an empty Type the attribute is an
    // empty string, matches none of the four names, and the call goes on to GetBook.
    const std::string attribute = row && !row->Type.empty() ? row->Type[0] : std::string();
    const bool maxed = (attribute == "power" && roles.PowerIsMax(pig)) ||
                       (attribute == "intelligence" && roles.IntelligenceIsMax(pig)) ||
                       (attribute == "diligent" && roles.DiligentIsMax(pig)) ||
                       (attribute == "luck" && roles.LuckIsMax(pig));
    if (maxed) {
        MyTool::ShowMessage(BagBox::kBookMaxedText);
        return;
    }
    roles.GetBook(pig, book);
}

// One coffee for the pig: the stamina before is remembered, one cup is taken, its stamina is
// added (up to the maximum), UPDATEPP, and the coffee result opens with the stamina before.
// A pig no longer owned or a coffee no longer held takes and gives nothing.
void DrinkCoffee(int pig, int coffee) {
    auto& roles = KoroGame::RoleModule::Instance();
    auto& coffees = KoroGame::CoffeeModule::Instance();
    // Both conditions are tested before anything changes, so a refusal leaves cups and stamina as
    // they were.
    if (!roles.GetRole(pig) || coffees.GetCoffeeCount(coffee) < 1) {
        engine::Log::Error(
            "BagBox: coffee " + std::to_string(coffee) + " for pig " + std::to_string(pig) +
            " refused: " + (roles.GetRole(pig) ? "no such coffee held" : "the pig is not the player's"));
        return;
    }
    // Must be read before AddPP, because the result window needs the old stamina and it can't be
    // recovered afterwards if the maximum cut the gain short.
    const int before = roles.GetPP(pig);
    coffees.ReduceCoffee(coffee, 1);
    const auto row = CoffeeData::GetData(coffee);
    // A coffee without a table row adds 0, though its cup has already been taken.
    roles.AddPP(pig, row ? row->Value.Value() : 0);
    Send(NoticeEnum::UPDATEPP);
    KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_GetCoffee, before, pig, coffee);
}

// Level 6 passes whatever the smithy's level; a level 4 drawing needs a smithy of 4 or more. A
// drawing without a row is refused, which leads UsesOf to the building-level message.
bool SmithyTakes(int drawing) {
    const auto row = WeapondrawingData::GetData(drawing);
    if (!row) return false;
    const int smithy = MyTool::GetbuildingID(BuildingData::BuildingEnum::smithy);
    const int level = row->WeaponLevel.Value();
    return level == 6 || KoroGame::SlotModule::Instance().GetSlotLevel(smithy) >= level;
}

// A notice [target, item].
MyTool::Action Pair(NoticeEnum id, int target, int item) {
    // The ids are captured by value, so the action stays valid after the cell has been refilled
    // with another item.
    return [id, target, item] { Send(id, {engine::Box(target), engine::Box(item)}); };
}

}  // namespace

// The switch is at 1000: 999 gives "X999", 1000 gives "999+". Zero is still written, as "X0".
std::string BagBox::CountText(int count) {
    return count >= 1000 ? std::string("999+") : "X" + std::to_string(count);
}

// Can be called again on the same cell: the stored values, picture, text, colour and listener are
// all replaced. The template references are optional, and a missing one skips just its own part.
void BagBox::Set(int id, BagType kind, int targetID) {
    bagType = kind;
    itemID = id;
    const Shown shown = ShownOf(id, kind);
    level = shown.level;
    count = shown.count;
    if (itemImage) itemImage->SetSprite(shown.sprite);
    if (countText) {
        countText->gameObject().SetActive(!HidesCount(kind));
        countText->SetText(id == kFreeFertilizerID || id == kFreeFodderID ? Tr("免费") : CountText(count));
    }
    if (box) box->color = MyTool::GetLevelColor(level).ToColor();
    if (engine::Button* button = gameObject().GetComponent<engine::Button>()) {
        // Without this, refilling a cell would stack listeners, and one tap would also act for the
        // items it held earlier.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, id, kind, targetID] { Click(id, kind, targetID); });
    }
}

// The message and the selection sign go out before the uses are looked up, so an item with no use
// can still be inspected. The id, kind and target come from the listener, but count is the member
// stored by the last Set.
void BagBox::Click(int id, BagType kind, int targetID) {
    KoroFramework::PlaySound(kClickSound);
    Send(NoticeEnum::UPDATEBAGMESSAGE, {engine::Box(id), engine::Box(count)});
    Send(NoticeEnum::UPDATESELECTSIGN, {engine::Box(gameObject().transform().Position())});
    Uses uses = UsesOf(id, kind, targetID);
    if (!uses.first) return;
    engine::Args actions{engine::Box(uses.first)};
    // The second action is appended only when present, so a receiver can tell the two cases apart
    // by the argument count.
    if (uses.second) actions.emplace_back(uses.second);
    Send(NoticeEnum::UPDATEBAGSELECT, actions);
}

bool BagBox::TreePlot(int landID) {
    // The plot's own kind decides: the farm's tree plots need not be the highest ids.
    if (const auto kind = Land::KindOf(landID)) return *kind == Land::FarmLandType::tree;
    // Fallback for a plot the map can't classify: 12 counts as ordinary, 13 as a tree plot.
    return landID >= kFirstTreePlot;
}

// Builds the actions without running them. An empty first action makes Click stop before
// UPDATEBAGSELECT.
BagBox::Uses BagBox::UsesOf(int item, BagType kind, int target) {
    switch (kind) {
        case BagType::seed:
        case BagType::treeSeed:
            return {Pair(NoticeEnum::PLANTING, target, item), {}};
        case BagType::freshwaterFry:
        case BagType::saltwaterFry:
            return {Pair(NoticeEnum::FISHFARMING, target, item), {}};
        case BagType::animal:
            return {Pair(NoticeEnum::ADDANIMALTOZOO, target, item), {}};
        case BagType::fertilizerMonster:
            return {[item] { Send(NoticeEnum::ADDMONSTERTOFENCE, {engine::Box(item)}); }, {}};
        case BagType::seedTechnology_Make:
            // Already researched items yield no action, so they can be looked at but not
            // confirmed. The fry page below follows the same rule.
            if (KoroGame::SeedTechnologyModule::Instance().HaveKey(item)) return {};
            return {[item] { ResearchDialog(item, NoticeEnum::SEEDTECHNOLOGY_MAKE); }, {}};
        case BagType::fryTechnology_Make:
            if (KoroGame::FryTechnologyModule::Instance().HaveKey(item)) return {};
            return {[item] { ResearchDialog(item, NoticeEnum::FRYTECHNOLOGY_MAKE); }, {}};
        case BagType::seedTechnology:
            return {Pair(NoticeEnum::MAKESEED, target, item), {}};
        case BagType::fryTechnology:
            return {Pair(NoticeEnum::MAKEFRY, target, item), {}};
        case BagType::fertilizer: {
            // Settled at the tap and captured, so the bag opened afterwards matches the plot that
            // was fertilized.
            const BagType seeds = TreePlot(target) ? BagType::treeSeed : BagType::seed;
            return {Pair(NoticeEnum::APPLYFERTILIZER, target, item),
                    [seeds, target] { KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Bag, seeds, target); }};
        }
        case BagType::fodder: {
            // Pond 24 leads to the freshwater bag, pond 25 to the saltwater one.
            const BagType fry =
                target >= kFirstSaltwaterPond ? BagType::saltwaterFry : BagType::freshwaterFry;
            return {Pair(NoticeEnum::APPLYFODDER, target, item),
                    [fry, target] { KoroGame::KoroFrame::ShowFrame(FrameEnum::UI_Bag, fry, target); }};
        }
        case BagType::weaponDrawing:
            // Judged at the tap. The refusal is itself an action, so the player sees the reason
            // only after confirming.
            if (SmithyTakes(item))
                return {[item] { Send(NoticeEnum::SETWEAPONDRAWING, {engine::Box(item)}); }, {}};
            return {[] { MyTool::ShowMessage(Tr("建筑等级不足")); }, {}};
        case BagType::food:
            return {[item] { KoroGame::FoodModule::Instance().RemoveFoodAndAddToAnotherDic(item, false); },
                    [] { Send(NoticeEnum::UPDATERESTAURANT); }};
        case BagType::weapon_Weapon:
        case BagType::weapon_Shield:
        case BagType::weapon_Tool:
            return {Pair(NoticeEnum::CHANGERROLEWEAPON, target, item), {}};
        case BagType::book:
            return {[target, item] { TeachBook(target, item); }, {}};
        case BagType::fodder_Make:
            return {Pair(NoticeEnum::SETFODDER, target, item), {}};
        case BagType::fertilizer_Make:
            return {Pair(NoticeEnum::SETFERTILIZER, target, item), {}};
        case BagType::decoration11:
        case BagType::decoration12:
        case BagType::decoration21:
        case BagType::decoration22:
            // The counter rises by one per confirm, whichever of the four decoration kinds is
            // placed.
            return {[target, item] {
                        Send(NoticeEnum::CHANGEDECORATION, {engine::Box(target), engine::Box(item)});
                        KoroGame::DataModule::Instance().AddDataCount(DataType::putDecorationCount, 1);
                    },
                    {}};
        case BagType::coffee:
            return {[target, item] { DrinkCoffee(target, item); }, {}};
        // Reached by kinds not listed above, such as the all-items, general weapon and
        // monster-removal pages.
        default:
            return {};
    }
}

void BagBox::RegisterComponent() {
    using engine::Field;
    // The strings are the names the fields are registered under; renaming a member does not change
    // them.
    engine::ComponentRegistry::Register<BagBox>(
        "BagBox", {Field<BagBox>("countText", &BagBox::countText),
                   Field<BagBox>("itemImage", &BagBox::itemImage), Field<BagBox>("box", &BagBox::box)});
}
