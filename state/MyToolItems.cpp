/*
 * Answers what an item is from its id and moves items in and out of the player's stock. An id is
 * mapped to an ItemType by its id block, the type picks one row of a static table of function
 * pointers, and that row's entry reads a data table or calls the module of that kind; a null entry
 * stands for a default answer. Grants go through the same table and then open a reward window,
 * while pigs take a path of their own. Building costs are worked out from the slot level and
 * compared with the resources held.
 */
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "engine/Box.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "framework/OpenWindow.h"
#include "state/AchievementDataModule.h"
#include "state/AnimalModule.h"
#include "state/BookModule.h"
#include "state/BranchAdventureModule.h"
#include "state/CoffeeModule.h"
#include "state/DecorationModule.h"
#include "state/FertilizerFodderModule.h"
#include "state/FertilizerMonsterModule.h"
#include "state/FoodModule.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/MyToolRows.h"
#include "state/RoleModule.h"
#include "state/SlotModule.h"
#include "state/TradeRoutesModule.h"
#include "state/WeaponDrawingModule.h"
#include "state/WeaponModule.h"
#include "tables/AchievementData.h"
#include "tables/AnimalData.h"
#include "tables/BookData.h"
#include "tables/BranchAdventureData.h"
#include "tables/CoffeeData.h"
#include "tables/DecorationData.h"
#include "tables/EnemyData.h"
#include "tables/FertilizerFodderData.h"
#include "tables/FertilizerMonsterData.h"
#include "tables/FoodData.h"
#include "tables/FrameData.h"
#include "tables/InPurchasingData.h"
#include "tables/ItemIdBlocks.h"
#include "tables/ItemsData.h"
#include "tables/KingData.h"
#include "tables/LevelEventData.h"
#include "tables/RoleData.h"
#include "tables/SkillData.h"
#include "tables/SpeakData.h"
#include "tables/TaskData.h"
#include "tables/TechnologyData.h"
#include "tables/TipsData.h"
#include "tables/TradeRoutesData.h"
#include "tables/WarTechnologyData.h"
#include "tables/WeaponData.h"
#include "tables/WeapondrawingData.h"

// MyTool's items: the id space, what each kind of item answers (level, price, name,
// description, picture, count, grant, removal) and the grants and rewards built on it.

using namespace KoroGame::mytool;

namespace {

using KoroGame::AchievementDataModule;
using KoroGame::ItemsModule;

// Readers of one cell of the row of an id, for the kind table below.
template <typename T, auto Field>
int IntCell(int id) {
    // Field is a member pointer given as a template argument, so each instantiation is an ordinary
    // function of one int and its address fits the pointers of ItemKind. The 0 is the value handed
    // to WithRow for an id without a row.
    return WithRow<T>(id, 0, [](const T& r) { return (r.*Field).Value(); });
}
template <typename T, auto Field>
std::string TextCell(int id) {
    // The translation runs at each call and nothing is cached here.
    return WithRow<T>(id, std::string(), [](const T& r) { return Tr(r.*Field); });
}
// A cell shown as it stands, without translation.
template <typename T, auto Field>
std::string RawCell(int id) {
    return WithRow<T>(id, std::string(), [](const T& r) { return r.*Field; });
}
template <typename T, auto Field>
MyTool::SpritePtr PictureCell(int id) {
    // The default-built pointer is the same empty picture that a kind without a picture entry
    // gives.
    return WithRow<T>(id, MyTool::SpritePtr(), [](const T& r) { return Sprite(r.*Field); });
}
template <int N>
int Fixed(int) {
    // The id is ignored: with Fixed<5> every pig and every animal is level 5, with no table
    // lookup.
    return N;
}

// Coins actually taken count toward the coins-spent achievement; a refused removal counts
// nothing.
void CountCoinsSpent(int taken) {
    // The test also keeps a zero or negative difference from reaching the achievement's counter.
    if (taken > 0) AchievementDataModule::Instance().UpdateData(AchievementType::coinCostCount, taken);
}

}  // namespace

