/*
 * Answers questions about game data by integer id and turns the answers into text, pictures and
 * window notices. An id's thousands block gives its kind, the kind picks the table, and WithRow
 * reads the row or falls back to a default. Source texts are translated by Tr before Fmt fills in
 * their values. Weapon and enemy descriptions go through SkillOf, which calls back into the name
 * and message lookups. Windows are opened by broadcasting FRAME_ADD.
 */
#include "framework/MyTool.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>

#include "engine/Box.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/NoticeTool.h"
#include "state/LanguageModule.h"
#include "state/SlotModule.h"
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
#include "tables/ItemsData.h"
#include "tables/KingData.h"
#include "tables/RoleData.h"
#include "tables/SkillData.h"
#include "tables/SpeakData.h"
#include "tables/SpecialEventData.h"
#include "tables/TaskData.h"
#include "tables/TechnologyData.h"
#include "tables/TipsData.h"
#include "tables/TradeRoutesData.h"
#include "tables/WarTechnologyData.h"
#include "tables/WeaponData.h"
#include "tables/WeapondrawingData.h"

namespace {

// The text of a Simplified Chinese source string in the player's language.
std::string Tr(const std::string& text) {
    return KoroGame::LanguageModule::Instance().GetLanguage(text);
}

// A composite format filled with its values. A text whose placeholders do not fit the values
// (a translation with a stray brace or a placeholder too many) is logged and shown unformatted
// rather than failing the caller.
template <typename... A>
std::string Fmt(const std::string& format, const A&... args) {
    try {
        // Only engine::Error is caught, so anything else the call throws still reaches the caller.
        // The fallback keeps the placeholders visible: "+{0} {1}" given one value comes back as it
        // is.
        return engine::NumberText::Format(format, args...);
    } catch (const engine::Error& e) {
        engine::Log::Error(std::string("MyTool: ") + e.what());
        return format;
    }
}

// Entry `index` of a list cell; a list too short for it is logged (naming the table row and
// the column) and reads 0.
template <typename List>
auto EntryAt(const List& list, int index, std::string_view where) -> decltype(list[0].Value()) {
    // SkillOf passes level - 1, so a level of 0 arrives here as -1 and takes the logged path
    // instead of reading before the list.
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return list[index].Value();
    engine::Log::Error("MyTool: " + std::string(where) + " has no entry " + std::to_string(index) + " (" +
                       std::to_string(list.size()) + " entries)");
    return {};
}

std::string Where(std::string_view table, int id, std::string_view column) {
    return std::string(table) + " " + std::to_string(id) + " " + std::string(column);
}

// Calls `f` with the row of `id` of table T, or answers `missing` when there is none (the
// table has logged the missing id).
template <typename T, typename R, typename F>
R WithRow(int id, R missing, F f) {
    // R is deduced from `missing`, not from what `f` returns, so text callers must pass a
    // std::string; a bare "" would make R a const char*. A caller cannot tell a missing row from a
    // row that really holds the fallback value.
    auto row = T::GetData(id);
    if (!row) return missing;
    return f(*row);
}

MyTool::SpritePtr Sprite(const std::string& path) {
    if (path.empty()) return nullptr;
    return KoroFramework::CacheModule::Instance().Load<KoroFramework::CacheModule::Sprite>(path);
}

// The kind of each block of 1000 ids, from 0 to 25999.
constexpr ItemType kBlocks[] = {
    ItemType::normal,
    ItemType::weapon,
    ItemType::weaponDrawing,
    ItemType::food,
    ItemType::pig,
    ItemType::animal,
    ItemType::fertilizerMonster,
    ItemType::book,
    ItemType::technology,
    ItemType::warTechnology,
    ItemType::task,
    ItemType::skill,
    ItemType::specialEvent,
    ItemType::speak,
    ItemType::king,
    ItemType::enemy,
    ItemType::tradeRoute,
    ItemType::branchAdventure,
    ItemType::achievement,
    ItemType::fertilizerFodder,
    ItemType::inPurchasing,
    ItemType::tips,
    ItemType::building,
    ItemType::decoration,
    ItemType::decoration,
    ItemType::coffee,
};
// The position in kBlocks is the id's thousands: 4012 / 1000 is 4, a pig. Inserting or removing an
// entry shifts the kind of each later block, and decoration fills two places because it spans
// 23000 to 24999.
constexpr int kBlockSize = 1000;
// 26 entries times 1000 give 26000, the first id without a kind. The limit follows the array's
// length, so appending a block extends the range without a change here.
constexpr int kFirstUnknownId = kBlockSize * static_cast<int>(std::size(kBlocks));

}  // namespace

