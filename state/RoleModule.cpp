/*
 * Keeps the pigs the player owns, one shared record per pig id in `dic`, and carries out their
 * joining and leaving, attributes, equipment, stamina and work. The public attribute and equipment
 * methods pass an Attribute or a Slot to one common method each. The operations write into the
 * record in place and then call SaveMessage, while GetPP_Max may lower stamina without saving.
 * Equipping moves an item from WeaponModule's stock into a slot and its bonuses into the extra
 * attributes; unequipping reverses both. Departed pigs go to RoleRecycleModule, from which AddRole
 * brings them back.
 */
#include "state/RoleModule.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "engine/Box.h"
#include "engine/Log.h"
#include "framework/NoticeTool.h"
#include "framework/OpenWindow.h"
#include "state/AchievementDataModule.h"
#include "state/BaseBoxDecorationModule.h"
#include "state/BookModule.h"
#include "state/GameAnalyticsModule.h"
#include "state/HouseModule.h"
#include "state/LogicModule.h"
#include "state/MyTool.h"
#include "state/PlayTimeModule.h"
#include "state/RoleRecycleModule.h"
#include "state/TaskModule.h"
#include "state/WeaponModule.h"
#include "tables/BookData.h"
#include "tables/FrameData.h"
#include "tables/RoleData.h"
#include "tables/SlotData.h"
#include "tables/WeaponData.h"

