/*
 * Counts the weapon drawings the player holds, by drawing id. Adding and reducing go through the
 * shared Stock helpers, which work directly on dic, and this code adds the table check, the log
 * lines and the save. The lists at the end differ in source: one reads the held drawings, the
 * other the table.
 */
#include "state/WeaponDrawingModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "state/MyTool.h"
#include "tables/WeapondrawingData.h"

namespace KoroGame {

namespace {

std::string Id(int n) {
    return std::to_string(n);
}

}  // namespace

void WeaponDrawingModule::AddWeaponDrawing(int weaponDrawingID, int count) {
    if (Stock::RefusedNegative(count, "AddWeaponDrawing", "drawing ", weaponDrawingID)) return;
    // The table is consulted only for a drawing not held yet, so a held one can grow even without
    // a row.
    if (!Stock::GrowHeld(dic, weaponDrawingID, count, "AddWeaponDrawing: drawing ")) {
        if (!WeapondrawingData::GetData(weaponDrawingID)) {
            engine::Log::Error("AddWeaponDrawing: drawing " + Id(weaponDrawingID) +
                               " has no WeapondrawingData row; nothing added");
            return;
        }
        dic.Add(weaponDrawingID, count);
    }
    SaveMessage();
}

void WeaponDrawingModule::ReduceItems(int weaponDrawingID, int count) {
    if (Stock::RefusedNegative(count, "ReduceItems", "drawing ", weaponDrawingID)) return;
    const Stock::Reduced reduced = Stock::Reduce(dic, weaponDrawingID, count, kReduceRule);
    if (reduced.outcome != Stock::Outcome::taken) {
        engine::Log::Info("物品" + Id(weaponDrawingID) + "数量不足");
    } else {
        engine::Log::Info("成功减少图纸" + Id(weaponDrawingID) + " " + Id(count) + "个");
        if (reduced.left == 0) engine::Log::Info("图纸" + Id(weaponDrawingID) + "数量已为0,删除物品");
    }
    // Stock::Reduce decides whether a save is due, separately from whether the drawings were
    // taken.
    if (reduced.save) SaveMessage();
}

int WeaponDrawingModule::GetWeaponDrawingCount(int weaponDrawingID) const {
    const std::int32_t* held = dic.Find(weaponDrawingID);
    if (!held) {
        engine::Log::Info("当前未拥有物品" + Id(weaponDrawingID));
        return 0;
    }
    engine::Log::Info("图纸" + Id(weaponDrawingID) + "数量为" + Id(*held));
    return *held;
}

std::vector<int> WeaponDrawingModule::FindAllWeaponDrawing() const {
    return MyTool::SortItems(dic.Keys());
}

// The limit is inclusive, and drawings the player does not hold are listed too.
std::vector<int> WeaponDrawingModule::FindAllWeaponDrawingDataUnderLevel(int level) const {
    return WeapondrawingData::Where(
        [=](const WeapondrawingData& r) { return r.WeaponLevel.Value() <= level; });
}

}  // namespace KoroGame