// ---------------------------------------------------------------------------------------------
// Item id space, names and prices
// ---------------------------------------------------------------------------------------------

ItemType MyTool::GetItemType(int id) {
    // This test also takes zero and negative ids as normal, without a log. What remains below the
    // upper limit divides to an index from 1 to 25, so the array access stays in bounds.
    if (id < kBlockSize) return ItemType::normal;
    if (id >= kFirstUnknownId) {
        engine::Log::Error("UnknowType" + std::to_string(id));
        return ItemType::unknow;
    }
    return kBlocks[id / kBlockSize];
}

int MyTool::GetItemLevel(int id) {
    // GetItemType would class these ids as normal and the table would log a missing row; answering
    // first keeps an empty id quiet. SortItems then leaves such ids out.
    if (id <= 0) return 0;
    switch (GetItemType(id)) {
        case ItemType::normal:
            return WithRow<ItemsData>(id, 0, [](const ItemsData& r) { return r.Level.Value(); });
        case ItemType::weapon:
            return WithRow<WeaponData>(id, 0, [](const WeaponData& r) { return r.Level.Value(); });
        case ItemType::weaponDrawing:
            return WithRow<WeapondrawingData>(
                id, 0, [](const WeapondrawingData& r) { return r.WeaponLevel.Value(); });
        case ItemType::food:
            return WithRow<FoodData>(id, 0, [](const FoodData& r) { return r.FoodLevel.Value(); });
        case ItemType::pig:
        case ItemType::animal:
            // A fixed rank that reads no row, so an id in these blocks without a RoleData or
            // AnimalData row gets it too.
            return 5;
        case ItemType::book:
            return WithRow<BookData>(id, 0, [](const BookData& r) { return r.Level.Value(); });
        case ItemType::fertilizerFodder:
            return WithRow<FertilizerFodderData>(
                id, 0, [](const FertilizerFodderData& r) { return r.Level.Value(); });
        case ItemType::decoration:
            return WithRow<DecorationData>(id, 0, [](const DecorationData& r) { return r.Level.Value(); });
        case ItemType::coffee:
            return WithRow<CoffeeData>(id, 0, [](const CoffeeData& r) { return r.Level.Value(); });
        default:
            // Covers the kinds not listed above and unknow: 11001, a skill, gives 1, and so does
            // 26000 after GetItemType has logged it. A level of 1 keeps them in SortItems, in the
            // last group.
            return 1;
    }
}

// Gives 0 both for a kind without a price and for a missing row, so 0 alone does not prove that an
// item is free.
int MyTool::GetItemPrice(int id) {
    switch (GetItemType(id)) {
        case ItemType::normal:
            return WithRow<ItemsData>(id, 0, [](const ItemsData& r) { return r.Price.Value(); });
        case ItemType::weapon:
            return WithRow<WeaponData>(id, 0, [](const WeaponData& r) { return r.Price.Value(); });
        case ItemType::weaponDrawing:
            return WithRow<WeapondrawingData>(id, 0,
                                              [](const WeapondrawingData& r) { return r.Price.Value(); });
        case ItemType::food:
            return WithRow<FoodData>(id, 0, [](const FoodData& r) { return r.Price.Value(); });
        case ItemType::decoration:
            return WithRow<DecorationData>(id, 0, [](const DecorationData& r) { return r.Price.Value(); });
        case ItemType::coffee:
            return WithRow<CoffeeData>(id, 0, [](const CoffeeData& r) { return r.Price.Value(); });
        default:
            return 0;
    }
}

std::string MyTool::GetItemName(int id) {
    return GetItemName_Chinese(id);
}

