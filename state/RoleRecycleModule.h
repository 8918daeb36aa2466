#pragma once
#include <memory>
#include <string_view>

#include "state/RoleSeri.h"
#include "state/StateModule.h"

namespace KoroGame {

// The store of departed pigs: the record of every pig the player dismissed and of every pig the
// pub has drawn or shown, so that such a pig comes back with the same numbers. Role id to
// RoleSeri, saved whole under "ROLERECYCLEDIC" (Dictionary<int, KoroGame.RoleSeri>) after every
// change, also after a refused one.
//
// A record handed in or out is the same object (std::shared_ptr), not a copy: the pub can hold
// one record in its list and here at once. After a reload each module holds its own copy read
// from its entry.
class RoleRecycleModule : public DicModule<RoleRecycleModule, int, std::shared_ptr<RoleSeri>> {
  public:
    static constexpr std::string_view save = "ROLERECYCLEDIC";

    // Loads "ROLERECYCLEDIC"; an entry without a record (null) is logged and dropped.
    void LoadMessage();

    // Stores the record ("角色回收新增角色{0}"); a key stored already keeps its record
    // ("角色回收已存在角色ID{0}"). Saves in both cases. A null record is refused with a log and
    // nothing is saved.
    void AddRole(int key, std::shared_ptr<RoleSeri> role);
    // Removes the record; a key not stored logs "角色回收不存在角色{0}". Saves in both cases.
    void RemoveRole(int key);
    // The stored record; a key not stored logs "回收角色里无角色{0}" and answers null.
    std::shared_ptr<RoleSeri> GetRole(int key) const;

    // Empties the store in memory only, without saving.
    void ClearAll() { dic.Clear(); }
};

}  // namespace KoroGame
