#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "state/RoleSeri.h"
#include "state/StateModule.h"
#include "tables/PPData.h"

namespace KoroGame {

// The player's pigs. Every pig is one RoleData row, whose id is its identity, so a pig is owned
// at most once; its RoleSeri record holds what changes in play. Saved whole under "ROLEDIC"
// (Dictionary<int, KoroGame.RoleSeri>) after every change.
//
// The records are shared: `dic` holds std::shared_ptr<RoleSeri>, and a record handed to or from
// the store of departed pigs (RoleRecycleModule) or the pub is the same object, so a change made
// through one holder is seen by all. Other code reads records from `dic` or GetRole; every
// change goes through the operations here. Lists of pigs follow the dictionary's order unless a
// sort is named; every returned list is new and the caller's.
//
// Refusals log and change nothing: an id without a RoleData row does not join; operations on a
// pig that is not owned do nothing (those the pig-assignment boxes call also log an error and
// save, as they always did); an item is equipped only when one is in stock; a work place must
// be a SlotData id.
class RoleModule : public DicModule<RoleModule, int, std::shared_ptr<RoleSeri>> {
  public:
    static constexpr std::string_view save = "ROLEDIC";

    // Loads "ROLEDIC"; an entry without a record (null) is logged and dropped.
    void LoadMessage();

    // ---- membership and records ----

    // A pig joins. A pig not owned yet gets the record the store of departed pigs holds for it
    // (the same object, unchanged, taken out of that store), or else a new record; it moves into
    // the first house with room and "getrole" is reported. In every case, also for a pig already
    // owned, the pig-count counter is refreshed, the tasks are checked and the pigs are saved.
    void AddRole(int key);
    // A pig leaves: its three slots are freed (the items go back to stock), it moves out of its
    // house, its record goes to the store of departed pigs as it now stands, and it is removed.
    // A pig not owned logs "不存在角色{0}" and nothing is saved.
    void RemoveRole(int key);
    // The live record, or null when the pig is not owned.
    std::shared_ptr<RoleSeri> GetRole(int key) const;
    int GetRoleCount() const { return dic.Count(); }

    // ---- attributes ----

    // Raise the attribute by `num`, up to the cap of the pig's RoleData row. At or above the
    // cap already: "角色{0}的属性{1}已到最大值", nothing changes, nothing is saved. Power,
    // intelligence and diligence log "角色{0}的属性{1}已提升到{2}" on success.
    void UpgradePower(int roleID, int num);
    void UpgradeIntelligence(int roleID, int num);
    void UpgradeDiligent(int roleID, int num);
    void UpgradeLuck(int roleID, int num);
    // Add `num` (negative to take off) to the equipment extra, without cap or floor; saves.
    // The luck twin logs "角色{0}的属性{1}额外提升{2}".
    void UpgradePower_Extra(int roleID, int num);
    void UpgradeIntelligence_Extra(int roleID, int num);
    void UpgradeDiligent_Extra(int roleID, int num);
    void UpgradeLuck_Extra(int roleID, int num);
    // The attribute is at or above the cap of the pig's RoleData row (false for a pig not
    // owned or without a row).
    bool PowerIsMax(int roleID) const;
    bool IntelligenceIsMax(int roleID) const;
    bool DiligentIsMax(int roleID) const;
    bool LuckIsMax(int roleID) const;
    // power + intelligence + diligent + luck, extras not counted; 0 for a pig not owned.
    int GetAllAbility(int id) const;
    // Teaches the book: the first Type and Value of its BookData row raise that attribute
    // (capped), one book is used up (also when the raise was refused at the cap), then
    // FRAME_ADD [UI_ClassPig, role id, book id, the four attributes before] and UPDATEROLEBOX.
    // Refused with a log, nothing changed: a pig not owned, a book without a row, a book not
    // held.
    void GetBook(int roleID, int bookID);

    // ---- equipment ----

    // Equip: the slot is freed first (its item back to stock), then the item is taken from
    // stock and its WeaponData bonuses are added to the extras. Refused with a log, nothing
    // changed: a pig not owned, an item without a WeaponData row, an item not in stock.
    void SetWeapon(int roleID, int weaponID);
    void SetShild(int roleID, int shieldID);
    void SetRing(int roleID, int ringID);
    // Unequip: the slot is emptied, the item's bonuses leave the extras and the item goes back
    // to stock. An empty slot or a pig not owned: nothing happens.
    void FreeWeapon(int roleID);
    void FreeShild(int roleID);
    void FreeRing(int roleID);

