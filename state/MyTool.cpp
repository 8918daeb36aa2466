#include "state/MyTool.h"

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
constexpr int kBlockSize = 1000;
constexpr int kFirstUnknownId = kBlockSize * static_cast<int>(std::size(kBlocks));

}  // namespace

// ---------------------------------------------------------------------------------------------
// Item id space, names and prices
// ---------------------------------------------------------------------------------------------

ItemType MyTool::GetItemType(int id) {
    if (id < kBlockSize) return ItemType::normal;
    if (id >= kFirstUnknownId) {
        engine::Log::Error("UnknowType" + std::to_string(id));
        return ItemType::unknow;
    }
    return kBlocks[id / kBlockSize];
}

int MyTool::GetItemLevel(int id) {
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
            return 1;
    }
}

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
                return Fmt(Tr(r.Message), EntryAt(r.Value, 0, Where("BookData", id, "Value")));
            });
        case ItemType::technology:
            return WithRow<TechnologyData>(id, none,
                                           [](const TechnologyData& r) { return Tr(r.Introduction); });
        case ItemType::warTechnology:
            return WithRow<WarTechnologyData>(id, none,
                                              [](const WarTechnologyData& r) { return Tr(r.Introduction); });
        case ItemType::task:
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
    auto skill = SkillData::GetData(skillID);
    if (!skill) return out;
    out.name = MyTool::GetItemName(skillID);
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
    const std::string format = Tr(w->Introduction);
    // A tool (worn in the ring slot) shows only its skill.
    if (w->WeaponType.Value() == 3) return Fmt(format, skillLevel, skill.name, skill.text);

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
    if (intelligence > 0) part(Tr("生命值") + Fmt("+{0}", static_cast<std::int64_t>(intelligence) * 5));
    if (diligent > 0) part(Tr("攻击速度") + Fmt("+{0}", static_cast<float>(diligent) / 50.0f));
    if (luck > 0) part(Tr("重击率") + Fmt("+{0}%", static_cast<int>(static_cast<float>(luck) / 1.5f)));
    return Fmt(format, bonus, skillLevel, skill.name, skill.text);
}

std::string MyTool::EnemyMessage(int id) {
    auto e = EnemyData::GetData(id);
    if (!e) return {};
    std::string level, name, text;
    if (e->SkillID.Value() != 0) {
        const int skillLevel = e->SkillLevel.Value();
        const SkillText skill = SkillOf(e->SkillID.Value(), skillLevel);
        level = engine::NumberText::ToString(skillLevel);
        name = skill.name;
        text = skill.text;
    }
    const std::array<engine::FormatArg, 9> args{e->AP.Value(),
                                                e->HP2.Value(),
                                                e->StrikeRate.Value(),
                                                e->AttackInterval.Value(),
                                                e->MoveSpeed.Value(),
                                                e->MaxAttackCount.Value(),
                                                level,
                                                name,
                                                text};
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
    const int count = EntryAt(t->Resources1Count, 0, Where("TradeRoutesData", id, "Resources1Count"));
    const float rate = EntryAt(t->Rate, 0, Where("TradeRoutesData", id, "Rate"));
    return Fmt(Tr(t->Message), count, GetItemName(t->Resources1.Value()),
               ToIntMidpointRounding(rate * static_cast<float>(count)), GetItemName(t->Resources2.Value()));
}

MyTool::SpritePtr MyTool::GetItemPicture(int id) {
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
            return none;
    }
}

std::vector<int> MyTool::SortItems(std::vector<int> list) {
    if (list.empty()) return list;
    std::vector<int> buckets[6];  // levels 6 down to 1
    for (int id : list) {
        const int level = GetItemLevel(id);
        if (level >= 1 && level <= 6) buckets[6 - level].push_back(id);
    }
    std::vector<int> out;
    out.reserve(list.size());
    for (const auto& bucket : buckets)
        out.insert(out.end(), bucket.begin(), bucket.end());
    return out;
}

