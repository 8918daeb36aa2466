/*
 * Keeps the player's equipment stock, answers the weapon table's list queries and draws the item a
 * forged drawing yields. Adding and returning share one stock change that also marks the handbook
 * and saves; only adding then reports to the collect tasks. Removal leaves the decision to the
 * shared Stock rules and saves when they ask for it. Both draws go through one routine that
 * filters the table by the drawing's type and level, reports the forge achievement and returns an
 * id without touching the stock.
 */
#include "state/WeaponModule.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "state/AchievementDataModule.h"
#include "state/HandBookModule.h"
#include "state/MyTool.h"
#include "state/TaskModule.h"
#include "tables/WeaponData.h"
#include "tables/WeapondrawingData.h"

namespace KoroGame {

namespace {

std::string Id(int n) {
    return std::to_string(n);
}

// The ids of the table that pass the test, those in the handbook first.
template <typename Test>
std::vector<int> KnownFirst(const Test& test) {
    std::vector<int> known;
    std::vector<int> unknown;
    // The handbook decides the group, not the stock, so an item once owned and since used up still
    // counts as known.
    HandBookModule& handBook = HandBookModule::Instance();
    for (int id : WeaponData::Where(test))
        (handBook.HaveKey(id) ? known : unknown).push_back(id);
    // Each group is sorted on its own, because sorting the joined list would mix them again. If
    // only 1003 of 1001, 1002 and 1003 is known, 1003 leads, whatever order the other two get.
    std::vector<int> out = MyTool::SortItems(std::move(known));
    std::vector<int> rest = MyTool::SortItems(std::move(unknown));
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

}  // namespace

// Both refusals return before the handbook, the save and the caller's task report, so a refused
// call leaves no trace but its log. `caller` only labels the log lines.
bool WeaponModule::AddToStock(const char* caller, int key, int count) {
    if (count < 0) {
        engine::Log::Error(std::string(caller) + ": refused a negative amount " + Id(count) + " of item " +
                           Id(key));
        return false;
    }
    if (WeaponSeri* held = dic.Find(key)) {
        // Only the count changes here; the level, name and bonuses copied when the entry was made
        // stay. Holding 2147483640 and adding 10 gives 2147483647 instead of wrapping to a
        // negative count.
        held->count = CappedSum(held->count, count, std::string(caller) + ": item " + Id(key));
    } else {
        // Checked before the entry is built, since the WeaponSeri constructor accepts an id
        // without a row and would leave its level, name and bonuses empty. An id already held
        // skips this check.
        if (!WeaponData::GetData(key)) {
            engine::Log::Error(std::string(caller) + ": item " + Id(key) +
                               " has no WeaponData row; nothing added");
            return false;
        }
        dic.Add(key, WeaponSeri(key, count));
    }
    HandBookModule::Instance().AddHandBook(key);
    SaveMessage();
    return true;
}

void WeaponModule::AddWeapon(int key, int count) {
    // Weapons are not announced by the collect notice; their collect tasks count here.
    if (AddToStock("AddWeapon", key, count))
        TaskModule::Instance().AddCollect(TaskType::collectWeapon, key, count);
}

void WeaponModule::ReturnWeapon(int key, int count) {
    AddToStock("ReturnWeapon", key, count);
}

void WeaponModule::ReduceWeapon(int key, int count) {
    if (Stock::RefusedNegative(count, "ReduceWeapon", "item ", key)) return;
    const Stock::Reduced reduced = Stock::Reduce(dic, key, count, kReduceRule);
    if (reduced.outcome != Stock::Outcome::taken) {
        // Also logged when some are held but too few: with 3 held, taking 5 ends here and the 3
        // stay.
        engine::Log::Info("未拥有武器" + Id(key));
    } else {
        engine::Log::Info("武器" + Id(key) + "成功移除" + Id(count) + "个,当前数量" + Id(reduced.left));
        if (reduced.left <= 0) engine::Log::Info("已移除武器" + Id(key));
    }
    if (reduced.save) SaveMessage();
}

int WeaponModule::GetWeaponCount(int weaponID) const {
    return Stock::Count(dic, weaponID);
}

std::vector<int> WeaponModule::FindAllWeapon() const {
    return MyTool::SortItems(dic.Keys());
}

std::vector<int> WeaponModule::FindAllWeaponByType(BagType type) const {
    // The lambdas capture nothing, so they convert to a plain function pointer. It is never called
    // while null, because the default case returns first.
    bool (*inKind)(int) = nullptr;
    switch (type) {
        case BagType::weapon_Weapon:
            inKind = [](int id) { return WeaponIds::SlotOf(id) == 1; };
            break;
        case BagType::weapon_Shield:
            inKind = [](int id) { return WeaponIds::SlotOf(id) == 2; };
            break;
        case BagType::weapon_Tool:
            inKind = [](int id) { return id >= WeaponIds::kFirstListedTool; };
            break;
        default:
            return {};
    }
    std::vector<int> ids;
    for (const auto& [id, entry] : dic)
        if (inKind(id)) ids.push_back(id);
    return MyTool::SortItems(std::move(ids));
}

std::vector<int> WeaponModule::FindAllWeaponDataUnderLevel(int level) const {
    return MyTool::SortItems(
        WeaponData::Where([level](const WeaponData& r) { return r.Level.Value() <= level; }));
}

std::vector<int> WeaponModule::FindAllWeaponByLevelFromData(int level, int type) const {
    return MyTool::SortItems(WeaponData::Where(
        [=](const WeaponData& r) { return r.WeaponType.Value() == type && r.Level.Value() == level; }));
}

std::vector<int> WeaponModule::FindAllWeaponAndShieldFromData() const {
    return KnownFirst([](const WeaponData& r) {
        const int type = r.WeaponType.Value();
        return type == 1 || type == 2;
    });
}

std::vector<int> WeaponModule::FindAllToolFromData() const {
    return KnownFirst([](const WeaponData& r) { return r.WeaponType.Value() == 3; });
}

int WeaponModule::GetRandomWeapon(int weapongDrawingID) {
    return DrawWeapon(weapongDrawingID, std::nullopt);
}

int WeaponModule::GetRandomWeapon(int weapongDrawingID, int removeID) {
    return DrawWeapon(weapongDrawingID, removeID);
}

// Counts what a first draw chooses from. A result of 1 means that a reroll leaving out that item
// finds no candidate and yields 0.
int WeaponModule::GetLevelWeaponCount(int weapongDrawingID) const {
    auto drawing = WeapondrawingData::GetData(weapongDrawingID);
    if (!drawing) return 0;
    return static_cast<int>(
        FindAllWeaponByLevelFromData(drawing->WeaponLevel.Value(), drawing->DrawingType.Value()).size());
}

int WeaponModule::DrawWeapon(int drawingID, std::optional<int> removeID) {
    auto drawing = WeapondrawingData::GetData(drawingID);
    if (!drawing) {
        engine::Log::Error("GetRandomWeapon: drawing " + Id(drawingID) + " has no WeapondrawingData row");
        return 0;
    }
    const int level = drawing->WeaponLevel.Value();
    const int type = drawing->DrawingType.Value();
    std::vector<int> candidates = FindAllWeaponByLevelFromData(level, type);
    // With candidates 1003 and 1004 and a removeID of 1003, the reroll can only give 1004. An id
    // that is not among the candidates removes nothing.
    if (removeID) std::erase(candidates, *removeID);
    if (candidates.empty()) {
        engine::Log::Error("GetRandomWeapon: drawing " + Id(drawingID) + " has no item of type " + Id(type) +
                           " and level " + Id(level) +
                           (removeID ? " other than " + Id(*removeID) : std::string()) + " to yield");
        return 0;
    }
    // The size is passed as the upper bound, so the lookup below relies on Range leaving it out:
    // three candidates give index 0, 1 or 2.
    const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
    // Reached only once a candidate exists, so a failed draw reports nothing, while a successful
    // reroll reports the same type and level again.
    UpdateForgeAchievement(type, level);
    return candidates[static_cast<std::size_t>(index)];
}

void WeaponModule::UpdateForgeAchievement(int drawingType, int level) {
    // The counter of the drawing's kind keeps the highest level forged; other kinds count nothing.
    switch (drawingType) {
        case 1:
            AchievementDataModule::Instance().UpdateData(AchievementType::levelWeapon, level);
            break;
        case 2:
            AchievementDataModule::Instance().UpdateData(AchievementType::levelShield, level);
            break;
        case 3:
            AchievementDataModule::Instance().UpdateData(AchievementType::levelTool, level);
            break;
        default:
            break;
    }
}

}  // namespace KoroGame