std::string MyTool::GetItemName_Chinese(int id) {
    const std::string none;
    switch (GetItemType(id)) {
        case ItemType::normal:
            return WithRow<ItemsData>(id, none, [](const ItemsData& r) { return Tr(r.Name); });
        case ItemType::weapon:
            return WithRow<WeaponData>(id, none, [](const WeaponData& r) { return Tr(r.Name); });
        case ItemType::weaponDrawing:
            return WithRow<WeapondrawingData>(id, none,
                                              [](const WeapondrawingData& r) { return Tr(r.DrawingName); });
        case ItemType::food:
            return WithRow<FoodData>(id, none, [](const FoodData& r) { return Tr(r.FoodName); });
        case ItemType::pig:
            return WithRow<RoleData>(id, none, [](const RoleData& r) { return Tr(r.Name); });
        case ItemType::animal:
            return WithRow<AnimalData>(id, none, [](const AnimalData& r) { return Tr(r.Name); });
        case ItemType::fertilizerMonster:
            return WithRow<FertilizerMonsterData>(id, none,
                                                  [](const FertilizerMonsterData& r) { return r.Name; });
        case ItemType::book:
            return WithRow<BookData>(id, none, [](const BookData& r) { return Tr(r.BookName); });
        case ItemType::technology:
            return WithRow<TechnologyData>(id, none,
                                           [](const TechnologyData& r) { return Tr(r.TechnologyName); });
        case ItemType::warTechnology:
            return WithRow<WarTechnologyData>(
                id, none, [](const WarTechnologyData& r) { return Tr(r.TechnologyName); });
        case ItemType::task:
            // Translation comes before filling because Tr looks up the source text, placeholder
            // included. Filled first, "Harvest {0}" with 20 and with 30 would be two different
            // keys. The same order holds wherever Fmt wraps Tr.
            return WithRow<TaskData>(
                id, none, [](const TaskData& r) { return Fmt(Tr(r.TaskDetail), r.TargetValue.Value()); });
        case ItemType::specialEvent:
            return WithRow<SpecialEventData>(id, none,
                                             [](const SpecialEventData& r) { return Tr(r.Message); });
        case ItemType::skill:
            return WithRow<SkillData>(id, none, [](const SkillData& r) { return Tr(r.Name); });
        case ItemType::enemy:
            return WithRow<EnemyData>(id, none, [](const EnemyData& r) { return Tr(r.Name); });
        case ItemType::speak:
            return WithRow<SpeakData>(id, none, [](const SpeakData& r) { return Tr(r.Chinese); });
        case ItemType::king:
            return WithRow<KingData>(id, none, [](const KingData& r) { return Tr(r.KingName); });
        case ItemType::tradeRoute:
            return WithRow<TradeRoutesData>(id, none,
                                            [](const TradeRoutesData& r) { return Tr(r.TradeName); });
        case ItemType::branchAdventure:
            return WithRow<BranchAdventureData>(id, none,
                                                [](const BranchAdventureData& r) { return Tr(r.Name); });
        case ItemType::achievement:
            return WithRow<AchievementData>(id, none,
                                            [](const AchievementData& r) { return Tr(r.AchievementName); });
        case ItemType::fertilizerFodder:
            return WithRow<FertilizerFodderData>(id, none,
                                                 [](const FertilizerFodderData& r) { return Tr(r.Name); });
        case ItemType::inPurchasing:
            return WithRow<InPurchasingData>(id, none, [](const InPurchasingData& r) { return Tr(r.Name); });
        case ItemType::building:
            return WithRow<BuildingData>(id, none, [](const BuildingData& r) { return Tr(r.BuildingName); });
        case ItemType::decoration:
            return WithRow<DecorationData>(id, none, [](const DecorationData& r) { return Tr(r.Name); });
        case ItemType::coffee:
            return WithRow<CoffeeData>(id, none, [](const CoffeeData& r) { return Tr(r.CoffeeName); });
        case ItemType::tips:
        case ItemType::unknow:
            return none;
    }
    // Reached only when the kind matches no case. The switch has no default, so a compiler that
    // checks enum switches can point out a kind added to ItemType but not handled here.
    return none;
}

