#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "state/FertilizerMonsterSeri.h"
#include "state/StateModule.h"

namespace KoroGame {

// The fertilizer monsters the player owns, one record each, free or kept in the farm's monster
// fence, in the public dictionary `dic` (read freely; change it only through the operations).
// Record keys are 20001, 20002, ...: a new record takes 20001 plus the number held before it;
// no operation removes a single record. Saved whole under "FERTILIZERMONSTERDIC"
// (Dictionary<int, KoroGame.FertilizerMonsterSeri>) after every change except ClearAll.
class FertilizerMonsterModule
    : public DicModule<FertilizerMonsterModule, std::int32_t, FertilizerMonsterSeri> {
  public:
    static constexpr std::string_view save = "FERTILIZERMONSTERDIC";
    static constexpr int kFirstKey = 20001;

    // Adds one free monster of the kind under the next key, whatever the count; saves, checks
    // the tasks and logs "添加肥料怪{0}" with the monster id. An id without a
    // FertilizerMonsterData row is refused with a log and changes nothing.
    void AddFertilizerMonster(int FertilizerMonsterID, int count);
    // The monster id of every record, in dictionary order (kinds repeat).
    std::vector<int> FindAllFertilizerMonster() const;
    // The record keys of the free monsters whose kind has a level of 1 to 5, level 5 first down
    // to 1, dictionary order within a level.
    std::vector<int> FindAllFreeMonster() const;
    // The record keys of the monsters in the fence, in dictionary order.
    std::vector<int> FindAllFenceMonster() const;
    // Puts the record's monster into the fence / frees it, when the key is held; saves in every
    // case.
    void SetMonsterToFarm(int monsterID);
    void FreeMonster(int monsterID);

    // How many monsters the farm's fence holds.
    static constexpr int kFenceCapacity = 4;
    // The fence window's way in: puts a free monster into the fence while the fence has room
    // (SetMonsterToFarm, which saves). A key not held, a monster already in the fence or a full
    // fence is refused with a warning and nothing is saved. Returns whether the monster moved.
    bool PutInFence(int key);

    // Empties the records in memory only, without saving.
    void ClearAll() { dic.Clear(); }

  private:
    void SetInFarm(int key, std::int32_t isInFarm);
};

}  // namespace KoroGame
