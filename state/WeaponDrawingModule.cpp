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
    if (count < 0) {
        engine::Log::Error("AddWeaponDrawing: refused a negative amount " + Id(count) + " of drawing " +
                           Id(weaponDrawingID));
        return;
    }
    if (std::int32_t* held = dic.Find(weaponDrawingID)) {
        constexpr std::int64_t kTop = std::numeric_limits<std::int32_t>::max();
        const std::int64_t total = static_cast<std::int64_t>(*held) + count;
        if (total > kTop)
            engine::Log::Warning("AddWeaponDrawing: drawing " + Id(weaponDrawingID) + " stops at " +
                                 std::to_string(kTop));
        dic.Set(weaponDrawingID, static_cast<std::int32_t>(std::min(total, kTop)));
    } else {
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
    if (count < 0) {
        engine::Log::Error("ReduceItems: refused a negative amount " + Id(count) + " of drawing " +
                           Id(weaponDrawingID));
        return;
    }
    const std::int32_t* held = dic.Find(weaponDrawingID);
    if (!held || *held < count) {
        engine::Log::Info("物品" + Id(weaponDrawingID) + "数量不足");
        SaveMessage();
        return;
    }
    const std::int32_t left = *held - count;
    dic.Set(weaponDrawingID, left);
    engine::Log::Info("成功减少图纸" + Id(weaponDrawingID) + " " + Id(count) + "个");
    if (left == 0) {
        dic.Remove(weaponDrawingID);
        engine::Log::Info("图纸" + Id(weaponDrawingID) + "数量已为0,删除物品");
    }
    SaveMessage();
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

std::vector<int> WeaponDrawingModule::FindAllWeaponDrawingDataUnderLevel(int level) const {
    std::vector<int> out;
    for (int key : WeapondrawingData::GetKeys()) {
        auto row = WeapondrawingData::GetData(key);
        if (row && row->WeaponLevel.Value() <= level) out.push_back(key);
    }
    return out;
}

}  // namespace KoroGame