// What the item operations know of one kind. A null entry is the kind's default: level 1,
// price 0, no name, no description, no picture, no count (it reads 1 and takes nothing), no
// receiving module.
struct MyTool::ItemKind {
    // Repeats the row's own position in the table, which lets KindOf prove that the row it indexed
    // is the right one.
    ItemType type;
    int (*level)(int id);
    // GetItemPrice turns a null here into 0, so a kind without a price and a row priced 0 look the
    // same to callers.
    int (*price)(int id);
    std::string (*name)(int id);
    std::string (*message)(int id);
    SpritePtr (*picture)(int id);
    // Whether this is null also decides HasItemStock, so giving a kind a counter makes it a
    // stocked kind there too.
    int (*count)(int id);
    // A null here makes Grant return false, and the callers then log the item as shown but not
    // received.
    void (*add)(int id, int count);
    // Independent of add: animals, books and trade routes can be granted but have no way to be
    // taken back through ReduceItem.
    void (*reduce)(int id, int count);
};

// Looks a type up by using its number as the array index, so a new ItemType needs its row at
// exactly the matching position. The table is a function-local static, built on the first call,
// and the returned reference stays valid after it.
const MyTool::ItemKind& MyTool::KindOf(ItemType type) {
    using namespace KoroGame;
    // One line per kind, in the order of ItemType's numbers.
    static const ItemKind kinds[] = {
        {ItemType::normal, IntCell<ItemsData, &ItemsData::Level>, IntCell<ItemsData, &ItemsData::Price>,
         TextCell<ItemsData, &ItemsData::Name>,
         // {0} is the growing time in minutes, printed as a float (90 s is "1.5").
         [](int id) {
             return WithRow<ItemsData>(id, std::string(), [](const ItemsData& r) {
                 return Fmt(Tr(r.Introduction), static_cast<float>(r.TimeNeed.Value()) / 60.0f);
             });
         },
         PictureCell<ItemsData, &ItemsData::Picture>,
         [](int id) { return ItemsModule::Instance().GetItemsCount(id); },
         [](int id, int count) { ItemsModule::Instance().AddItems(id, count); },
         [](int id, int count) {
             // The coins spent are measured from the stock before and after, not from the
             // requested count. Holding 500 and ending at 300 reports 200; if the stock doesn't
             // move, the difference is 0 and nothing is counted.
             ItemsModule& items = ItemsModule::Instance();
             const int before = items.GetItemsCount(id);
             items.ReduceItems(id, count);
             if (id == ItemsModule::coinID) CountCoinsSpent(before - items.GetItemsCount(id));
         }},
        {ItemType::weapon, IntCell<WeaponData, &WeaponData::Level>, IntCell<WeaponData, &WeaponData::Price>,
         TextCell<WeaponData, &WeaponData::Name>, WeaponMessage, PictureCell<WeaponData, &WeaponData::Picture>,
         [](int id) { return WeaponModule::Instance().GetWeaponCount(id); },
         [](int id, int count) { WeaponModule::Instance().AddWeapon(id, count); },
         [](int id, int count) { WeaponModule::Instance().ReduceWeapon(id, count); }},
        {ItemType::weaponDrawing, IntCell<WeapondrawingData, &WeapondrawingData::WeaponLevel>,
         IntCell<WeapondrawingData, &WeapondrawingData::Price>,
         TextCell<WeapondrawingData, &WeapondrawingData::DrawingName>,
         TextCell<WeapondrawingData, &WeapondrawingData::Message>,
         PictureCell<WeapondrawingData, &WeapondrawingData::Picture>,
         [](int id) { return WeaponDrawingModule::Instance().GetWeaponDrawingCount(id); },
         [](int id, int count) { WeaponDrawingModule::Instance().AddWeaponDrawing(id, count); },
         [](int id, int count) { WeaponDrawingModule::Instance().ReduceItems(id, count); }},
        // Food counts, grants and takes the kept stock, not the stock on sale.
        {ItemType::food, IntCell<FoodData, &FoodData::FoodLevel>, IntCell<FoodData, &FoodData::Price>,
         TextCell<FoodData, &FoodData::FoodName>, TextCell<FoodData, &FoodData::Message>,
         PictureCell<FoodData, &FoodData::Picture>,
         [](int id) { return FoodModule::Instance().FindFoodCount(id, false); },
         [](int id, int count) { FoodModule::Instance().AddFood(id, count, false); },
         [](int id, int count) { FoodModule::Instance().ReduceFood(id, count, false); }},
        // Pigs join through AddOnePig, never through a grant.
        {ItemType::pig, Fixed<5>, nullptr, TextCell<RoleData, &RoleData::Name>,
         TextCell<RoleData, &RoleData::Introduce>, PictureCell<RoleData, &RoleData::Picture>, nullptr, nullptr,
         nullptr},
        // An animal is held at most once: the count is not passed.
        {ItemType::animal, Fixed<5>, nullptr, TextCell<AnimalData, &AnimalData::Name>,
         TextCell<AnimalData, &AnimalData::Message>, PictureCell<AnimalData, &AnimalData::Picture>, nullptr,
         [](int id, int) { AnimalModule::Instance().AddAnimal(id); }, nullptr},
        {ItemType::fertilizerMonster, nullptr, nullptr, RawCell<FertilizerMonsterData, &FertilizerMonsterData::Name>,
         RawCell<FertilizerMonsterData, &FertilizerMonsterData::Message>, nullptr, nullptr,
         [](int id, int count) { FertilizerMonsterModule::Instance().AddFertilizerMonster(id, count); }, nullptr},
        {ItemType::book, IntCell<BookData, &BookData::Level>, nullptr, TextCell<BookData, &BookData::BookName>,
         [](int id) {
             // Only the first entry of Value fills {0}. The id is captured for the Where label
             // alone, which names the table, the row and the column.
             return WithRow<BookData>(id, std::string(), [id](const BookData& r) {
                 return Fmt(Tr(r.Message), EntryAt(r.Value, 0, Where("BookData", id, "Value")));
             });
         },
         PictureCell<BookData, &BookData::Icon>, nullptr,
         [](int id, int count) { BookModule::Instance().AddBook(id, count); }, nullptr},
        {ItemType::technology, nullptr, nullptr, TextCell<TechnologyData, &TechnologyData::TechnologyName>,
         TextCell<TechnologyData, &TechnologyData::Introduction>,
         PictureCell<TechnologyData, &TechnologyData::Picture>, nullptr, nullptr, nullptr},
        {ItemType::warTechnology, nullptr, nullptr, TextCell<WarTechnologyData, &WarTechnologyData::TechnologyName>,
         TextCell<WarTechnologyData, &WarTechnologyData::Introduction>,
         PictureCell<WarTechnologyData, &WarTechnologyData::Picture>, nullptr, nullptr, nullptr},
        // A task's name and description are one text: its detail filled with its target.
        {ItemType::task, nullptr, nullptr, TaskText, TaskText, nullptr, nullptr, nullptr, nullptr},
        {ItemType::specialEvent, nullptr, nullptr, TextCell<SpecialEventData, &SpecialEventData::Message>,
         TextCell<SpecialEventData, &SpecialEventData::Message>, nullptr, nullptr, nullptr, nullptr},
        // A skill's description keeps its {0} open: callers fill it with the value of its level.
        {ItemType::skill, nullptr, nullptr, TextCell<SkillData, &SkillData::Name>,
         TextCell<SkillData, &SkillData::Introduction>, nullptr, nullptr, nullptr, nullptr},
        {ItemType::enemy, nullptr, nullptr, TextCell<EnemyData, &EnemyData::Name>, EnemyMessage,
         PictureCell<EnemyData, &EnemyData::Picture>, nullptr, nullptr, nullptr},
        {ItemType::unknow, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {ItemType::speak, nullptr, nullptr, TextCell<SpeakData, &SpeakData::Chinese>,
         TextCell<SpeakData, &SpeakData::Chinese>, nullptr, nullptr, nullptr, nullptr},
        {ItemType::king, nullptr, nullptr, TextCell<KingData, &KingData::KingName>,
         TextCell<KingData, &KingData::KingMessage>, PictureCell<KingData, &KingData::KingPic>, nullptr, nullptr,
         nullptr},
        {ItemType::tradeRoute, nullptr, nullptr, TextCell<TradeRoutesData, &TradeRoutesData::TradeName>,
         TradeRouteMessage, PictureCell<TradeRoutesData, &TradeRoutesData::Icon>, nullptr,
         [](int id, int) { TradeRoutesModule::Instance().AddTradeRoute(id); }, nullptr},
        {ItemType::branchAdventure, nullptr, nullptr, TextCell<BranchAdventureData, &BranchAdventureData::Name>,
         TextCell<BranchAdventureData, &BranchAdventureData::Plot>, nullptr, nullptr, nullptr, nullptr},
        {ItemType::achievement, nullptr, nullptr, TextCell<AchievementData, &AchievementData::AchievementName>,
         [](int id) {
             // The target value fills {0}, so the text always shows the same number the row holds.
             return WithRow<AchievementData>(id, std::string(), [](const AchievementData& r) {
                 return Fmt(Tr(r.AchievementDetail), r.TargetValue.Value());
             });
         },
         nullptr, nullptr, nullptr, nullptr},
        {ItemType::fertilizerFodder, IntCell<FertilizerFodderData, &FertilizerFodderData::Level>, nullptr,
         TextCell<FertilizerFodderData, &FertilizerFodderData::Name>,
         [](int id) {
             // The order of the arguments is tied to the translated text: {0} is TimeReduce and
             // {1} is CountAddition.
             return WithRow<FertilizerFodderData>(id, std::string(), [](const FertilizerFodderData& r) {
                 return Fmt(Tr(r.Message), r.TimeReduce.Value(), r.CountAddition.Value());
             });
         },
         PictureCell<FertilizerFodderData, &FertilizerFodderData::Picture>,
         [](int id) { return FertilizerFodderModule::Instance().GetCount(id); },
         [](int id, int count) { FertilizerFodderModule::Instance().Add(id, count); },
         [](int id, int count) { FertilizerFodderModule::Instance().ReduceCount(id, count); }},
        {ItemType::inPurchasing, nullptr, nullptr, TextCell<InPurchasingData, &InPurchasingData::Name>, nullptr,
         PictureCell<InPurchasingData, &InPurchasingData::Icon>, nullptr, nullptr, nullptr},
        {ItemType::tips, nullptr, nullptr, nullptr, TextCell<TipsData, &TipsData::Chinese>, nullptr, nullptr,
         nullptr, nullptr},
        {ItemType::building, nullptr, nullptr, TextCell<BuildingData, &BuildingData::BuildingName>,
         TextCell<BuildingData, &BuildingData::Message>, nullptr, nullptr, nullptr, nullptr},
        {ItemType::decoration, IntCell<DecorationData, &DecorationData::Level>,
         IntCell<DecorationData, &DecorationData::Price>, TextCell<DecorationData, &DecorationData::Name>,
         TextCell<DecorationData, &DecorationData::Message>, PictureCell<DecorationData, &DecorationData::PicPath>,
         [](int id) { return DecorationModule::Instance().GetDecorationCount(id); },
         [](int id, int count) { DecorationModule::Instance().AddDecoration(id, count); },
         [](int id, int count) { DecorationModule::Instance().ReduceDecoration(id, count); }},
        {ItemType::coffee, IntCell<CoffeeData, &CoffeeData::Level>, IntCell<CoffeeData, &CoffeeData::Price>,
         TextCell<CoffeeData, &CoffeeData::CoffeeName>, TextCell<CoffeeData, &CoffeeData::Message>,
         PictureCell<CoffeeData, &CoffeeData::Icon>,
         [](int id) { return CoffeeModule::Instance().GetCoffeeCount(id); },
         [](int id, int count) { CoffeeModule::Instance().AddCoffee(id, count); },
         [](int id, int count) { CoffeeModule::Instance().ReduceCoffee(id, count); }},
    };
    // Takes coffee as the highest number of ItemType, counted from 0. A row that is added or
    // forgotten without the enum following it stops the build; a kind placed after coffee needs
    // this line changed as well.
    static_assert(std::size(kinds) == static_cast<std::size_t>(ItemType::coffee) + 1);
    // The number is used as an index directly, so type has to be one of the enum's own values.
    const ItemKind& kind = kinds[static_cast<std::size_t>(type)];
    // The size check above can't see two rows that changed places. This one does, at the first
    // lookup of either kind, before a wrong reader is run on the id.
    if (kind.type != type) throw engine::Error("MyTool: the kind table is out of the order of ItemType");
    return kind;
}

// ---------------------------------------------------------------------------------------------
// Item id space, names and prices
// ---------------------------------------------------------------------------------------------

ItemType MyTool::GetItemType(int id) {
    // The blocks cover ranges of ids, so this tells the kind an id belongs to, not that its table
    // has a row for it. An id in no block is logged and becomes unknow, whose table row is all
    // null; callers therefore need no special case and get level 1, price 0, empty texts and count
    // 1.
    const tables::ItemIdBlock* block = tables::FindItemIdBlock(id);
    if (!block) {
        engine::Log::Error("UnknowType" + std::to_string(id));
        return ItemType::unknow;
    }
    return block->kind;
}

int MyTool::GetItemLevel(int id) {
    // Ids of 0 and below answer 0 without a lookup, so they leave no log line. That differs from
    // the 1 given to a kind without levels, and SortItems relies on it to leave such ids out.
    if (id <= 0) return 0;
    const ItemKind& kind = KindOf(GetItemType(id));
    return kind.level ? kind.level(id) : 1;
}

int MyTool::GetItemPrice(int id) {
    // There is no test for ids of 0 or below here, unlike in GetItemLevel: they go through the id
    // blocks like any other id.
    const ItemKind& kind = KindOf(GetItemType(id));
    return kind.price ? kind.price(id) : 0;
}

// Forwards to GetItemName_Chinese, so the two can't give different names. The text comes from the
// kind's reader, which for most kinds passes it through Tr.
std::string MyTool::GetItemName(int id) {
    return GetItemName_Chinese(id);
}

std::string MyTool::GetItemName_Chinese(int id) {
    // The kinds unknow and tips have no name reader and end as an empty string.
    const ItemKind& kind = KindOf(GetItemType(id));
    return kind.name ? kind.name(id) : std::string();
}

// Same arrangement as the names: a plain forward, with the work done in GetItemMessage_Chinese.
std::string MyTool::GetItemMessage(int id) {
    return GetItemMessage_Chinese(id);
}

std::string MyTool::GetItemMessage_Chinese(int id) {
    // Some readers return a finished text and some only the stored one. A skill's is still a
    // format, which SkillOf fills for weapons and enemies.
    const ItemKind& kind = KindOf(GetItemType(id));
    return kind.message ? kind.message(id) : std::string();
}

// Used for both the name and the message entry of tasks, which is why it is a named function and
// not a lambda inside the table.
std::string MyTool::TaskText(int id) {
    return WithRow<TaskData>(id, std::string(),
                             [](const TaskData& r) { return Fmt(Tr(r.TaskDetail), r.TargetValue.Value()); });
}

namespace {

// A skill as a weapon or an enemy shows it: its name and its description filled with the
// value of the skill's level. Both are empty when the skill has no row.
struct SkillText {
    std::string name;
    std::string text;
};

// The row is checked first, so a weapon or enemy whose skill is missing still gets its own text
// with the skill parts blank. The owner string serves only the log lines of SkillValueAt, to tell
// whose skill level was out of range.
SkillText SkillOf(int skillID, int skillLevel, const std::string& owner) {
    SkillText out;
    auto skill = SkillData::GetData(skillID);
    if (!skill) return out;
    out.name = MyTool::GetItemName(skillID);
    // GetItemMessage gives the description with {0} open. With "+{0}%" and a value of 15 at this
    // level, the text becomes "+15%".
    out.text = Fmt(MyTool::GetItemMessage(skillID), SkillValueAt(*skill, skillLevel, owner));
    return out;
}

}  // namespace

// Builds the description in two shapes, depending on the weapon type, after resolving the skill
// that both of them show. An id without a row gives an empty string.
std::string MyTool::WeaponMessage(int id) {
    auto w = WeaponData::GetData(id);
    if (!w) return {};
    const int skillLevel = w->SkillLevel.Value();
    const SkillText skill = SkillOf(w->SkillID.Value(), skillLevel, "weapon " + std::to_string(id));
    // The placeholders depend on the type. For type 3, {0} is the skill level, {1} the skill's
    // name and {2} its text; for the others {0} is the bonus list and the skill parts move up to
    // {1}, {2} and {3}. A text written for one shape is filled wrongly by the other.
    const std::string format = Tr(w->Introduction);
    // A tool (worn in the ring slot) shows only its skill.
    if (w->WeaponType.Value() == 3) return Fmt(format, skillLevel, skill.name, skill.text);

    std::string bonus;
    // The separator goes in front of each part except the first, so a single bonus has no stray
    // comma and no bonus at all leaves the string empty.
    auto part = [&bonus](const std::string& text) {
        if (!bonus.empty()) bonus += "，";
        bonus += text;
    };
    // Attributes of 0 or below are left out of the list altogether, so a weapon never shows "+0"
    // for an attribute it doesn't have.
    const int power = w->Power.Value();
    const int intelligence = w->Intelligence.Value();
    const int diligent = w->Diligent.Value();
    const int luck = w->Luck.Value();
    if (power > 0) part(Tr("攻击力") + Fmt("+{0}", power));
    // One point is worth 5 hit points, the same factor GetFightProp uses: 12 shows "+60". The
    // product is made in 64 bits so that a large value can't overflow.
    if (intelligence > 0) part(Tr("生命值") + Fmt("+{0}", static_cast<std::int64_t>(intelligence) * 5));
    // Divided as a float to keep the fraction: 25 shows "+0.5", where an integer division would
    // show 0. GetFightProp uses the same 50.
    if (diligent > 0) part(Tr("攻击速度") + Fmt("+{0}", static_cast<float>(diligent) / 50.0f));
    // The percentage is cut, not rounded: 10 / 1.5 is 6.67 and shows "+6%". A luck of 1 passes the
    // test and shows "+0%".
    if (luck > 0) part(Tr("重击率") + Fmt("+{0}%", static_cast<int>(static_cast<float>(luck) / 1.5f)));
    return Fmt(format, bonus, skillLevel, skill.name, skill.text);
}

// Fills the enemy's introduction with its fight values and its skill. An id without a row gives an
// empty string.
std::string MyTool::EnemyMessage(int id) {
    auto e = EnemyData::GetData(id);
    if (!e) return {};
    std::string level, name, text;
    // SkillID 0 means no skill. The three strings then stay empty, and their placeholders print as
    // nothing instead of a misleading level 0.
    if (e->SkillID.Value() != 0) {
        const int skillLevel = e->SkillLevel.Value();
        const SkillText skill = SkillOf(e->SkillID.Value(), skillLevel, "enemy " + std::to_string(id));
        level = engine::NumberText::ToString(skillLevel);
        name = skill.name;
        text = skill.text;
    }
    // The position in this array is the placeholder number, from {0} for AP to {8} for the skill's
    // text. Inserting a value anywhere but at the end shifts the ones after it against the stored
    // texts. The level is passed as a string so that it can be blank.
    const std::array<engine::FormatArg, 9> args{e->AP.Value(),
                                                e->HP2.Value(),
                                                e->StrikeRate.Value(),
                                                e->AttackInterval.Value(),
                                                e->MoveSpeed.Value(),
                                                e->MaxAttackCount.Value(),
                                                level,
                                                name,
                                                text};
    // A text that can't be formatted must not take its caller down: the error is logged and the
    // translated text is returned with its placeholders unfilled.
    try {
        return engine::NumberText::Format(Tr(e->Introduction), std::span<const engine::FormatArg>(args));
    } catch (const engine::Error& err) {
        engine::Log::Error(std::string("MyTool: ") + err.what());
        return Tr(e->Introduction);
    }
}

// Describes a trade as an amount of one resource for an amount of another, using entry 0 of both
// lists. The two resources are named through GetItemName, so their ids follow the same id blocks
// as any item.
std::string MyTool::TradeRouteMessage(int id) {
    auto t = TradeRoutesData::GetData(id);
    if (!t) return {};
    const int count = EntryAt(t->Resources1Count, 0, Where("TradeRoutesData", id, "Resources1Count"));
    const float rate = EntryAt(t->Rate, 0, Where("TradeRoutesData", id, "Rate"));
    // The amount received is the rate times the amount given, brought to a whole number: 10 at a
    // rate of 1.5 shows 15. The order of the arguments is {0} given amount, {1} given item, {2}
    // received amount, {3} received item.
    return Fmt(Tr(t->Message), count, GetItemName(t->Resources1.Value()),
               ToIntMidpointRounding(rate * static_cast<float>(count)), GetItemName(t->Resources2.Value()));
}

// Callers must be ready for a null picture: tasks, skills, buildings and several other kinds have
// no reader for one.
MyTool::SpritePtr MyTool::GetItemPicture(int id) {
    const ItemKind& kind = KindOf(GetItemType(id));
    return kind.picture ? kind.picture(id) : SpritePtr();
}

// Sorts by level from high to low with one bucket per level, so ids of equal level keep their
// order and duplicates stay. Ids at levels 3, 6, 3 come out as 6, 3, 3. An id whose level is
// outside 1 to 6 is dropped, so the result can be shorter than the input.
std::vector<int> MyTool::SortItems(std::vector<int> list) {
    if (list.empty()) return list;
    std::vector<int> buckets[6];  // levels 6 down to 1
    for (int id : list) {
        const int level = GetItemLevel(id);
        // The index is reversed so that walking the buckets forward gives the highest level first:
        // level 6 lands in bucket 0 and level 1 in bucket 5. The range test also keeps the index
        // inside the array.
        if (level >= 1 && level <= 6) buckets[6 - level].push_back(id);
    }
    std::vector<int> out;
    // The input size is an upper bound, so the inserts below cause no further allocation even when
    // no id is dropped.
    out.reserve(list.size());
    for (const auto& bucket : buckets)
        out.insert(out.end(), bucket.begin(), bucket.end());
    return out;
}

// 0 is the answer for a market type that no row has, so callers can't treat the result as a valid
// id without testing it.
int MyTool::GetMarketID(MarketData::MarketEnum marketEnum) {
    return MarketData::FirstWhere([=](const MarketData& r) { return r.MarketType == marketEnum; })
        .value_or(0);
}

// Walks the keys one by one and never asks for the row itself. FightRecord uses the answer to
// decide whether a fresh record can be made from the table.
bool MyTool::RoleDataHaveRole(int roleID) {
    for (int key : RoleData::GetKeys())
        if (key == roleID) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Item counts, grants and rewards
// ---------------------------------------------------------------------------------------------

namespace {

// Only writes the log line. The caller goes on afterwards, and the reward window still opens with
// the item in it.
void NotGranted(std::string_view operation, int id, std::string_view why) {
    engine::Log::Error("MyTool." + std::string(operation) + ": item " + std::to_string(id) +
                       " is not granted (" + std::string(why) + ")");
}

// One resource of a building's next level: its item id, the amount needed and the amount held.
struct CostPart {
    int itemID;
    // Wider than the stock beside it, because the need grows with the level and is a product; the
    // held amount is widened when the two are compared.
    std::int64_t need;
    int held;
};

// The cost of the building's next level, one part per ResourceCount entry; none for a building
// without a row (the table has logged it).
std::optional<std::vector<CostPart>> NextLevelCost(int buildingID) {
    // A missing row and a building that costs nothing are kept apart: the first gives nullopt,
    // which IsEnoughResources answers with false, the second an empty list, which it answers with
    // true.
    auto row = BuildingData::GetData(buildingID);
    if (!row) return std::nullopt;
    // Held in 64 bits so that level * add below is a 64-bit product.
    const std::int64_t level = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID);
    const KoroGame::ItemsModule& items = KoroGame::ItemsModule::Instance();
    std::vector<CostPart> parts;
    for (std::size_t i = 0; i < row->ResourceCount.size(); ++i) {
        // Resources are tied to columns by position: entry 0 is item id 1, entry 1 is item id 2
        // and so on. Reordering ResourceCount would charge other items.
        const int itemID = static_cast<int>(i) + 1;
        // ResourceAdd may be shorter than ResourceCount; a resource without an entry there costs
        // the same at each level.
        const std::int64_t add = i < row->ResourceAdd.size() ? row->ResourceAdd[i].Value() : 0;
        // The base amount grows by a fixed step per level. With a count of 100, an add of 50 and a
        // slot level of 3, the need is 100 + 3 * 50 = 250.
        parts.push_back({itemID, row->ResourceCount[i].Value() + level * add, items.GetItemsCount(itemID)});
    }
    return parts;
}

}  // namespace

// A kind without a counter reads as 1 whether or not the player has it, so this alone doesn't
// prove ownership. HasItemStock tells whether the number is a real stock.
int MyTool::GetItemCount(int id) {
    const ItemKind& kind = KindOf(GetItemType(id));
    return kind.count ? kind.count(id) : 1;
}

bool MyTool::HasItemStock(int id) {
    // The id test comes first and ends the expression, so an id of 0 or below does not reach the
    // lookup that logs unknown ids.
    return id > 0 && KindOf(GetItemType(id)).count != nullptr;
}

// Pigs have no add entry but still count as grantable, because AddOneItem hands them to AddOnePig.
// The answer therefore holds for AddOneItem; AddListItem logs a pig and doesn't add it.
bool MyTool::CanGrantItem(int id) {
    if (id <= 0) return false;
    const ItemKind& kind = KindOf(GetItemType(id));
    return kind.add != nullptr || kind.type == ItemType::pig;
}

// Hands `count` of the id to the module of its kind. False for a kind that nothing receives
// here; pigs are among them, as they join through AddOnePig.
bool MyTool::Grant(int id, ItemType type, int count) {
    // The type comes from the caller, which has already looked it up for its pig test. A second
    // GetItemType would log an unknown id twice.
    const ItemKind& kind = KindOf(type);
    if (!kind.add) return false;
    kind.add(id, count);
    return true;
}

// One resource that falls short is enough for false, and holding exactly the needed amount passes.
bool MyTool::IsEnoughResources(int buildingID) {
    const auto parts = NextLevelCost(buildingID);
    if (!parts) return false;
    for (const CostPart& part : *parts)
        if (part.held < part.need) return false;
    return true;
}

// Compares each line with the stock in ItemsModule directly, without the kind table, so the lines
// are expected to name items kept in that module. An empty list is affordable.
bool MyTool::IsEnoughResources(const std::vector<ItemSeri>& items) {
    const KoroGame::ItemsModule& held = KoroGame::ItemsModule::Instance();
    for (const ItemSeri& line : items)
        if (held.GetItemsCount(line.itemID) < line.count) return false;
    return true;
}

// Writes the same parts that IsEnoughResources tests, so the text and the answer agree on which
// resource is short. The result is empty for a building without a row and for one without costs.
std::string MyTool::GetResourcesMessage(int buildingID) {
    const auto parts = NextLevelCost(buildingID);
    if (!parts) return {};
    std::string text;
    for (const CostPart& part : *parts) {
        if (!text.empty()) text += "、";
        const std::string amount = std::to_string(part.need) + GetItemName(part.itemID);
        // The tags mark a missing resource in red for a rich-text label. A need of 250 with 100
        // held is wrapped, number and name together; with 250 held it stays plain.
        text += part.held < part.need ? "<color=#ff0000ff>" + amount + "</color>" : amount;
    }
    return text;
}

// Grants one item and shows it. An id of 0 or below does nothing, and a pig leaves for AddOnePig,
// where the count plays no part and a different window opens.
void MyTool::AddOneItem(int id, int count) {
    if (id <= 0) return;
    const ItemType kind = GetItemType(id);
    if (kind == ItemType::pig) {
        AddOnePig(id);
        return;
    }
    if (!Grant(id, kind, count))
        NotGranted("AddOneItem", id, "no module receives its kind; it is only shown");
    ShowOneReward(id, count);
}

// Grants line by line but opens one window for the whole list, after the last grant.
void MyTool::AddListItem(const std::vector<RewardSeri>& rewards) {
    for (const RewardSeri& line : rewards) {
        // Skips the grant only: the line stays in the list that the window receives.
        if (line.itemID <= 0) continue;
        const ItemType kind = GetItemType(line.itemID);
        if (kind == ItemType::pig)
            NotGranted("AddListItem", line.itemID,
                       "a pig joins through AddOnePig, not through a reward list");
        else if (!Grant(line.itemID, kind, line.count))
            NotGranted("AddListItem", line.itemID, "no module receives its kind; it is only shown");
    }
    ShowListReward(rewards);
}
// Doesn't compare the count with the stock and doesn't report how much was taken; what happens
// when too little is held is up to the module. A kind without a reduce entry is left as it is.
void MyTool::ReduceItem(int id, int count) {
    if (id <= 0) return;
    const ItemKind& kind = KindOf(GetItemType(id));
    if (kind.reduce) kind.reduce(id, count);
}

// The pig is handed to RoleModule first, so the window and the branch check both run after it has
// joined.
void MyTool::AddOnePig(int id) {
    if (id <= 0) return;
    KoroGame::RoleModule::Instance().AddRole(id);
    // The window's argument is a list, as in AddListPig, so a single id is wrapped in one.
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_GetPig, std::vector<int>{id});
    KoroGame::BranchAdventureModule::Instance().TryActiveBranch(id);
}

// Adds all the pigs before opening a single window for them. The ids are passed on as given,
// without the test for 0 that AddOnePig makes, and TryActiveBranch is called only there.
void MyTool::AddListPig(const std::vector<int>& allID) {
    KoroGame::RoleModule& roles = KoroGame::RoleModule::Instance();
    for (int id : allID)
        roles.AddRole(id);
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_GetPig, allID);
}

// A list of one, so that both ways of granting end in the same window with the same kind of
// argument.
void MyTool::ShowOneReward(int id, int count) {
    ShowListReward(std::vector<RewardSeri>{RewardSeri(id, count)});
}

// Shows and doesn't grant. A caller that wants the player to keep the items has to grant them
// first, as AddListItem does.
void MyTool::ShowListReward(const std::vector<RewardSeri>& rewards) {
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_RewardBag, rewards);
}