namespace KoroGame {

namespace {

// The analytics event of a pig joining and its properties.
constexpr const char* kGetRoleEvent = "getrole";
constexpr const char* kGetRoleID = "getroleid";
constexpr const char* kRoleCountNow = "rolecountnow";
constexpr const char* kPlayTime = "playtime";

std::string Id(std::int64_t n) {
    return std::to_string(n);
}

// Sums are made in 64 bits and brought back through here, so a result beyond the int range stops
// at its end instead of wrapping round.
std::int32_t ClampToInt(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// The stamina a job of the kind takes; none for a kind without a PPData row (the table logs it).
std::optional<int> JobCost(PPData::PPEnum ppEnum) {
    auto row = PPData::GetData(ppEnum);
    if (!row) return std::nullopt;
    return row->value.Value();
}

// Whether the id is a slot of SlotData: every work place is one.
bool IsSlotID(int id) {
    for (int key : SlotData::GetKeys())
        if (key == id) return true;
    return false;
}

// Adds the four base attributes only; the extra values from equipment are left out, so changing
// equipment does not move a pig in the ability order.
std::int64_t Total(const RoleSeri& r) {
    return static_cast<std::int64_t>(r.power) + r.intelligence + r.diligent + r.luck;
}

// The order of states in which the pig list window shows the pigs.
constexpr RoleState kListOrder[] = {
    RoleState::idle,       RoleState::bookMaking,    RoleState::forging,    RoleState::cooking,
    RoleState::technology, RoleState::warTechnology, RoleState::planting,   RoleState::fishFarming,
    RoleState::fishing,    RoleState::fighting,      RoleState::trading,    RoleState::lumbering,
    RoleState::mining,     RoleState::feeding,       RoleState::giftGiving,
};

}  // namespace

void RoleModule::LoadMessage() {
    LoadStructValue(save, dic);
    for (int key : dic.Keys()) {
        // Records without content must go here, because the loops over `dic` further down use each
        // record without a null check. The removal is in memory until the next save.
        if (dic.At(key)) continue;
        engine::Log::Error("RoleModule: the saved pig " + Id(key) + " has no record; it is dropped");
        dic.Remove(key);
    }
}

// ---- membership and records -----------------------------------------------------------------

void RoleModule::AddRole(int key) {
    // For a pig already owned the whole joining part is skipped, but the achievement, the tasks
    // and the save after it still run. An id unknown to RoleData returns before any of them.
    if (!HaveKey(key)) {
        if (!MyTool::RoleDataHaveRole(key)) {
            engine::Log::Error("AddRole: " + Id(key) + " is not a RoleData id; no pig joins");
            return;
        }
        RoleRecycleModule& recycle = RoleRecycleModule::Instance();
        // A pig that left earlier comes back with the record it had then; otherwise, or when the
        // stored record is null, a new one is made from the id.
        std::shared_ptr<RoleSeri> role = recycle.HaveKey(key) ? recycle.GetRole(key) : nullptr;
        const bool restored = role != nullptr;
        if (!role) role = std::make_shared<RoleSeri>(key);
        dic.Add(key, role);
        // Saved before the store of departed pigs lets it go, so that the record is always in
        // one of the two entries.
        SaveMessage();
        if (restored) recycle.RemoveRole(key);
        HouseModule::Instance().AddHouseRole(key);

        GameAnalyticsModule::Properties properties;
        properties.Set(kGetRoleID, Id(key));
        // Counted after the pig was added, so the number includes it.
        properties.Set(kRoleCountNow, Id(GetRoleCount()));
        properties.Set(kPlayTime, Id(PlayTimeModule::Instance().GetTime()));
        GameAnalyticsModule::Instance().OnEvent(kGetRoleEvent, properties);
    }
    UpdatePigCountAchievement();
    TaskModule::Instance().CheckTask();
    SaveMessage();
}

void RoleModule::RemoveRole(int key) {
    // This shared pointer keeps the record alive through the steps below, past its removal from
    // `dic`.
    std::shared_ptr<RoleSeri> role = GetRole(key);
    if (!role) {
        engine::Log::Info("不存在角色" + Id(key));
        return;
    }
    // The slots are emptied while the pig is still in `dic`, because Unequip finds it by id and
    // would do nothing afterwards. The items return to stock, and the record is stored with empty
    // slots.
    FreeWeapon(key);
    FreeShild(key);
    FreeRing(key);
    HouseModule::Instance().RemoveRole(key);
    RoleRecycleModule::Instance().AddRole(key, role);
    dic.Remove(key);
    SaveMessage();
}

std::shared_ptr<RoleSeri> RoleModule::GetRole(int key) const {
    const std::shared_ptr<RoleSeri>* held = dic.Find(key);
    return held ? *held : nullptr;
}

// Silent lookup that gives a plain pointer, valid only as long as the record is held. The record
// can be changed through it even though the method is const. Code that must outlive a removal uses
// GetRole instead.
RoleSeri* RoleModule::Find(int roleID) const {
    const std::shared_ptr<RoleSeri>* held = dic.Find(roleID);
    return held ? held->get() : nullptr;
}

// Find with an error log, for operations where a pig that is not owned means a wrong call.
// `operation` begins the log line.
RoleSeri* RoleModule::Owned(int roleID, std::string_view operation) const {
    RoleSeri* role = Find(roleID);
    if (!role) engine::Log::Error(std::string(operation) + ": pig " + Id(roleID) + " is not owned");
    return role;
}

// ---- attributes ---------------------------------------------------------------------------

std::string_view RoleModule::AttributeName(Attribute a) {
    switch (a) {
        case Attribute::power:
            return "power";
        case Attribute::intelligence:
            return "intelligence";
        case Attribute::diligent:
            return "diligent";
        case Attribute::luck:
            return "luck";
    }
    return "";
}

// Gives a reference into the record, so that Upgrade can write through it. Luck leaves the switch
// and takes the final return, which gives every path a result.
std::int32_t& RoleModule::Value(RoleSeri& role, Attribute a) {
    switch (a) {
        case Attribute::power:
            return role.power;
        case Attribute::intelligence:
            return role.intelligence;
        case Attribute::diligent:
            return role.diligent;
        case Attribute::luck:
            break;
    }
    return role.luck;
}

std::int32_t& RoleModule::Extra(RoleSeri& role, Attribute a) {
    switch (a) {
        case Attribute::power:
            return role.power_Extra;
        case Attribute::intelligence:
            return role.intelligence_Extra;
        case Attribute::diligent:
            return role.diligent_Extra;
        case Attribute::luck:
            break;
    }
    return role.luck_Extra;
}

int RoleModule::RowCap(int roleID, Attribute a) {
    auto row = RoleData::GetData(roleID);
    // Without a row the cap is the lowest int, which would make any value look full. Upgrade and
    // IsMax therefore check for the row themselves before they ask for the cap.
    if (!row) return std::numeric_limits<int>::min();
    switch (a) {
        case Attribute::power:
            return row->Power_Max.Value();
        case Attribute::intelligence:
            return row->Intelligence_Max.Value();
        case Attribute::diligent:
            return row->Diligent_Max.Value();
        case Attribute::luck:
            break;
    }
    return row->Luck_Max.Value();
}

void RoleModule::Upgrade(int roleID, int num, Attribute a) {
    RoleSeri* role = Owned(roleID, "Upgrade " + std::string(AttributeName(a)));
    if (!role) return;
    if (!RoleData::GetData(roleID)) {
        engine::Log::Error("Upgrade " + std::string(AttributeName(a)) + ": pig " + Id(roleID) +
                           " has no RoleData row to cap it; nothing raised");
        return;
    }
    const int cap = RowCap(roleID, a);
    std::int32_t& value = Value(*role, a);
    // A value already above the cap, for instance after the table lowered it, is left as it is and
    // not cut down.
    if (value >= cap) {
        engine::Log::Info("角色" + Id(roleID) + "的属性" + std::string(AttributeName(a)) + "已到最大值");
        return;
    }
    // With a cap of 50, a value of 48 raised by 5 gives 53 and is stored as 50.
    value = static_cast<std::int32_t>(std::min<std::int64_t>(static_cast<std::int64_t>(value) + num, cap));
    SaveMessage();
    if (a != Attribute::luck)
        engine::Log::Info("角色" + Id(roleID) + "的属性" + std::string(AttributeName(a)) + "已提升到" +
                          Id(value));
}

void RoleModule::UpgradeExtra(int roleID, int num, Attribute a) {
    RoleSeri* role = Owned(roleID, "Upgrade " + std::string(AttributeName(a)) + " extra");
    if (!role) return;
    std::int32_t& extra = Extra(*role, a);
    // Extra values have no cap from RoleData, only the int range. `num` is negative when equipment
    // comes off, so this also lowers them.
    extra = ClampToInt(static_cast<std::int64_t>(extra) + num);
    SaveMessage();
    if (a == Attribute::luck)
        engine::Log::Info("角色" + Id(roleID) + "的属性" + std::string(AttributeName(a)) + "额外提升" +
                          Id(num));
}

bool RoleModule::IsMax(int roleID, Attribute a) const {
    RoleSeri* role = Find(roleID);
    // A pig that is not owned, or one without a cap to compare with, answers false and not an
    // error.
    if (!role || !RoleData::GetData(roleID)) return false;
    return Value(*role, a) >= RowCap(roleID, a);
}

void RoleModule::UpgradePower(int roleID, int num) {
    Upgrade(roleID, num, Attribute::power);
}
void RoleModule::UpgradeIntelligence(int roleID, int num) {
    Upgrade(roleID, num, Attribute::intelligence);
}
void RoleModule::UpgradeDiligent(int roleID, int num) {
    Upgrade(roleID, num, Attribute::diligent);
}
void RoleModule::UpgradeLuck(int roleID, int num) {
    Upgrade(roleID, num, Attribute::luck);
}
void RoleModule::UpgradePower_Extra(int roleID, int num) {
    UpgradeExtra(roleID, num, Attribute::power);
}
void RoleModule::UpgradeIntelligence_Extra(int roleID, int num) {
    UpgradeExtra(roleID, num, Attribute::intelligence);
}
void RoleModule::UpgradeDiligent_Extra(int roleID, int num) {
    UpgradeExtra(roleID, num, Attribute::diligent);
}
void RoleModule::UpgradeLuck_Extra(int roleID, int num) {
    UpgradeExtra(roleID, num, Attribute::luck);
}
bool RoleModule::PowerIsMax(int roleID) const {
    return IsMax(roleID, Attribute::power);
}
bool RoleModule::IntelligenceIsMax(int roleID) const {
    return IsMax(roleID, Attribute::intelligence);
}
bool RoleModule::DiligentIsMax(int roleID) const {
    return IsMax(roleID, Attribute::diligent);
}
bool RoleModule::LuckIsMax(int roleID) const {
    return IsMax(roleID, Attribute::luck);
}

int RoleModule::GetAllAbility(int id) const {
    RoleSeri* role = Find(id);
    return role ? ClampToInt(Total(*role)) : 0;
}

void RoleModule::GetBook(int roleID, int bookID) {
    RoleSeri* role = Owned(roleID, "GetBook");
    if (!role) return;
    auto book = BookData::GetData(bookID);
    if (!book) {
        engine::Log::Error("GetBook: book " + Id(bookID) + " has no BookData row; nothing taught");
        return;
    }
    // Checked before anything is raised, so a book that is not in stock teaches nothing and opens
    // no window.
    if (BookModule::Instance().GetBookCount(bookID) < 1) {
        engine::Log::Error("GetBook: book " + Id(bookID) + " is not held; nothing taught to pig " +
                           Id(roleID));
        return;
    }
    // The values are copied now, in the order power, intelligence, diligent, luck, because the
    // upgrade below writes into the same record and the window is given the state before it.
    const std::vector<int> before{role->power, role->intelligence, role->diligent, role->luck};
    if (book->Type.empty() || book->Value.empty()) {
        engine::Log::Error("GetBook: book " + Id(bookID) + " names no attribute and value; nothing raised");
    } else {
        // Only the first type and the first value of the row count. A type that is none of the
        // four names raises nothing.
        const std::string& type = book->Type[0];
        const int value = book->Value[0].Value();
        if (type == "power")
            UpgradePower(roleID, value);
        else if (type == "intelligence")
            UpgradeIntelligence(roleID, value);
        else if (type == "diligent")
            UpgradeDiligent(roleID, value);
        else if (type == "luck")
            UpgradeLuck(roleID, value);
    }
    // The book is spent on every path that gets this far, also when the attribute was already at
    // its cap and nothing rose.
    BookModule::Instance().ReduceBook(bookID, 1);
    KoroFramework::OpenWindow(FrameData::FrameEnum::UI_ClassPig, roleID, bookID, before);
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEROLEBOX);
}

// ---- equipment ------------------------------------------------------------------------------

namespace {

// The index is the Slot value as an int, so the words have to stand in the order of that enum and
// cover all its values.
const char* SlotWord(int slot) {
    static const char* const kWords[] = {"武器", "盾牌", "戒指"};
    return kWords[slot];
}

}  // namespace

std::int32_t& RoleModule::SlotOf(RoleSeri& role, Slot slot) {
    switch (slot) {
        case Slot::weapon:
            return role.weaponID;
        case Slot::shield:
            return role.shieldID;
        case Slot::ring:
            break;
    }
    return role.ringID;
}

// A `sign` of 1 puts the item's bonuses on and -1 takes them off. An item with Power 5 adds 5 to
// the extra power when equipped and takes the same 5 away when freed. Each of the four calls saves
// by itself.
void RoleModule::AddBonuses(int roleID, int itemID, int sign) {
    auto row = WeaponData::GetData(itemID);
    if (!row) return;
    UpgradePower_Extra(roleID, sign * row->Power.Value());
    UpgradeIntelligence_Extra(roleID, sign * row->Intelligence.Value());
    UpgradeDiligent_Extra(roleID, sign * row->Diligent.Value());
    UpgradeLuck_Extra(roleID, sign * row->Luck.Value());
}

void RoleModule::Equip(int roleID, int itemID, Slot slot) {
    const char* word = SlotWord(static_cast<int>(slot));
    std::shared_ptr<RoleSeri> role = GetRole(roleID);
    if (!role) {
        engine::Log::Error(std::string("Equip ") + word + ": pig " + Id(roleID) +
                           " is not owned; nothing equipped");
        return;
    }
    // All refusals come before the first change, so a failed call leaves the old item in its slot
    // with its bonuses.
    if (!WeaponData::GetData(itemID)) {
        engine::Log::Error(std::string("Equip ") + word + ": item " + Id(itemID) +
                           " has no WeaponData row; nothing equipped");
        return;
    }
    // The item the slot holds now goes back to stock first, so it counts as available.
    WeaponModule& stock = WeaponModule::Instance();
    // Equipping the item the slot already holds works with an empty stock: 0 in stock plus the 1
    // held makes 1. Unequip then brings the stock to 1 and ReduceWeapon takes it back to 0.
    const int available = stock.GetWeaponCount(itemID) + (SlotOf(*role, slot) == itemID ? 1 : 0);
    if (available < 1) {
        engine::Log::Error(std::string("Equip ") + word + ": item " + Id(itemID) + " is not in stock; pig " +
                           Id(roleID) + " keeps its equipment");
        return;
    }
    // Must run before the slot is written. Afterwards it would find the new item there, return
    // that one to stock and take off bonuses that were never added.
    Unequip(roleID, slot);
    SlotOf(*role, slot) = itemID;
    stock.ReduceWeapon(itemID, 1);
    AddBonuses(roleID, itemID, 1);
    engine::Log::Info("角色" + Id(roleID) + "装备" + word + Id(itemID));
    SaveMessage();
}

void RoleModule::Unequip(int roleID, Slot slot) {
    RoleSeri* role = Find(roleID);
    if (!role) return;
    std::int32_t& held = SlotOf(*role, slot);
    // An id of 0 marks an empty slot, so freeing it twice gives nothing back the second time.
    if (held == 0) return;
    // `held` refers to the slot itself, so the id is copied before the slot is cleared; the
    // bonuses and the stock still need it.
    const int itemID = held;
    held = 0;
    AddBonuses(roleID, itemID, -1);
    // Back to the stock, not a new piece: weapon tasks do not count it.
    WeaponModule::Instance().ReturnWeapon(itemID, 1);
    engine::Log::Info("角色" + Id(roleID) + "卸下" + SlotWord(static_cast<int>(slot)) + Id(itemID));
    SaveMessage();
}

void RoleModule::SetWeapon(int roleID, int weaponID) {
    Equip(roleID, weaponID, Slot::weapon);
}
void RoleModule::SetShild(int roleID, int shieldID) {
    Equip(roleID, shieldID, Slot::shield);
}
void RoleModule::SetRing(int roleID, int ringID) {
    Equip(roleID, ringID, Slot::ring);
}
void RoleModule::FreeWeapon(int roleID) {
    Unequip(roleID, Slot::weapon);
}
void RoleModule::FreeShild(int roleID) {
    Unequip(roleID, Slot::shield);
}
void RoleModule::FreeRing(int roleID) {
    Unequip(roleID, Slot::ring);
}

// ---- stamina --------------------------------------------------------------------------------

int RoleModule::GetPP(int roleID) const {
    RoleSeri* role = Find(roleID);
    return role ? role->pp : 0;
}

int RoleModule::GetPP_Max(int roleID) {
    RoleSeri* role = Find(roleID);
    if (!role) return 0;
    // The maximum is the pig's own value plus what the decorations add, worked out anew on each
    // call.
    const std::int32_t max = ClampToInt(static_cast<std::int64_t>(role->pp_Max) +
                                        BaseBoxDecorationModule::Instance().GetDecorationAddPP());
    // Asking for the maximum also cuts the current stamina when the maximum has fallen. With 30
    // left, an own maximum of 20 and 5 from decorations, the pig drops to 25. This is not saved
    // here.
    if (role->pp > max) role->pp = max;
    return max;
}

bool RoleModule::CanStartWork(int roleID, PPData::PPEnum ppEnum) const {
    const std::optional<int> cost = JobCost(ppEnum);
    // Stamina equal to the cost is enough. A job kind without a cost row can't be started.
    return cost && GetPP(roleID) >= *cost;
}

void RoleModule::UsePP(int roleID, PPData::PPEnum ppEnum) {
    RoleSeri* role = Find(roleID);
    if (!role) return;
    const std::optional<int> cost = JobCost(ppEnum);
    if (!cost) return;
    // Takes the cost without comparing it with what is left; that question belongs to
    // CanStartWork, to be asked beforehand.
    role->pp = ClampToInt(static_cast<std::int64_t>(role->pp) - *cost);
    SaveMessage();
}

void RoleModule::AddPP(int roleID, int pp) {
    RoleSeri* role = Find(roleID);
    if (!role) return;
    // Summed before GetPP_Max is called, because that call may lower the stamina. With 30 held, a
    // maximum of 25 and -10 to add, the result is 20; summed afterwards it would be 15.
    const std::int64_t total = static_cast<std::int64_t>(role->pp) + pp;
    const int max = GetPP_Max(roleID);
    role->pp = total > max ? max : ClampToInt(total);
    SaveMessage();
}

void RoleModule::AllPigAddPP(int pp) {
    // Every pig is held to its own maximum, and AddPP saves once per pig.
    for (int key : dic.Keys())
        AddPP(key, pp);
}

// ---- work and state -------------------------------------------------------------------------

void RoleModule::SetWorkingPlace(int roleID, int workingPlaceID, RoleState state) {
    // Work places are set as asked; an id without a SlotData row is only said (an old save's
    // places are moved here by the migration, which then drops their old entry).
    if (!IsSlotID(workingPlaceID))
        engine::Log::Warning("SetWorkingPlace: work place " + Id(workingPlaceID) +
                             " has no SlotData row; pig " + Id(roleID) + " is set to it all the same");
    // Place and state are set together. For a pig that is not owned only the log is written, and
    // the save still runs.
    if (RoleSeri* role = Find(roleID)) {
        role->woringPlaceID = workingPlaceID;
        role->state = state;
    } else {
        engine::Log::Error("存工作状态失败");
    }
    SaveMessage();
}

void RoleModule::FreeRole(int roleID) {
    if (RoleSeri* role = Find(roleID)) {
        // Place 0 means that the pig works nowhere.
        role->woringPlaceID = 0;
        role->state = RoleState::idle;
    } else {
        engine::Log::Error("释放猪猪失败");
    }
    SaveMessage();
}

void RoleModule::FreeWorkingPlace(int workingPlaceID) {
    // The ids are collected into a list first, so clearing the places inside the loop does not
    // affect which pigs are visited.
    for (int roleID : GetWokringRole(workingPlaceID))
        FreeRole(roleID);
    SaveMessage();
}

void RoleModule::ChangeRoleState(int roleID, RoleState state) {
    RoleSeri* role = Owned(roleID, "ChangeRoleState");
    if (!role) return;
    // Only the state changes; the work place stays as it was, unlike in SetWorkingPlace and
    // FreeRole.
    role->state = state;
    SaveMessage();
}

std::vector<int> RoleModule::GetWokringRole(int workingPlaceID) const {
    std::vector<int> ids;
    // Asking for place 0 lists the pigs without work, since FreeRole stores 0. The ids come from
    // the records, not from the dictionary keys.
    for (const auto& [id, role] : dic)
        if (role->woringPlaceID == workingPlaceID) ids.push_back(role->roleID);
    return ids;
}

bool RoleModule::RoleIsIdle(int roleID) const {
    RoleSeri* role = Find(roleID);
    return role && role->state == RoleState::idle;
}

// ---- lists ----------------------------------------------------------------------------------

std::vector<int> RoleModule::FindAllRole(RoleState state) const {
    std::vector<int> ids;
    for (const auto& [id, role] : dic)
        if (role->state == state) ids.push_back(id);
    // Idle pigs come strongest first, except during the tutorial, when they keep the dictionary's
    // order like the pigs of the other states. SortByAbility empties the list it gets, which is
    // harmless for this local one.
    if (state == RoleState::idle && !ids.empty() && !IsInTutorial()) return SortByAbility(ids);
    return ids;
}

std::vector<int> RoleModule::FindAllRoleByState() const {
    std::vector<int> all;
    // A pig has one state and each state stands once in the order, so no pig is listed twice. A
    // pig in a state missing from kListOrder is not listed at all.
    for (RoleState state : kListOrder) {
        std::vector<int> part = FindAllRole(state);
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Takes the strongest remaining pig out of `l` again and again until `l` is empty, so the caller's
// list is used up and only the returned one counts. An id that is not owned has a total of 0.
std::vector<int> RoleModule::SortByAbility(std::vector<int>& l) const {
    auto total = [this](int id) -> std::int64_t {
        RoleSeri* role = Find(id);
        return role ? Total(*role) : 0;
    };
    std::vector<int> sorted;
    sorted.reserve(l.size());
    while (!l.empty()) {
        std::size_t best = 0;
        std::int64_t bestTotal = total(l[0]);
        for (std::size_t i = 1; i < l.size(); ++i) {
            const std::int64_t t = total(l[i]);
            // Strictly greater, so pigs with equal totals keep their order. Totals of 10, 30 and
            // 30 come out as second, third, first.
            if (t > bestTotal) {
                best = i;
                bestTotal = t;
            }
        }
        sorted.push_back(l[best]);
        l.erase(l.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return sorted;
}

std::vector<int> RoleModule::GetFreeRoles(int level) const {
    std::vector<int> ids;
    for (int key : RoleData::GetKeys()) {
        auto row = RoleData::GetData(key);
        if (!row) continue;
        // Ends the search instead of skipping the row, which relies on RoleData listing its rows
        // by rising Potential. At level 2, Potentials of 1, 2, 3 and 1 stop at the third row and
        // the fourth is never looked at.
        if (row->Potential.Value() > level) break;
        if (!HaveKey(key)) ids.push_back(key);
    }
    return ids;
}

// ---- seams ----------------------------------------------------------------------------------

void RoleModule::UpdatePigCountAchievement() const {
    AchievementDataModule::Instance().UpdateData(AchievementType::pigCount, 1);
}

bool RoleModule::IsInTutorial() {
    return KoroFramework::LogicModule::Instance().IsInTU();
}

}  // namespace KoroGame