std::string MyTool::GetItemMessage(int id) {
    return GetItemMessage_Chinese(id);
}

std::string MyTool::GetItemMessage_Chinese(int id) {
    const std::string none;
    switch (GetItemType(id)) {
        case ItemType::normal:
            // {0} is the growing time in minutes, printed as a float (90 s is "1.5").
            return WithRow<ItemsData>(id, none, [](const ItemsData& r) {
                return Fmt(Tr(r.Introduction), static_cast<float>(r.TimeNeed.Value()) / 60.0f);
            });
        case ItemType::weapon:
            return WeaponMessage(id);
        case ItemType::weaponDrawing:
            return WithRow<WeapondrawingData>(id, none,
                                              [](const WeapondrawingData& r) { return Tr(r.Message); });
        case ItemType::food:
            return WithRow<FoodData>(id, none, [](const FoodData& r) { return Tr(r.Message); });
        case ItemType::pig:
            return WithRow<RoleData>(id, none, [](const RoleData& r) { return Tr(r.Introduce); });
        case ItemType::animal:
            return WithRow<AnimalData>(id, none, [](const AnimalData& r) { return Tr(r.Message); });
        case ItemType::fertilizerMonster:
            return WithRow<FertilizerMonsterData>(id, none,
                                                  [](const FertilizerMonsterData& r) { return r.Message; });
        case ItemType::book:
            return WithRow<BookData>(id, none, [id](const BookData& r) {
                // Only the first entry of Value fills {0}; further entries are not shown. The
                // lambda captures id so that a short list is logged with the book's row.
                return Fmt(Tr(r.Message), EntryAt(r.Value, 0, Where("BookData", id, "Value")));
            });
        case ItemType::technology:
            return WithRow<TechnologyData>(id, none,
                                           [](const TechnologyData& r) { return Tr(r.Introduction); });
        case ItemType::warTechnology:
            return WithRow<WarTechnologyData>(id, none,
                                              [](const WarTechnologyData& r) { return Tr(r.Introduction); });
        case ItemType::task:
            // A task shows its filled TaskDetail both as name and as message.
            return GetItemName_Chinese(id);
        case ItemType::specialEvent:
            return WithRow<SpecialEventData>(id, none,
                                             [](const SpecialEventData& r) { return Tr(r.Message); });
        case ItemType::skill:
            // Its {0} stays open: callers fill it with the value of the skill's level.
            return WithRow<SkillData>(id, none, [](const SkillData& r) { return Tr(r.Introduction); });
        case ItemType::enemy:
            return EnemyMessage(id);
        case ItemType::speak:
            return WithRow<SpeakData>(id, none, [](const SpeakData& r) { return Tr(r.Chinese); });
        case ItemType::king:
            return WithRow<KingData>(id, none, [](const KingData& r) { return Tr(r.KingMessage); });
        case ItemType::tradeRoute:
            return TradeRouteMessage(id);
        case ItemType::branchAdventure:
            return WithRow<BranchAdventureData>(id, none,
                                                [](const BranchAdventureData& r) { return Tr(r.Plot); });
        case ItemType::achievement:
            return WithRow<AchievementData>(id, none, [](const AchievementData& r) {
                return Fmt(Tr(r.AchievementDetail), r.TargetValue.Value());
            });
        case ItemType::fertilizerFodder:
            return WithRow<FertilizerFodderData>(id, none, [](const FertilizerFodderData& r) {
                return Fmt(Tr(r.Message), r.TimeReduce.Value(), r.CountAddition.Value());
            });
        case ItemType::tips:
            return WithRow<TipsData>(id, none, [](const TipsData& r) { return Tr(r.Chinese); });
        case ItemType::building:
            return WithRow<BuildingData>(id, none, [](const BuildingData& r) { return Tr(r.Message); });
        case ItemType::decoration:
            return WithRow<DecorationData>(id, none, [](const DecorationData& r) { return Tr(r.Message); });
        case ItemType::coffee:
            return WithRow<CoffeeData>(id, none, [](const CoffeeData& r) { return Tr(r.Message); });
        case ItemType::inPurchasing:
        case ItemType::unknow:
            return none;
    }
    return none;
}