    // ---- stamina ----

    // The stamina; 0 for a pig not owned.
    int GetPP(int roleID) const;
    // pp_Max plus the decorations' bonus; a stamina above it is lowered to it here (in memory,
    // saved with the next save). 0 for a pig not owned.
    int GetPP_Max(int roleID);
    // The stamina is at least the PPData cost of the job (false for a kind without a row).
    bool CanStartWork(int roleID, PPData::PPEnum ppEnum) const;
    // Takes the job's cost, without floor (callers test CanStartWork first), and saves.
    void UsePP(int roleID, PPData::PPEnum ppEnum);
    // Adds stamina up to GetPP_Max and saves.
    void AddPP(int roleID, int pp);
    // AddPP for every pig in dictionary order (a save each).
    void AllPigAddPP(int pp);

    // ---- work and state ----

    // Puts the pig to work at the place, in the state of the work there, and saves. A pig not
    // owned logs the error "存工作状态失败" (and saves). A place that is not a SlotData id is
    // set all the same, with a warning naming it.
    void SetWorkingPlace(int roleID, int workingPlaceID, RoleState state);
    // No work place and idle; saves. A pig not owned logs the error "释放猪猪失败" (and saves).
    void FreeRole(int roleID);
    // FreeRole for every pig of the place, then saves.
    void FreeWorkingPlace(int workingPlaceID);
    // Sets the state and saves; a pig not owned is logged and nothing changes.
    void ChangeRoleState(int roleID, RoleState state);
    // The pigs whose work place is the id; 0 gives every pig without a work place.
    std::vector<int> GetWokringRole(int workingPlaceID) const;
    bool HaveWorkingRole(int workingPlaceID) const { return !GetWokringRole(workingPlaceID).empty(); }
    // The pig is idle (false for a pig not owned).
    bool RoleIsIdle(int roleID) const;
    // Does nothing.
    void FixRoleState() {}

    // ---- lists ----

    // The pigs in the state. Idle pigs come sorted by SortByAbility, except while the tutorial
    // guide runs.
    std::vector<int> FindAllRole(RoleState state) const;
    // FindAllRole of every state joined in the order the pig list window shows them: idle,
    // bookMaking, forging, cooking, technology, warTechnology, planting, fishFarming, fishing,
    // fighting, trading, lumbering, mining, feeding, giftGiving.
    std::vector<int> FindAllRoleByState() const;
    // Moves the pigs of `l` into the result by falling GetAllAbility, the earlier one first on
    // equal totals; `l` is left empty.
    std::vector<int> SortByAbility(std::vector<int>& l) const;
    // The RoleData ids in table order whose Potential is at most `level` and that are not
    // owned; the walk stops at the first id whose Potential is above `level` (the table rises
    // by Potential).
    std::vector<int> GetFreeRoles(int level) const;

  private:
    enum class Attribute { power, intelligence, diligent, luck };
    static std::string_view AttributeName(Attribute a);
    static int RowCap(int roleID, Attribute a);
    static std::int32_t& Value(RoleSeri& role, Attribute a);
    static std::int32_t& Extra(RoleSeri& role, Attribute a);
    void Upgrade(int roleID, int num, Attribute a);
    void UpgradeExtra(int roleID, int num, Attribute a);
    bool IsMax(int roleID, Attribute a) const;

    enum class Slot { weapon, shield, ring };
    static std::int32_t& SlotOf(RoleSeri& role, Slot slot);
    void Equip(int roleID, int itemID, Slot slot);
    void Unequip(int roleID, Slot slot);
    // Adds the item's four WeaponData bonuses, times `sign`, to the pig's extras.
    void AddBonuses(int roleID, int itemID, int sign);

    // The pig's record, or null with nothing logged.
    RoleSeri* Find(int roleID) const;
    // The pig's record, or null after logging that `operation` was given a pig not owned.
    RoleSeri* Owned(int roleID, std::string_view operation) const;

    // Refreshes the pig-count achievement counter on every join.
    void UpdatePigCountAchievement() const;
    // Whether the tutorial guide is still running (LogicModule).
    static bool IsInTutorial();
};

}  // namespace KoroGame