int MyTool::GetMarketID(MarketData::MarketEnum marketEnum) {
    for (int key : MarketData::GetKeys()) {
        auto row = MarketData::GetData(key);
        if (row && row->MarketType == marketEnum) return key;
    }
    return 0;
}

bool MyTool::RoleDataHaveRole(int roleID) {
    for (int key : RoleData::GetKeys())
        if (key == roleID) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Messages, texts and numbers
// ---------------------------------------------------------------------------------------------

void MyTool::ShowMessage(const std::string& message) {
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
    ShowMessage(message, std::move(a));
}

std::string MyTool::TimeFormat(int seconds) {
    return engine::NumberText::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60,
                                      seconds % 60);
}

std::string MyTool::ToHighLightString(const std::string& s) {
    return "<color=#ffff00ff>" + s + "</color>";
}

int MyTool::ToIntMidpointRounding(float num) {
    const double rounded = engine::RoundHalfAwayFromZero(static_cast<double>(num));
    if (std::isnan(rounded)) return 0;
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

bool MyTool::RandomSucess_100(int percent) {
    return engine::Random::Range(1, 101) <= percent;
}

// ---------------------------------------------------------------------------------------------
// Buildings
// ---------------------------------------------------------------------------------------------

std::string MyTool::GetBuildingName(int buildingID) {
    return GetBuildingName_Chinese(buildingID);
}

std::string MyTool::GetBuildingName_Chinese(int buildingID) {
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
    for (int key : BuildingData::GetKeys()) {
        auto row = BuildingData::GetData(key);
        if (row && row->BuildingType == buildingEnum) return key;
    }
    return 0;
}

int MyTool::GetHomeLevel() {
    return KoroGame::SlotModule::Instance().GetSlotLevel(GetbuildingID(BuildingData::BuildingEnum::statuary));
}

GeneralSeri MyTool::GetBuildingLevelUpGeneral(int buildingID) {
    const std::string name = GetBuildingName(buildingID);
    const int level = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID);
    return GeneralSeri(GeneralType::buildingLevelUp, Fmt(Tr("升级建筑小标题"), name),
                       Fmt(Tr("升级建筑信息"), name, level));
}

void MyTool::BuildingLevelUp_ShowMessage(int buildingID) {
    std::vector<GeneralSeri> pages{GetBuildingLevelUpGeneral(buildingID)};
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::FRAME_ADD,
                                         engine::Args{FrameData::FrameEnum::UI_General, std::move(pages)});
}

// ---------------------------------------------------------------------------------------------
// Scene objects
// ---------------------------------------------------------------------------------------------

engine::Vec3 MyTool::GetNewPos(const engine::Transform& t) {
    const engine::Vec3 p = t.Position();
    return {p.x, p.y, (p.y + 10) * 3};
}