namespace {

// A skill as a weapon or an enemy shows it: its name and its description filled with the
// value of the skill's level. Both are empty when the skill has no row.
struct SkillText {
    std::string name;
    std::string text;
};

SkillText SkillOf(int skillID, int skillLevel) {
    SkillText out;
    // The row is fetched here for its value list and looked up again by the two MyTool calls,
    // which choose the table from the id. skillID therefore has to lie in the skill block, 11000
    // to 11999, for name, text and value to belong together.
    auto skill = SkillData::GetData(skillID);
    if (!skill) return out;
    out.name = MyTool::GetItemName(skillID);
    // The skill's Introduction comes back with {0} still open and is filled here. Levels count
    // from 1 and the list from 0, so level 3 reads entry 2; a level outside the list is logged and
    // shows 0.
    out.text = Fmt(MyTool::GetItemMessage(skillID),
                   EntryAt(skill->value, skillLevel - 1, Where("SkillData", skillID, "value")));
    return out;
}

}  // namespace

std::string MyTool::WeaponMessage(int id) {
    auto w = WeaponData::GetData(id);
    if (!w) return {};
    const int skillLevel = w->SkillLevel.Value();
    const SkillText skill = SkillOf(w->SkillID.Value(), skillLevel);
    // The text has one of two placeholder layouts. For WeaponType 3, {0} to {2} are skill level,
    // skill name and skill text; for the others {0} is the bonus line and the skill parts move up
    // to {1} to {3}.
    const std::string format = Tr(w->Introduction);
    // A tool (worn in the ring slot) shows only its skill.
    if (w->WeaponType.Value() == 3) return Fmt(format, skillLevel, skill.name, skill.text);

    // Collects the positive stats into one line, in the fixed order below. Power 10 and luck 3
    // give "攻击力+10，重击率+2%" before translation; when no stat is positive it stays empty and {0}
    // prints as nothing.
    std::string bonus;
    auto part = [&bonus](const std::string& text) {
        if (!bonus.empty()) bonus += "，";
        bonus += text;
    };
    const int power = w->Power.Value();
    const int intelligence = w->Intelligence.Value();
    const int diligent = w->Diligent.Value();
    const int luck = w->Luck.Value();
    if (power > 0) part(Tr("攻击力") + Fmt("+{0}", power));
    // Each point counts as 5, so 12 shows as +60. The product is made in 64 bits because a large
    // table value times 5 could overflow int.
    if (intelligence > 0) part(Tr("生命值") + Fmt("+{0}", static_cast<std::int64_t>(intelligence) * 5));
    // Float division keeps the fraction: 25 shows as +0.5, where integer division would give 0.
    if (diligent > 0) part(Tr("攻击速度") + Fmt("+{0}", static_cast<float>(diligent) / 50.0f));
    // The cast drops the fraction rather than rounding, so luck 10 gives 6.67 and shows as +6%.
    if (luck > 0) part(Tr("重击率") + Fmt("+{0}%", static_cast<int>(static_cast<float>(luck) / 1.5f)));
    return Fmt(format, bonus, skillLevel, skill.name, skill.text);
}

std::string MyTool::EnemyMessage(int id) {
    auto e = EnemyData::GetData(id);
    if (!e) return {};
    std::string level, name, text;
    // SkillID 0 stands for no skill. Skipping SkillOf avoids a logged miss for id 0 and leaves {6}
    // to {8} blank.
    if (e->SkillID.Value() != 0) {
        const int skillLevel = e->SkillLevel.Value();
        const SkillText skill = SkillOf(e->SkillID.Value(), skillLevel);
        // Kept as text because a number could not be blank; without a skill it would print 0.
        level = engine::NumberText::ToString(skillLevel);
        name = skill.name;
        text = skill.text;
    }
    // The order is a contract with the Introduction texts: {0} to {5} are the six stats from AP to
    // MaxAttackCount, {6} the skill level, {7} its name and {8} its text. A new value belongs at
    // the end, or the existing placeholders shift.
    const std::array<engine::FormatArg, 9> args{e->AP.Value(),
                                                e->HP2.Value(),
                                                e->StrikeRate.Value(),
                                                e->AttackInterval.Value(),
                                                e->MoveSpeed.Value(),
                                                e->MaxAttackCount.Value(),
                                                level,
                                                name,
                                                text};
    // Same fallback as Fmt, repeated because the values travel as one span instead of separate
    // arguments.
    try {
        return engine::NumberText::Format(Tr(e->Introduction), std::span<const engine::FormatArg>(args));
    } catch (const engine::Error& err) {
        engine::Log::Error(std::string("MyTool: ") + err.what());
        return Tr(e->Introduction);
    }
}

