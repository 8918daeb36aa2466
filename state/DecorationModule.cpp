#include "state/DecorationModule.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "state/MyTool.h"

namespace KoroGame {

void DecorationModule::LoadMessage() {
    LoadStructValue(save, dic);
}

void DecorationModule::SaveMessage() {
    SaveStructValue(save, dic);
}

void DecorationModule::AddDecoration(int id, int count) {
    if (count < 0) {
        engine::Log::Error("DecorationModule.AddDecoration: refused a negative amount " +
                           std::to_string(count) + " of " + std::to_string(id));
        return;
    }
    if (!DecorationData::GetData(id)) {
        engine::Log::Error("DecorationModule.AddDecoration: refused " + std::to_string(id) +
                           ", which is no decoration");
        return;
    }
    if (const std::int32_t* held = dic.Find(id)) {
        dic.Set(id, CappedSum(*held, count, "DecorationModule.AddDecoration: " + std::to_string(id)));
    } else {
        dic.Add(id, count);
    }
    SaveMessage();
}

void DecorationModule::ReduceDecoration(int key, int count) {
    if (count < 0) {
        engine::Log::Error("DecorationModule.ReduceDecoration: refused a negative amount " +
                           std::to_string(count) + " of " + std::to_string(key));
        return;
    }
    const std::int32_t* held = dic.Find(key);
    if (!held || *held < count) return;
    const std::int32_t left = *held - count;
    dic.Set(key, left);
    if (left <= 0) dic.Remove(key);
    SaveMessage();
}

int DecorationModule::GetDecorationCount(int key) const {
    const std::int32_t* held = dic.Find(key);
    return held ? *held : 0;
}

std::vector<int> DecorationModule::FindAllDecoration(DecorationData::DecorationEnum decorationEnum) {
    std::vector<int> listed;
    // Walk a copy of the keys, so that dropping entries leaves every entry looked at once.
    for (int id : dic.Keys()) {
        auto row = DecorationData::GetData(id);
        if (!row) {
            dic.Remove(id);
        } else if (row->DecorationType != decorationEnum) {
            continue;
        } else if (dic.At(id) > 0) {
            listed.push_back(id);
        } else {
            dic.Remove(id);
        }
    }
    SaveMessage();
    return MyTool::SortItems(std::move(listed));
}

std::vector<int> DecorationModule::FindAllDecoration() {
    std::vector<int> listed;
    for (int id : dic.Keys()) {
        if (dic.At(id) > 0) {
            listed.push_back(id);
        } else {
            dic.Remove(id);
        }
    }
    SaveMessage();
    return MyTool::SortItems(std::move(listed));
}

std::vector<int> DecorationModule::FindAllDecorationDataUnderLevel(int level) const {
    std::vector<int> ids;
    for (int key : DecorationData::GetKeys()) {
        auto row = DecorationData::GetData(key);
        if (row && row->Level.Value() <= level) ids.push_back(key);
    }
    return ids;
}

}  // namespace KoroGame
