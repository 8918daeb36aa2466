/*
 * Keeps the owned monsters as records in `dic` and answers questions about them by walking it,
 * with no separate lists to keep in step. AddFertilizerMonster takes a kind id and files it under
 * a new record key; the free and fence lists return such keys, and PutInFence, SetMonsterToFarm
 * and FreeMonster take them. A change of the farm flag ends in SetInFarm, which writes it and
 * saves.
 */
#include "state/FertilizerMonsterModule.h"

#include <string>

#include "engine/Log.h"
#include "state/TaskModule.h"
#include "tables/FertilizerMonsterData.h"

namespace KoroGame {

namespace {

// Both the highest level listed and the size of the bucket array in FindAllFreeMonster, so the two
// change together.
constexpr int kTopLevel = 5;

}  // namespace

void FertilizerMonsterModule::AddFertilizerMonster(int FertilizerMonsterID, int /*count*/) {
    if (!FertilizerMonsterData::GetData(FertilizerMonsterID)) {
        engine::Log::Error("FertilizerMonsterModule.AddFertilizerMonster: refused " +
                           std::to_string(FertilizerMonsterID) + ", which is no fertilizer monster");
        return;
    }
    // With three records held, the first key tried is 20004.
    int key = kFirstKey + dic.Count();
    // Keys stay dense while no record is removed; a stored dictionary that is not dense must
    // not lose a monster to a taken key.
    while (dic.Contains(key)) {
        engine::Log::Warning("FertilizerMonsterModule: record key " + std::to_string(key) + " is taken");
        ++key;
    }
    dic.Add(key, FertilizerMonsterSeri(FertilizerMonsterID));
    SaveMessage();
    // Runs after the add, so a task that reads this module sees the new monster.
    TaskModule::Instance().CheckTask();
    engine::Log::Info("添加肥料怪" + std::to_string(FertilizerMonsterID));
}

std::vector<int> FertilizerMonsterModule::FindAllFertilizerMonster() const {
    std::vector<int> ids;
    ids.reserve(static_cast<std::size_t>(dic.Count()));
    for (const auto& [key, record] : dic)
        ids.push_back(record.monsterID);
    return ids;
}

std::vector<int> FertilizerMonsterModule::FindAllFreeMonster() const {
    std::vector<int> byLevel[kTopLevel];  // levels 5 down to 1
    for (const auto& [key, record] : dic) {
        if (record.isInFarm != 0) continue;
        auto row = FertilizerMonsterData::GetData(record.monsterID);
        if (!row) continue;
        const int level = row->Level.Value();
        // Level 5 goes to bucket 0 and level 1 to bucket 4, so joining the buckets gives
        // descending levels without a sort. The range test also guards the index: level 6 would
        // give -1.
        if (level >= 1 && level <= kTopLevel) byLevel[kTopLevel - level].push_back(key);
    }
    std::vector<int> out;
    for (const auto& group : byLevel)
        out.insert(out.end(), group.begin(), group.end());
    return out;
}

std::vector<int> FertilizerMonsterModule::FindAllFenceMonster() const {
    std::vector<int> keys;
    for (const auto& [key, record] : dic)
        if (record.isInFarm == 1) keys.push_back(key);
    return keys;
}

// Takes a record key such as 20001, not a kind id, whatever the parameter's name says.
void FertilizerMonsterModule::SetMonsterToFarm(int monsterID) {
    SetInFarm(monsterID, 1);
}

void FertilizerMonsterModule::FreeMonster(int monsterID) {
    SetInFarm(monsterID, 0);
}

bool FertilizerMonsterModule::PutInFence(int key) {
    const std::string refused = "FertilizerMonsterModule.PutInFence: " + std::to_string(key) + " refused: ";
    const FertilizerMonsterSeri* record = dic.Find(key);
    if (!record) {
        engine::Log::Warning(refused + "no monster under this record key");
        return false;
    }
    if (record->isInFarm != 0) {
        engine::Log::Warning(refused + "it is in the fence already");
        return false;
    }
    // Counted afresh from the records; a fifth monster meets 4 >= 4 and is refused.
    if (static_cast<int>(FindAllFenceMonster().size()) >= kFenceCapacity) {
        engine::Log::Warning(refused + "the fence is full");
        return false;
    }
    SetMonsterToFarm(key);
    return true;
}

void FertilizerMonsterModule::SetInFarm(int key, std::int32_t isInFarm) {
    if (FertilizerMonsterSeri* record = dic.Find(key)) {
        record->isInFarm = isInFarm;
    } else {
        engine::Log::Warning("FertilizerMonsterModule: no monster under record key " + std::to_string(key));
    }
    SaveMessage();
}

}  // namespace KoroGame