std::string MyTool::TradeRouteMessage(int id) {
    auto t = TradeRoutesData::GetData(id);
    if (!t) return {};
    // Only the first entry of each list is shown. If one is missing, EntryAt logs it and the
    // amounts built from it read 0, but the sentence still appears.
    const int count = EntryAt(t->Resources1Count, 0, Where("TradeRoutesData", id, "Resources1Count"));
    const float rate = EntryAt(t->Rate, 0, Where("TradeRoutesData", id, "Rate"));
    // {0} and {1} are the amount and name of the first resource, {2} and {3} those of the second.
    // A count of 10 at a rate of 1.25 gives 12.5, shown as 13.
    return Fmt(Tr(t->Message), count, GetItemName(t->Resources1.Value()),
               ToIntMidpointRounding(rate * static_cast<float>(count)), GetItemName(t->Resources2.Value()));
}

MyTool::SpritePtr MyTool::GetItemPicture(int id) {
    // Null is the one answer for a kind without a picture, a missing row and an empty path, so
    // callers have to check the pointer before they use it.
    const SpritePtr none;
    switch (GetItemType(id)) {
        case ItemType::normal:
            return WithRow<ItemsData>(id, none, [](const ItemsData& r) { return Sprite(r.Picture); });
        case ItemType::weapon:
            return WithRow<WeaponData>(id, none, [](const WeaponData& r) { return Sprite(r.Picture); });
        case ItemType::weaponDrawing:
            return WithRow<WeapondrawingData>(id, none,
                                              [](const WeapondrawingData& r) { return Sprite(r.Picture); });
        case ItemType::food:
            return WithRow<FoodData>(id, none, [](const FoodData& r) { return Sprite(r.Picture); });
        case ItemType::pig:
            return WithRow<RoleData>(id, none, [](const RoleData& r) { return Sprite(r.Picture); });
        case ItemType::animal:
            return WithRow<AnimalData>(id, none, [](const AnimalData& r) { return Sprite(r.Picture); });
        case ItemType::book:
            return WithRow<BookData>(id, none, [](const BookData& r) { return Sprite(r.Icon); });
        case ItemType::technology:
            return WithRow<TechnologyData>(id, none,
                                           [](const TechnologyData& r) { return Sprite(r.Picture); });
        case ItemType::warTechnology:
            return WithRow<WarTechnologyData>(id, none,
                                              [](const WarTechnologyData& r) { return Sprite(r.Picture); });
        case ItemType::enemy:
            return WithRow<EnemyData>(id, none, [](const EnemyData& r) { return Sprite(r.Picture); });
        case ItemType::king:
            return WithRow<KingData>(id, none, [](const KingData& r) { return Sprite(r.KingPic); });
        case ItemType::tradeRoute:
            return WithRow<TradeRoutesData>(id, none,
                                            [](const TradeRoutesData& r) { return Sprite(r.Icon); });
        case ItemType::fertilizerFodder:
            return WithRow<FertilizerFodderData>(
                id, none, [](const FertilizerFodderData& r) { return Sprite(r.Picture); });
        case ItemType::inPurchasing:
            return WithRow<InPurchasingData>(id, none,
                                             [](const InPurchasingData& r) { return Sprite(r.Icon); });
        case ItemType::decoration:
            return WithRow<DecorationData>(id, none,
                                           [](const DecorationData& r) { return Sprite(r.PicPath); });
        case ItemType::coffee:
            return WithRow<CoffeeData>(id, none, [](const CoffeeData& r) { return Sprite(r.Icon); });
        default:
            // Skills, tasks, buildings and tips are among the kinds that end here, as does unknow;
            // no table is read for them.
            return none;
    }
}

