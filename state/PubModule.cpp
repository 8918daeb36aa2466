/*
 * Fills the pub by emptying dic, drawing kinds at random and stamping the time, and saves dic
 * after each change. AddRole exchanges records with RoleRecycleModule, so a kind found there
 * returns with its old record. GetNextTime reports the wait and starts no refresh itself.
 */
#include "state/PubModule.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/DataTools.h"
#include "framework/SaveStore.h"
#include "state/RoleModule.h"
#include "state/RoleRecycleModule.h"
#include "tables/NumValueData.h"

namespace KoroGame {

void PubModule::LoadMessage() {
    if (!Account().HasKey(save)) {
        UpdatePubRole(1);
        SaveMessage();
    }
    Account().TryLoadStruct(save, dic);
    for (int key : dic.Keys()) {
        // A null record would make GetRole answer null for a seated kind, the same as for one that
        // is absent. The removal reaches the save with the next SaveMessage.
        if (dic.At(key)) continue;
        engine::Log::Error("PubModule: the saved pig " + std::to_string(key) +
                           " has no record; it is dropped");
        dic.Remove(key);
    }
    date_ = LoadDateValue(dateSave);
}

void PubModule::SaveDate() {
    date_ = SaveDateValue(dateSave);
}

int PubModule::GetNextTime() const {
    // Without a known moment the refresh is due at once.
    if (!date_) return 0;
    auto row = NumValueData::GetData(NumValueData::NumValueEnum::PubUpdateTime);
    const std::int64_t wait = row ? row->Value.Value() : 0;
    const std::int64_t ticks = engine::Clock::Now().ticks - date_->ticks;
    const std::int64_t passed = (ticks < 0 ? -ticks : ticks) / engine::DateTime::kTicksPerSecond;
    // With a wait of 3600 seconds, 600 passed leave 3000, while 4000 passed give -400, which is
    // raised to 0.
    return static_cast<int>(std::max<std::int64_t>(0, wait - passed));
}

void PubModule::UpdatePubRole(int pubLevel) {
    // Comes first because SetPubRole only adds: the kinds of the last refresh would otherwise stay
    // seated beside the new ones.
    RemoveAllRoles();
    SetPubRole(pubLevel);
    SaveDate();
}

void PubModule::SetPubRole(int pubLevel) {
    const std::vector<int> candidates = RoleModule::Instance().GetFreeRoles(pubLevel);
    if (candidates.empty()) {
        engine::Log::Info("无可邀请至酒馆的角色");
        return;
    }
    // Every candidate can be drawn, the last one included.
    const int n = static_cast<int>(candidates.size());
    for (int draw = 0; draw < pubLevel; ++draw) {
        const int key = candidates[static_cast<std::size_t>(engine::Random::Range(0, n))];
        AddRole(key);
        engine::Log::Info("酒馆新增角色" + std::to_string(key));
    }
}

void PubModule::AddRole(int key) {
    if (dic.Contains(key)) {
        engine::Log::Info("已存在角色ID" + std::to_string(key));
        SaveMessage();
        return;
    }
    RoleRecycleModule& recycle = RoleRecycleModule::Instance();
    if (recycle.HaveKey(key)) {
        // The record is fetched before RemoveRole takes it out of the store; from then on dic
        // holds it.
        dic.Add(key, recycle.GetRole(key));
        recycle.RemoveRole(key);
    } else {
        // One record goes to both places, so a change made through the pub's pointer shows in the
        // store as well.
        auto record = std::make_shared<RoleSeri>(key);
        dic.Add(key, record);
        recycle.AddRole(key, record);
    }
    engine::Log::Info("酒馆新增角色" + std::to_string(key));
    SaveMessage();
}

void PubModule::RemoveRole(int key) {
    if (!dic.Remove(key)) engine::Log::Info("酒馆不存在角色" + std::to_string(key));
    SaveMessage();
}

void PubModule::RemoveAllRoles() {
    dic.Clear();
    SaveMessage();
}

std::vector<int> PubModule::FindAllPubRoles(int /*pubLevel*/) const {
    return dic.Keys();
}

std::shared_ptr<RoleSeri> PubModule::GetRole(int key) const {
    // Find gives a pointer into dic, so it is tested before use. The caller gets a shared_ptr of
    // its own, which keeps the record alive after RemoveRole.
    const std::shared_ptr<RoleSeri>* held = dic.Find(key);
    return held ? *held : nullptr;
}

}  // namespace KoroGame
