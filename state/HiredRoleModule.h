#pragma once
#include <cstdint>
#include <string_view>

#include "state/StateModule.h"

namespace KoroGame {

// A saved set of role ids (role id to 1) under "HIREDROLEDIC", following the module pattern;
// nothing in the game calls it.
class HiredRoleModule : public DicModule<HiredRoleModule, int, std::int32_t> {
  public:
    static constexpr std::string_view save = "HIREDROLEDIC";

    // Adds the id; an id present already logs "已存在角色ID{0}". Saves in both cases.
    void AddHiredRole(int key);
    // Does nothing.
    void RemoveRole(int) {}
    // Empties the set in memory only, without saving.
    void ClearAll() { dic.Clear(); }
};

}  // namespace KoroGame