// Sorts from level 6 down to 1 by dropping ids into buckets. Ids of equal level keep their given
// order and duplicates stay: levels 2, 5, 2 come out as 5, then the two 2s as they stood.
std::vector<int> MyTool::SortItems(std::vector<int> list) {
    if (list.empty()) return list;
    std::vector<int> buckets[6];  // levels 6 down to 1
    for (int id : list) {
        const int level = GetItemLevel(id);
        // 6 - level maps level 6 to bucket 0 and level 1 to bucket 5. The range test keeps the
        // index inside the array and leaves out other levels, so the result can be shorter than
        // the input.
        if (level >= 1 && level <= 6) buckets[6 - level].push_back(id);
    }
    std::vector<int> out;
    out.reserve(list.size());
    for (const auto& bucket : buckets)
        out.insert(out.end(), bucket.begin(), bucket.end());
    return out;
}

int MyTool::GetMarketID(MarketData::MarketEnum marketEnum) {
    // Returns the first key whose row has the wanted type, in the order GetKeys gives; later rows
    // of the same type are not looked at. 0 means none was found.
    for (int key : MarketData::GetKeys()) {
        auto row = MarketData::GetData(key);
        if (row && row->MarketType == marketEnum) return key;
    }
    return 0;
}

bool MyTool::RoleDataHaveRole(int roleID) {
    // Goes through the keys instead of calling GetData, which logs an id it does not find; here a
    // missing role is an ordinary answer.
    for (int key : RoleData::GetKeys())
        if (key == roleID) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Messages, texts and numbers
// ---------------------------------------------------------------------------------------------

void MyTool::ShowMessage(const std::string& message) {
    // The arguments are positional: the frame to open first, then the message. The overloads below
    // append the action and then isCoffee, so the earlier places keep their meaning.
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::FRAME_ADD,
                                         engine::Args{FrameData::FrameEnum::UI_WindowCommon, message});
}

void MyTool::ShowMessage(const std::string& message, Action a) {
    KoroFramework::NoticeTool::Broadcast(
        NoticeEnum::FRAME_ADD, engine::Args{FrameData::FrameEnum::UI_WindowCommon, message, std::move(a)});
}

void MyTool::ShowMessage(const std::string& message, Action a, bool isCoffee) {
    KoroFramework::NoticeTool::Broadcast(
        NoticeEnum::FRAME_ADD,
        engine::Args{FrameData::FrameEnum::UI_WindowCommon, message, std::move(a), isCoffee});
}

// The parameters are taken by value: a routine keeps its own copies across its wait.
engine::Routine MyTool::DelaySM(std::string message, float delayTime) {
    co_await engine::WaitSeconds{delayTime};
    ShowMessage(message);
}

engine::Routine MyTool::DelaySM(std::string message, Action a, float delayTime) {
    co_await engine::WaitSeconds{delayTime};
    // The action lives in the routine's frame and is used once, so it can be moved out after the
    // wait.
    ShowMessage(message, std::move(a));
}

std::string MyTool::TimeFormat(int seconds) {
    // 3725 gives 01:02:05: 3725 % 3600 leaves 125, and 125 / 60 is 2. Hours are not wrapped into
    // days, so 90000 gives 25:00:00, and D2 sets a minimum width, letting 100 hours print three
    // digits.
    return engine::NumberText::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60,
                                      seconds % 60);
}

std::string MyTool::ToHighLightString(const std::string& s) {
    return "<color=#ffff00ff>" + s + "</color>";
}