engine::Transform* MyTool::FindChild(engine::Transform* parent, const std::string& childName) {
    if (!parent) return nullptr;
    if (engine::Transform* t = parent->Find(childName.c_str())) return t;
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (engine::Transform* t = FindChild(parent->Child(i), childName)) return t;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Item counts, grants and rewards
// ---------------------------------------------------------------------------------------------

#include <optional>

#include "state/BranchAdventureModule.h"
#include "state/FertilizerMonsterModule.h"
#include "state/AchievementDataModule.h"
#include "state/AnimalModule.h"
#include "state/BookModule.h"
#include "state/CoffeeModule.h"
#include "state/DecorationModule.h"
#include "state/FertilizerFodderModule.h"
#include "state/FoodModule.h"
#include "state/ItemsModule.h"
#include "state/RoleModule.h"
#include "state/TradeRoutesModule.h"
#include "state/WeaponDrawingModule.h"
#include "state/WeaponModule.h"

namespace {

// Hands `count` of the id to the module of its kind. False for a kind that nothing receives
// here; pigs are among them, as they join through AddOnePig.
bool Grant(int id, ItemType kind, int count) {
    using namespace KoroGame;
    switch (kind) {
        case ItemType::normal:
            ItemsModule::Instance().AddItems(id, count);
            return true;
        case ItemType::weapon:
            WeaponModule::Instance().AddWeapon(id, count);
            return true;
        case ItemType::weaponDrawing:
            WeaponDrawingModule::Instance().AddWeaponDrawing(id, count);
            return true;
        case ItemType::food:
            FoodModule::Instance().AddFood(id, count, false);
            return true;
        case ItemType::animal:
            // An animal is held at most once: the count is not passed.
            AnimalModule::Instance().AddAnimal(id);
            return true;
        case ItemType::fertilizerMonster:
            FertilizerMonsterModule::Instance().AddFertilizerMonster(id, count);
            return true;
        case ItemType::book:
            BookModule::Instance().AddBook(id, count);
            return true;
        case ItemType::tradeRoute:
            TradeRoutesModule::Instance().AddTradeRoute(id);
            return true;
        case ItemType::fertilizerFodder:
            FertilizerFodderModule::Instance().Add(id, count);
            return true;
        case ItemType::decoration:
            DecorationModule::Instance().AddDecoration(id, count);
            return true;
        case ItemType::coffee:
            CoffeeModule::Instance().AddCoffee(id, count);
            return true;
        default:
            return false;
    }
}

// Whether a kind receives grants (Grant above); pigs count, through AddOnePig.
bool Receives(ItemType kind) {
    switch (kind) {
        case ItemType::normal:
        case ItemType::weapon:
        case ItemType::weaponDrawing:
        case ItemType::food:
        case ItemType::pig:
        case ItemType::animal:
        case ItemType::fertilizerMonster:
        case ItemType::book:
        case ItemType::tradeRoute:
        case ItemType::fertilizerFodder:
        case ItemType::decoration:
        case ItemType::coffee:
            return true;
        default:
            return false;
    }
}

// Whether a kind keeps a count that can be read and taken from.
bool Counts(ItemType kind) {
    switch (kind) {
        case ItemType::normal:
        case ItemType::weapon:
        case ItemType::weaponDrawing:
        case ItemType::food:
        case ItemType::fertilizerFodder:
        case ItemType::decoration:
        case ItemType::coffee:
            return true;
        default:
            return false;
    }
}

void NotGranted(std::string_view operation, int id, std::string_view why) {
    engine::Log::Error("MyTool." + std::string(operation) + ": item " + std::to_string(id) +
                       " is not granted (" + std::string(why) + ")");
}

// Coins actually taken count toward the coins-spent achievement; a refused removal counts
// nothing.
void CountCoinsSpent(int taken) {
    if (taken > 0)
        KoroGame::AchievementDataModule::Instance().UpdateData(AchievementType::coinCostCount, taken);
}

// One resource of a building's next level: its item id, the amount needed and the amount held.
struct CostPart {
    int itemID;
    std::int64_t need;
    int held;
};

// The cost of the building's next level, one part per ResourceCount entry; none for a building
// without a row (the table has logged it).
std::optional<std::vector<CostPart>> NextLevelCost(int buildingID) {
    auto row = BuildingData::GetData(buildingID);
    if (!row) return std::nullopt;
    const std::int64_t level = KoroGame::SlotModule::Instance().GetSlotLevel(buildingID);
    const KoroGame::ItemsModule& items = KoroGame::ItemsModule::Instance();
    std::vector<CostPart> parts;
    for (std::size_t i = 0; i < row->ResourceCount.size(); ++i) {
        const int itemID = static_cast<int>(i) + 1;
        const std::int64_t add = i < row->ResourceAdd.size() ? row->ResourceAdd[i].Value() : 0;
        parts.push_back({itemID, row->ResourceCount[i].Value() + level * add, items.GetItemsCount(itemID)});
    }
    return parts;
}

}  // namespace

int MyTool::GetItemCount(int id) {
    using namespace KoroGame;
    switch (GetItemType(id)) {
        case ItemType::normal:
            return ItemsModule::Instance().GetItemsCount(id);
        case ItemType::weapon:
            return WeaponModule::Instance().GetWeaponCount(id);
        case ItemType::weaponDrawing:
            return WeaponDrawingModule::Instance().GetWeaponDrawingCount(id);
        case ItemType::food:
            return FoodModule::Instance().FindFoodCount(id, false);
        case ItemType::fertilizerFodder:
            return FertilizerFodderModule::Instance().GetCount(id);
        case ItemType::decoration:
            return DecorationModule::Instance().GetDecorationCount(id);
        case ItemType::coffee:
            return CoffeeModule::Instance().GetCoffeeCount(id);
        default:
            return 1;
    }
}

bool MyTool::HasItemStock(int id) {
    return id > 0 && Counts(GetItemType(id));
}

bool MyTool::CanGrantItem(int id) {
    return id > 0 && Receives(GetItemType(id));
}

bool MyTool::IsEnoughResources(int buildingID) {
    const auto parts = NextLevelCost(buildingID);
    if (!parts) return false;
    for (const CostPart& part : *parts)
        if (part.held < part.need) return false;
    return true;
}

bool MyTool::IsEnoughResources(const std::vector<ItemSeri>& items) {
    const KoroGame::ItemsModule& held = KoroGame::ItemsModule::Instance();
    for (const ItemSeri& line : items)
        if (held.GetItemsCount(line.itemID) < line.count) return false;
    return true;
}

std::string MyTool::GetResourcesMessage(int buildingID) {
    const auto parts = NextLevelCost(buildingID);
    if (!parts) return {};
    std::string text;
    for (const CostPart& part : *parts) {
        if (!text.empty()) text += "、";
        const std::string amount = std::to_string(part.need) + GetItemName(part.itemID);
        text += part.held < part.need ? "<color=#ff0000ff>" + amount + "</color>" : amount;
    }
    return text;
}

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

void MyTool::AddListItem(const std::vector<RewardSeri>& rewards) {
    for (const RewardSeri& line : rewards) {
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

void MyTool::ReduceItem(int id, int count) {
    if (id <= 0) return;
    using namespace KoroGame;
    switch (GetItemType(id)) {
        case ItemType::normal: {
            ItemsModule& items = ItemsModule::Instance();
            const int before = items.GetItemsCount(id);
            items.ReduceItems(id, count);
            if (id == ItemsModule::coinID) CountCoinsSpent(before - items.GetItemsCount(id));
            break;
        }
        case ItemType::weapon:
            WeaponModule::Instance().ReduceWeapon(id, count);
            break;
        case ItemType::weaponDrawing:
            WeaponDrawingModule::Instance().ReduceItems(id, count);
            break;
        case ItemType::food:
            FoodModule::Instance().ReduceFood(id, count, false);
            break;
        case ItemType::fertilizerFodder:
            FertilizerFodderModule::Instance().ReduceCount(id, count);
            break;
        case ItemType::decoration:
            DecorationModule::Instance().ReduceDecoration(id, count);
            break;
        case ItemType::coffee:
            CoffeeModule::Instance().ReduceCoffee(id, count);
            break;
        default:
            break;
    }
}

void MyTool::AddOnePig(int id) {
    if (id <= 0) return;
    KoroGame::RoleModule::Instance().AddRole(id);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::FRAME_ADD,
                                         engine::Args{FrameData::FrameEnum::UI_GetPig, std::vector<int>{id}});
    KoroGame::BranchAdventureModule::Instance().TryActiveBranch(id);
}

void MyTool::AddListPig(const std::vector<int>& allID) {
    KoroGame::RoleModule& roles = KoroGame::RoleModule::Instance();
    for (int id : allID)
        roles.AddRole(id);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::FRAME_ADD,
                                         engine::Args{FrameData::FrameEnum::UI_GetPig, allID});
}

void MyTool::ShowOneReward(int id, int count) {
    ShowListReward(std::vector<RewardSeri>{RewardSeri(id, count)});
}

void MyTool::ShowListReward(const std::vector<RewardSeri>& rewards) {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::FRAME_ADD,
                                         engine::Args{FrameData::FrameEnum::UI_RewardBag, rewards});
}

