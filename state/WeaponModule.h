#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "state/BagType.h"
#include "state/StateModule.h"
#include "state/WeaponSeri.h"

namespace KoroGame {

// The player's stock of equipment, counted per WeaponData id: weapons (ids up to 1099),
// shields (1100 to 1199) and tools (from 1201; a tool goes into a pig's ring slot). Saved whole
// under "WEAPONDIC" (Dictionary<int, WeaponSeri>) after every change, also after a refused
// removal. An entry leaves the dictionary as soon as its count reaches 0.
//
// Besides the stock it answers the table queries of the bag, the handbook, the market and the
// fight rewards, and draws the item a forged drawing yields.
class WeaponModule : public DicModule<WeaponModule, int, WeaponSeri> {
  public:
    static constexpr std::string_view save = "WEAPONDIC";

    // Adds `count` to the id's entry, or makes a new entry (copied from the table) when the id
    // is not held; marks the id in the handbook either way; saves. Refused with a log, nothing
    // changed: a negative count, and a new id without a WeaponData row. A count that would pass
    // the int range stops at its top. The pieces are new to the player (forged, rewarded,
    // bought): weapon-collecting tasks count them.
    void AddWeapon(int key, int count);
    // Puts back a piece a pig took off: the same stock change as AddWeapon, but collect tasks
    // do not count it, since the player owned it already.
    void ReturnWeapon(int key, int count);
    // Takes `count` when at least that many are held ("武器{0}成功移除{1}个,当前数量{2}", and
    // "已移除武器{0}" when the entry goes). Otherwise logs "未拥有武器{0}" and changes nothing.
    // Saves in every case; a negative count is refused with a log and saves nothing.
    void ReduceWeapon(int key, int count);
    // The count held; 0 when none.
    int GetWeaponCount(int weaponID) const;

  private:
    // The stock change of AddWeapon and ReturnWeapon; false when refused.
    bool AddToStock(const char* caller, int key, int count);

  public:
    // Every held id, by MyTool::SortItems.
    std::vector<int> FindAllWeapon() const;
    // The held ids of the bag page's kind (weapon_Weapon: up to 1099; weapon_Shield: 1100 to
    // 1199; weapon_Tool: from 1201), by MyTool::SortItems; any other page gives an empty list.
    std::vector<int> FindAllWeaponByType(BagType type) const;
    // WeaponData ids (held or not), by MyTool::SortItems: of a level up to `level`; of exactly
    // the level and the WeaponType `type`.
    std::vector<int> FindAllWeaponDataUnderLevel(int level) const;
    std::vector<int> FindAllWeaponByLevelFromData(int level, int type) const;
    // WeaponData ids of WeaponType 1 or 2 (weapons and shields), or of type 3 (tools): those in
    // the handbook first, then the others, each part by MyTool::SortItems.
    std::vector<int> FindAllWeaponAndShieldFromData() const;
    std::vector<int> FindAllToolFromData() const;

    // The item a forged drawing yields: one of the WeaponData ids of the drawing's DrawingType
    // and WeaponLevel, drawn uniformly. The second form leaves `removeID` (what the first draw
    // gave) out of the candidates, so a reroll gives another item. A drawing without a row or
    // without candidates is logged and yields 0; the caller adds the item to the stock.
    int GetRandomWeapon(int weapongDrawingID);
    int GetRandomWeapon(int weapongDrawingID, int removeID);
    // How many WeaponData ids match the drawing's type and level; 0 for a drawing without a row.
    int GetLevelWeaponCount(int weapongDrawingID) const;

    // Empties the stock in memory only, without saving; nothing in the game calls it.
    void ClearAll() { dic.Clear(); }

  private:
    static constexpr Stock::ReduceRule kReduceRule = Stock::ReduceRules::kEnoughOrSave;

    int DrawWeapon(int drawingID, std::optional<int> removeID);
    // Refreshes the achievement counter of the forged kind (type 1 weapons, 2 shields, 3 tools)
    // with the drawing's level.
    static void UpdateForgeAchievement(int drawingType, int level);
};

}  // namespace KoroGame