// Halves go away from zero, so 2.5 becomes 3 and -2.5 becomes -3; a plain cast would cut them to 2
// and -2.
int MyTool::ToIntMidpointRounding(float num) {
    const double rounded = engine::RoundHalfAwayFromZero(static_cast<double>(num));
    // NaN needs its own test first: it fails both comparisons below and would reach the cast,
    // which is undefined for it.
    if (std::isnan(rounded)) return 0;
    // Values beyond int are clamped, since casting them is undefined as well: 3e9 returns
    // 2147483647. The comparison is in double because double holds the int limits exactly and
    // float does not hold the upper one.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

bool MyTool::RandomSucess_100(int percent) {
    // The lowest draw is 1, so a percent of 0 or less cannot succeed; a draw starting at 0 would
    // let 0 percent through at times.
    return engine::Random::Range(1, 101) <= percent;
}

// ---------------------------------------------------------------------------------------------
// Buildings
// ---------------------------------------------------------------------------------------------

std::string MyTool::GetBuildingName(int buildingID) {
    return GetBuildingName_Chinese(buildingID);
}

std::string MyTool::GetBuildingName_Chinese(int buildingID) {
    // Goes straight to BuildingData without GetItemType, so the id is not checked against the
    // building block. For ids 22000 to 22999 it gives the same text as GetItemName.
    return WithRow<BuildingData>(buildingID, std::string(),
                                 [](const BuildingData& r) { return Tr(r.BuildingName); });
}

std::string MyTool::GetBuildingMessage(int buildingID) {
    return GetBuildingMessage_Chinese(buildingID);
}

std::string MyTool::GetBuildingMessage_Chinese(int buildingID) {
    return WithRow<BuildingData>(buildingID, std::string(),
                                 [](const BuildingData& r) { return Tr(r.Message); });
}

std::string MyTool::GetBuildingInstructions(int buildingID) {
    return WithRow<BuildingData>(buildingID, std::string(),
                                 [](const BuildingData& r) { return Tr(r.Instructions); });
}

int MyTool::GetbuildingID(BuildingData::BuildingEnum buildingEnum) {
    // Leads from a building's type to the id that rows and slots are looked up by. The first match
    // wins and 0 means no row has the type.
    for (int key : BuildingData::GetKeys()) {
        auto row = BuildingData::GetData(key);
        if (row && row->BuildingType == buildingEnum) return key;
    }
    return 0;
}

int MyTool::GetHomeLevel() {
    // The home's level is the slot level of the statuary building, whose id is searched for anew
    // on each call.
    return KoroGame::SlotModule::Instance().GetSlotLevel(GetbuildingID(BuildingData::BuildingEnum::statuary));
}

GeneralSeri MyTool::GetBuildingLevelUpGeneral(int buildingID) {
    const std::string name = GetBuildingName(buildingID);
    const int level = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID);
    // What Tr returns for the two literals serves as the format: {0} is the building's name, and
    // the second text also gets the level as {1}. The level is the one SlotModule reports at this
    // call, so the timing of the call decides which level the page shows.
    return GeneralSeri(GeneralType::buildingLevelUp, Fmt(Tr("升级建筑小标题"), name),
                       Fmt(Tr("升级建筑信息"), name, level));
}

void MyTool::BuildingLevelUp_ShowMessage(int buildingID) {
    // The frame is given a list of pages, so a single page is wrapped in a vector.
    std::vector<GeneralSeri> pages{GetBuildingLevelUpGeneral(buildingID)};
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::FRAME_ADD,
                                         engine::Args{FrameData::FrameEnum::UI_General, std::move(pages)});
}

// ---------------------------------------------------------------------------------------------
// Scene objects
// ---------------------------------------------------------------------------------------------

engine::Vec3 MyTool::GetNewPos(const engine::Transform& t) {
    const engine::Vec3 p = t.Position();
    // Depth follows height: a y of -4 gives z 18 and a y of 2 gives 36, so an object further up
    // gets a larger z. The old z is ignored, and the transform itself is not moved.
    return {p.x, p.y, (p.y + 10) * 3};
}

engine::Transform* MyTool::FindChild(engine::Transform* parent, const std::string& childName) {
    if (!parent) return nullptr;
    // The parent's own Find comes first, so a match there wins over one that only the search of an
    // earlier child would turn up.
    if (engine::Transform* t = parent->Find(childName.c_str())) return t;
    // Depth first: all of child 0's subtree is searched before child 1, so with repeated names the
    // first match in that order is returned.
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (engine::Transform* t = FindChild(parent->Child(i), childName)) return t;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Item counts, grants and rewards
// ---------------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------------
// Pig numbers and work bonuses
// ---------------------------------------------------------------------------------------------