// ---------------------------------------------------------------------------------------------
// Pig numbers and work bonuses
// ---------------------------------------------------------------------------------------------

#include "state/AllTechnologyModule.h"
#include "state/RoleModule.h"
#include "state/RoleRecycleModule.h"
#include "tables/RoleAdditionData.h"
#include "tables/RoleEntryData.h"

namespace {

using KoroGame::RoleSeri;

// The attributes as the work table names them.
enum class Attr { none, power, intelligence, diligent, luck };

std::int32_t AttrOf(const RoleSeri& role, Attr a) {
    switch (a) {
        case Attr::power:
            return role.power;
        case Attr::intelligence:
            return role.intelligence;
        case Attr::diligent:
            return role.diligent;
        case Attr::luck:
            return role.luck;
        case Attr::none:
            break;
    }
    return 0;
}

// One work bonus: its RoleAdditionData row and the attributes that feed it (one alone, or a
// pair); row 0 is no bonus.
struct WorkBonus {
    int row = 0;
    Attr first = Attr::none;
    Attr second = Attr::none;
};

struct WorkBonuses {
    WorkBonus first;
    WorkBonus second;
};

// The bonuses of each work.
WorkBonuses BonusesOf(RoleState state) {
    using A = Attr;
    switch (state) {
        case RoleState::planting:
            return {{1, A::diligent, A::power}, {2, A::intelligence, A::luck}};
        case RoleState::fishFarming:
            return {{3, A::diligent, A::power}, {4, A::intelligence, A::luck}};
        case RoleState::fishing:
            return {{5, A::power}, {6, A::intelligence, A::luck}};
        case RoleState::trading:
            return {{7, A::diligent}, {8, A::power, A::luck}};
        case RoleState::mining:
            return {{11, A::diligent, A::power}, {12, A::luck}};
        case RoleState::lumbering:
            return {{9, A::diligent, A::power}, {10, A::luck}};
        case RoleState::technology:
            return {{19, A::intelligence, A::luck}, {}};
        case RoleState::forging:
            return {{16, A::diligent, A::power}, {}};
        case RoleState::feeding:
            return {{13, A::diligent}, {14, A::intelligence, A::luck}};
        case RoleState::cooking:
            return {{17, A::diligent, A::power}, {18, A::intelligence}};
        case RoleState::warTechnology:
            return {{20, A::intelligence, A::luck}, {}};
        case RoleState::bookMaking:
            return {{15, A::intelligence, A::diligent}, {}};
        case RoleState::idle:
        case RoleState::fighting:
        case RoleState::giftGiving:
            break;
    }
    return {};
}

// Sums and products of saved numbers wrap around as 32-bit integers do in the original
// arithmetic, instead of overflowing.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// A float truncated toward zero to an int; beyond the range it stops at the nearest end, NaN
// gives 0.
int Truncate(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// The lone-attribute and the pair formulas with the maximum M as a fraction.
float LoneAddition(std::int64_t a, float m) {
    if (a >= 100) return m;
    return (static_cast<float>(a) / 100.0f) * m;
}
float PairAddition(std::int64_t a, std::int64_t b, float m) {
    const std::int64_t sum = a + b;
    if (sum >= 200) return m;
    return (static_cast<float>(sum) * 0.5f / 100.0f) * m;
}

// The attribute part of one bonus of the pig; 0 for no bonus or a missing row (logged by the
// table).
float PropertyPart(const RoleSeri& role, const WorkBonus& bonus) {
    if (bonus.row == 0) return 0;
    auto row = RoleAdditionData::GetData(bonus.row);
    if (!row) return 0;
    const float m = static_cast<float>(row->MaxAddition_Property.Value()) / 100.0f;
    if (bonus.second == Attr::none) return LoneAddition(AttrOf(role, bonus.first), m);
    return PairAddition(AttrOf(role, bonus.first), AttrOf(role, bonus.second), m);
}

// The skill value of a tool at its level, for the bonus row; 0 when the skill targets another
// row. A level outside the skill's list is clamped to it, with a log.
float ToolPart(const SkillData& skill, int skillLevel, int weaponID, const WorkBonus& bonus) {
    if (bonus.row == 0 || skill.TargetAdditionID.Value() != bonus.row) return 0;
    const auto& values = skill.value;
    if (values.empty()) {
        engine::Log::Error("MyTool: skill " + std::to_string(skill.SkillID) + " of tool " +
                           std::to_string(weaponID) + " has no values");
        return 0;
    }
    const int size = static_cast<int>(values.size());
    int index = skillLevel - 1;
    if (index < 0 || index >= size) {
        const int clamped = index < 0 ? 0 : size - 1;
        engine::Log::Warning("MyTool: tool " + std::to_string(weaponID) + " has skill level " +
                             std::to_string(skillLevel) + ", outside the " + std::to_string(size) +
                             " levels of skill " + std::to_string(skill.SkillID) + "; level " +
                             std::to_string(clamped + 1) + " is used");
        index = clamped;
    }
    return static_cast<float>(values[static_cast<std::size_t>(index)].Value());
}

// The record the fight numbers are made from (see GetFightProp).
std::shared_ptr<RoleSeri> FightRecord(int roleID) {
    if (auto role = KoroGame::RoleModule::Instance().GetRole(roleID)) return role;
    KoroGame::RoleRecycleModule& recycle = KoroGame::RoleRecycleModule::Instance();
    if (recycle.HaveKey(roleID)) {
        if (auto role = recycle.GetRole(roleID)) return role;
    }
    if (!MyTool::RoleDataHaveRole(roleID)) {
        engine::Log::Error("MyTool.GetFightProp: pig " + std::to_string(roleID) +
                           " is not owned, not kept and has no RoleData row; its numbers are those of "
                           "a pig with all attributes 0");
        auto empty = std::make_shared<RoleSeri>();
        empty->roleID = roleID;
        return empty;
    }
    return std::make_shared<RoleSeri>(roleID);
}

// The player's pig, or null after the log the work bonuses give for any other id.
std::shared_ptr<RoleSeri> WorkingRecord(int roleID) {
    auto role = KoroGame::RoleModule::Instance().GetRole(roleID);
    if (!role) engine::Log::Info("不该出现的情况");
    return role;
}

}  // namespace

engine::Color MyTool::Color32::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::vector<float> MyTool::GetFightProp(int roleID) {
    const std::shared_ptr<RoleSeri> role = FightRecord(roleID);
    const std::int32_t p = WrapAdd(role->power, role->power_Extra);
    const std::int32_t i = WrapAdd(role->intelligence, role->intelligence_Extra);
    const std::int32_t d = WrapAdd(role->diligent, role->diligent_Extra);
    const std::int32_t l = WrapAdd(role->luck, role->luck_Extra);
    const KoroGame::AllTechnologyModule& tech = KoroGame::AllTechnologyModule::Instance();

    const float hitPoints = tech.hp * static_cast<float>(WrapMul(i, 5));
    const float attack = tech.attack * static_cast<float>(p);
    const float crit = static_cast<float>(static_cast<int>(l / 1.5)) + tech.critRate;
    const float interval = static_cast<float>(d) / -50.0f * tech.attackSpeed + 3.5f;
    const float speed = 0.7f;
    return {hitPoints, attack, crit, interval, speed};
}

std::vector<std::string> MyTool::GetFightPropString(int roleID) {
    const std::shared_ptr<RoleSeri> role = FightRecord(roleID);
    const std::vector<float> n = GetFightProp(roleID);
    using engine::NumberText;

    const std::string hpExtra =
        role->intelligence_Extra > 0 ? "(+" + std::to_string(WrapMul(role->intelligence_Extra, 5)) + ")" : "";
    const std::string attackExtra =
        role->power_Extra > 0 ? "(+" + std::to_string(role->power_Extra) + ")" : "";
    const std::string critExtra =
        role->luck_Extra > 0 ? "(+" + std::to_string(static_cast<int>(role->luck_Extra / 1.5)) + ")" : "";
    const std::string intervalExtra =
        role->diligent_Extra > 0
            ? "(-" + NumberText::ToString(static_cast<float>(role->diligent_Extra) / 50.0f) + ")"
            : "";
    return {
        std::to_string(Truncate(n[0])) + hpExtra,
        std::to_string(Truncate(n[1])) + attackExtra,
        NumberText::ToString(n[2]) + critExtra + "%",
        NumberText::ToString(n[3]) + intervalExtra,
        NumberText::ToString(n[4]),
    };
}

std::vector<float> MyTool::GetRoleAllAddition(int roleID) {
    std::vector<float> all(2);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = GetRolePropertyAddition(roleID)[i] + GetRoleWeaponAddition(roleID)[i];
    return all;
}

std::vector<float> MyTool::GetRolePropertyAddition(int roleID) {
    const std::shared_ptr<RoleSeri> role = WorkingRecord(roleID);
    if (!role) return {0, 0};
    const WorkBonuses bonuses = BonusesOf(role->state);
    const float first = PropertyPart(*role, bonuses.first);
    const float second = PropertyPart(*role, bonuses.second);
    return {first, second};
}

std::vector<float> MyTool::GetRoleWeaponAddition(int roleID) {
    const std::shared_ptr<RoleSeri> role = WorkingRecord(roleID);
    if (!role) return {0, 0};
    if (role->ringID == 0) return {0, 0};
    const WorkBonuses bonuses = BonusesOf(role->state);
    if (bonuses.first.row == 0) return {0, 0};
    auto weapon = WeaponData::GetData(role->ringID);
    if (!weapon) return {0, 0};
    auto skill = SkillData::GetData(weapon->SkillID.Value());
    if (!skill) return {0, 0};
    const int level = weapon->SkillLevel.Value();
    const float first = ToolPart(*skill, level, role->ringID, bonuses.first);
    const float second = ToolPart(*skill, level, role->ringID, bonuses.second);
    return {first / 100.0f, second / 100.0f};
}

float MyTool::GetRoleAddition2(int value, int max_Addition) {
    return LoneAddition(value, static_cast<float>(max_Addition) / 100.0f);
}

float MyTool::GetRoleAddition2(int value, int value2, int max_Addition) {
    return PairAddition(value, value2, static_cast<float>(max_Addition) / 100.0f);
}

std::vector<std::string> MyTool::GetRoleEntry(int roleID) {
    std::vector<std::string> entries;
    auto role = RoleData::GetData(roleID);
    if (!role) return entries;

    // The entries of each attribute (EntryType 1 to 4) in table key order.
    std::vector<std::shared_ptr<const RoleEntryData>> groups[4];
    for (int key : RoleEntryData::GetKeys()) {
        auto entry = RoleEntryData::GetData(key);
        if (!entry) continue;
        const int type = entry->EntryType.Value();
        if (type >= 1 && type <= 4) groups[type - 1].push_back(std::move(entry));
    }
    const int caps[4] = {role->Power_Max.Value(), role->Intelligence_Max.Value(), role->Diligent_Max.Value(),
                         role->Luck_Max.Value()};
    for (int g = 0; g < 4; ++g) {
        const auto& group = groups[g];
        for (std::size_t k = 0; k < group.size(); ++k) {
            const bool reached = caps[g] >= group[k]->Value.Value();
            const bool last = k + 1 == group.size();
            if (reached && (last || caps[g] < group[k + 1]->Value.Value()))
                entries.push_back(Tr(group[k]->EntryName));
        }
    }
    return entries;
}

MyTool::Color32 MyTool::GetLevelColor(int level) {
    switch (level) {
        case 2:
            return {152, 255, 125, 255};
        case 3:
            return {0, 255, 253, 255};
        case 4:
            return {255, 96, 213, 255};
        case 5:
            return {255, 133, 0, 255};
        case 6:
            return {255, 72, 67, 255};
        default:
            return {204, 204, 204, 255};
    }
}
