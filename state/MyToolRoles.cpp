/*
 * Turns a pig's record into the numbers and texts shown for it. Fight values start from the
 * attributes plus their extras and are scaled by the technology module; work bonuses start from
 * the base attributes, pick up to two table rows by the pig's current work and add what its tool's
 * skill gives. The fight path always finds some record to work with, while the work path answers
 * zeros for a pig the player doesn't own. Results come back as vectors whose positions carry the
 * meaning, so their order has to be kept in step with the readers.
 */
#include <string>
#include <vector>

#include "engine/Log.h"
#include "state/AllTechnologyModule.h"
#include "state/MyTool.h"
#include "state/MyToolRows.h"
#include "state/RoleModule.h"
#include "state/RoleRecycleModule.h"
#include "tables/RoleAdditionData.h"
#include "tables/RoleData.h"
#include "tables/RoleEntryData.h"
#include "tables/SkillData.h"
#include "tables/WeaponData.h"

using namespace KoroGame::mytool;

// ---------------------------------------------------------------------------------------------
// Pig numbers and work bonuses
// ---------------------------------------------------------------------------------------------

namespace {

using KoroGame::RoleSeri;

// The attributes as the work table names them.
enum class Attr { none, power, intelligence, diligent, luck };

// Reads the base attributes without their _Extra parts, so extras raise the fight values but not
// the work bonuses.
std::int32_t AttrOf(const RoleSeri& role, Attr a) {
    switch (a) {
        case Attr::power:
            return role.power;
        case Attr::intelligence:
            return role.intelligence;
        case Attr::diligent:
            return role.diligent;
        case Attr::luck:
            return role.luck;
        case Attr::none:
            break;
    }
    return 0;
}

// One work bonus: its RoleAdditionData row and the attributes that feed it (one alone, or a
// pair); row 0 is no bonus.
struct WorkBonus {
    // 0 by default, so an empty pair of braces in BonusesOf is a finished "no bonus" that
    // PropertyPart and ToolPart both recognise.
    int row = 0;
    Attr first = Attr::none;
    Attr second = Attr::none;
};

// The order carries through: first becomes element 0 and second element 1 of the vectors the
// addition methods return.
struct WorkBonuses {
    WorkBonus first;
    WorkBonus second;
};

// The bonuses of each work.
WorkBonuses BonusesOf(RoleState state) {
    using A = Attr;
    // A bonus written with one attribute leaves second at none, which later selects the lone
    // formula instead of the pair formula. Trading, for example, feeds row 7 from diligent alone
    // and row 8 from power and luck together.
    switch (state) {
        case RoleState::planting:
            return {{1, A::diligent, A::power}, {2, A::intelligence, A::luck}};
        case RoleState::fishFarming:
            return {{3, A::diligent, A::power}, {4, A::intelligence, A::luck}};
        case RoleState::fishing:
            return {{5, A::power}, {6, A::intelligence, A::luck}};
        case RoleState::trading:
            return {{7, A::diligent}, {8, A::power, A::luck}};
        case RoleState::mining:
            return {{11, A::diligent, A::power}, {12, A::luck}};
        case RoleState::lumbering:
            return {{9, A::diligent, A::power}, {10, A::luck}};
        case RoleState::technology:
            return {{19, A::intelligence, A::luck}, {}};
        case RoleState::forging:
            return {{16, A::diligent, A::power}, {}};
        case RoleState::feeding:
            return {{13, A::diligent}, {14, A::intelligence, A::luck}};
        case RoleState::cooking:
            return {{17, A::diligent, A::power}, {18, A::intelligence}};
        case RoleState::warTechnology:
            return {{20, A::intelligence, A::luck}, {}};
        case RoleState::bookMaking:
            return {{15, A::intelligence, A::diligent}, {}};
        case RoleState::idle:
        case RoleState::fighting:
        case RoleState::giftGiving:
            break;
    }
    return {};
}

// Sums and products of saved numbers wrap around as 32-bit integers do in the original
// arithmetic, instead of overflowing.
std::int32_t WrapAdd(std::int32_t a, std::int32_t b) {
    // Unsigned addition is defined to wrap, while signed overflow is undefined behaviour.
    // 2147483647 plus 1 gives -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
std::int32_t WrapMul(std::int32_t a, std::int32_t b) {
    // 1000000000 times 5 gives 705032704, the low 32 bits of the product.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

// A float truncated toward zero to an int; beyond the range it stops at the nearest end, NaN
// gives 0.
int Truncate(float v) {
    // The range is tested before the cast because casting NaN or an out-of-range float to int is
    // undefined. The upper test uses >= since 2147483648 is exact as a float while the largest int
    // is not.
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// The lone-attribute and the pair formulas with the maximum M as a fraction.
float LoneAddition(std::int64_t a, float m) {
    // Reaches the full maximum at 100 and stays there. An attribute of 50 with m = 0.4 gives 0.2.
    if (a >= 100) return m;
    return (static_cast<float>(a) / 100.0f) * m;
}
float PairAddition(std::int64_t a, std::int64_t b, float m) {
    // Works on the average of the two, so one can make up for the other: 80 and 60 give 0.7 of m,
    // and 200 with 0 gives all of it. The sum is 64-bit and can't overflow for two 32-bit
    // attributes.
    const std::int64_t sum = a + b;
    if (sum >= 200) return m;
    return (static_cast<float>(sum) * 0.5f / 100.0f) * m;
}

// The attribute part of one bonus of the pig; 0 for no bonus or a missing row (logged by the
// table).
float PropertyPart(const RoleSeri& role, const WorkBonus& bonus) {
    // Returns before the table is asked, so a work with only one bonus doesn't log a missing row
    // 0.
    if (bonus.row == 0) return 0;
    auto row = RoleAdditionData::GetData(bonus.row);
    if (!row) return 0;
    // The table holds whole percent: 30 becomes 0.3.
    const float m = static_cast<float>(row->MaxAddition_Property.Value()) / 100.0f;
    if (bonus.second == Attr::none) return LoneAddition(AttrOf(role, bonus.first), m);
    return PairAddition(AttrOf(role, bonus.first), AttrOf(role, bonus.second), m);
}

// The skill value of a tool at its level, for the bonus row; 0 when the skill targets another
// row.
float ToolPart(const SkillData& skill, int skillLevel, int weaponID, const WorkBonus& bonus) {
    // The row test must stay: without it a skill whose target is 0 would match an empty bonus. The
    // result is still in percent; GetRoleWeaponAddition divides it.
    if (bonus.row == 0 || skill.TargetAdditionID.Value() != bonus.row) return 0;
    return static_cast<float>(SkillValueAt(skill, skillLevel, "tool " + std::to_string(weaponID)));
}

// The record the fight numbers are made from (see GetFightProp).
std::shared_ptr<RoleSeri> FightRecord(int roleID) {
    // Tries the owned pig, then the recycled one, then a new record made from the table, and last
    // a zeroed one. It never returns null, so the fight methods use the result without a test.
    if (auto role = KoroGame::RoleModule::Instance().GetRole(roleID)) return role;
    KoroGame::RoleRecycleModule& recycle = KoroGame::RoleRecycleModule::Instance();
    if (recycle.HaveKey(roleID)) {
        if (auto role = recycle.GetRole(roleID)) return role;
    }
    if (!MyTool::RoleDataHaveRole(roleID)) {
        engine::Log::Error("MyTool.GetFightProp: pig " + std::to_string(roleID) +
                           " is not owned, not kept and has no RoleData row; its numbers are those of "
                           "a pig with all attributes 0");
        auto empty = std::make_shared<RoleSeri>();
        empty->roleID = roleID;
        return empty;
    }
    return std::make_shared<RoleSeri>(roleID);
}

// The player's pig, or null after the log the work bonuses give for any other id.
std::shared_ptr<RoleSeri> WorkingRecord(int roleID) {
    // Owned pigs only: unlike FightRecord, it doesn't turn to the recycled ones. Callers must test
    // for null.
    auto role = KoroGame::RoleModule::Instance().GetRole(roleID);
    if (!role) engine::Log::Info("不该出现的情况");
    return role;
}

}  // namespace

// Levels count from 1 and the list from 0. Level 5 of a skill with 3 values gives index 4, which
// is clamped to 2, so the value of level 3 is used and a warning written; level 0 uses level 1.
int KoroGame::mytool::SkillValueAt(const SkillData& skill, int skillLevel, const std::string& owner) {
    const auto& values = skill.value;
    // Handled on its own because the clamp below needs at least one value to land on.
    if (values.empty()) {
        engine::Log::Error("MyTool: skill " + std::to_string(skill.SkillID) + " of " + owner +
                           " has no values");
        return 0;
    }
    const int size = static_cast<int>(values.size());
    int index = skillLevel - 1;
    if (index < 0 || index >= size) {
        const int clamped = index < 0 ? 0 : size - 1;
        engine::Log::Warning("MyTool: " + owner + " has skill level " + std::to_string(skillLevel) +
                             ", outside the " + std::to_string(size) + " levels of skill " +
                             std::to_string(skill.SkillID) + "; level " + std::to_string(clamped + 1) +
                             " is used");
        index = clamped;
    }
    return values[static_cast<std::size_t>(index)].Value();
}

engine::Color MyTool::Color32::ToColor() const {
    // Maps 0..255 to 0..1. The float divisor matters: in integers, any channel below 255 would
    // become 0.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Returns hit points, attack, critical rate, interval and speed in that order; GetFightPropString
// reads them by index.
std::vector<float> MyTool::GetFightProp(int roleID) {
    const std::shared_ptr<RoleSeri> role = FightRecord(roleID);
    const std::int32_t p = WrapAdd(role->power, role->power_Extra);
    const std::int32_t i = WrapAdd(role->intelligence, role->intelligence_Extra);
    const std::int32_t d = WrapAdd(role->diligent, role->diligent_Extra);
    const std::int32_t l = WrapAdd(role->luck, role->luck_Extra);
    const KoroGame::AllTechnologyModule& tech = KoroGame::AllTechnologyModule::Instance();

    // Five hit points per point of intelligence: 20 gives 100 before the technology factor.
    const float hitPoints = tech.hp * static_cast<float>(WrapMul(i, 5));
    const float attack = tech.attack * static_cast<float>(p);
    // The attribute's share is cut to a whole number before the technology rate is added: a luck
    // of 10 gives 6, not 6.67.
    const float crit = static_cast<float>(static_cast<int>(l / 1.5)) + tech.critRate;
    // Starts at 3.5 and shrinks as diligent grows: 50 with a factor of 1 gives 2.5. The technology
    // factor scales only the reduction.
    const float interval = static_cast<float>(d) / -50.0f * tech.attackSpeed + 3.5f;
    const float speed = 0.7f;
    return {hitPoints, attack, crit, interval, speed};
}

// The number in front already includes the extras; the brackets show their share before any
// technology factor. The record is needed here for those extras only.
std::vector<std::string> MyTool::GetFightPropString(int roleID) {
    const std::shared_ptr<RoleSeri> role = FightRecord(roleID);
    const std::vector<float> n = GetFightProp(roleID);
    using engine::NumberText;

    // An extra of 4 prints "(+20)". Extras of 0 or below print no bracket.
    const std::string hpExtra =
        role->intelligence_Extra > 0 ? "(+" + std::to_string(WrapMul(role->intelligence_Extra, 5)) + ")" : "";
    const std::string attackExtra =
        role->power_Extra > 0 ? "(+" + std::to_string(role->power_Extra) + ")" : "";
    const std::string critExtra =
        role->luck_Extra > 0 ? "(+" + std::to_string(static_cast<int>(role->luck_Extra / 1.5)) + ")" : "";
    // Shown with a minus because diligent lowers the interval: an extra of 25 prints "(-0.5)".
    const std::string intervalExtra =
        role->diligent_Extra > 0
            ? "(-" + NumberText::ToString(static_cast<float>(role->diligent_Extra) / 50.0f) + ")"
            : "";
    return {
        std::to_string(Truncate(n[0])) + hpExtra,
        std::to_string(Truncate(n[1])) + attackExtra,
        NumberText::ToString(n[2]) + critExtra + "%",
        NumberText::ToString(n[3]) + intervalExtra,
        NumberText::ToString(n[4]),
    };
}

// Adds the attribute and tool parts position by position. Both are fractions, so they can be
// summed directly.
std::vector<float> MyTool::GetRoleAllAddition(int roleID) {
    std::vector<float> all(2);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = GetRolePropertyAddition(roleID)[i] + GetRoleWeaponAddition(roleID)[i];
    return all;
}

// The pig's state picks the bonuses, so the same pig gives other numbers once its work changes;
// idle, fighting and gift giving give zeros.
std::vector<float> MyTool::GetRolePropertyAddition(int roleID) {
    const std::shared_ptr<RoleSeri> role = WorkingRecord(roleID);
    if (!role) return {0, 0};
    const WorkBonuses bonuses = BonusesOf(role->state);
    const float first = PropertyPart(*role, bonuses.first);
    const float second = PropertyPart(*role, bonuses.second);
    return {first, second};
}

std::vector<float> MyTool::GetRoleWeaponAddition(int roleID) {
    const std::shared_ptr<RoleSeri> role = WorkingRecord(roleID);
    if (!role) return {0, 0};
    // A ringID of 0 means no tool is worn, so the weapon table isn't asked for it.
    if (role->ringID == 0) return {0, 0};
    const WorkBonuses bonuses = BonusesOf(role->state);
    // Testing the first is enough: no work in BonusesOf has a second bonus without a first.
    if (bonuses.first.row == 0) return {0, 0};
    auto weapon = WeaponData::GetData(role->ringID);
    if (!weapon) return {0, 0};
    auto skill = SkillData::GetData(weapon->SkillID.Value());
    if (!skill) return {0, 0};
    const int level = weapon->SkillLevel.Value();
    const float first = ToolPart(*skill, level, role->ringID, bonuses.first);
    const float second = ToolPart(*skill, level, role->ringID, bonuses.second);
    // Turns percent into the fractions GetRolePropertyAddition uses: 15 becomes 0.15.
    return {first / 100.0f, second / 100.0f};
}

// The maximum is given in percent: a value of 50 with a maximum of 30 gives 0.15.
float MyTool::GetRoleAddition2(int value, int max_Addition) {
    return LoneAddition(value, static_cast<float>(max_Addition) / 100.0f);
}

float MyTool::GetRoleAddition2(int value, int value2, int max_Addition) {
    return PairAddition(value, value2, static_cast<float>(max_Addition) / 100.0f);
}

// Picks, for each attribute, the entry that the pig's cap reaches. The caps come from RoleData, so
// the result doesn't depend on the pig's current attributes or on owning it.
std::vector<std::string> MyTool::GetRoleEntry(int roleID) {
    std::vector<std::string> entries;
    auto role = RoleData::GetData(roleID);
    if (!role) return entries;

    // The entries of each attribute (EntryType 1 to 4) in table key order.
    std::vector<std::shared_ptr<const RoleEntryData>> groups[4];
    for (int key : RoleEntryData::GetKeys()) {
        auto entry = RoleEntryData::GetData(key);
        if (!entry) continue;
        const int type = entry->EntryType.Value();
        // Types outside 1 to 4 are passed over, which also keeps the index inside groups.
        if (type >= 1 && type <= 4) groups[type - 1].push_back(std::move(entry));
    }
    // Must stay in the order of EntryType 1 to 4, since the loop pairs caps[g] with groups[g].
    const int caps[4] = {role->Power_Max.Value(), role->Intelligence_Max.Value(), role->Diligent_Max.Value(),
                         role->Luck_Max.Value()};
    for (int g = 0; g < 4; ++g) {
        const auto& group = groups[g];
        for (std::size_t k = 0; k < group.size(); ++k) {
            const bool reached = caps[g] >= group[k]->Value.Value();
            const bool last = k + 1 == group.size();
            // An entry counts when its value is reached and the next one's isn't. With values 60,
            // 80 and 100, a cap of 85 gives the 80 entry, 120 gives the last and 50 gives none.
            // This needs the values of a group to rise in key order.
            if (reached && (last || caps[g] < group[k + 1]->Value.Value()))
                entries.push_back(Tr(group[k]->EntryName));
        }
    }
    return entries;
}

// Level 1 has no case of its own and shares the grey with any level outside 2 to 6.
MyTool::Color32 MyTool::GetLevelColor(int level) {
    switch (level) {
        case 2:
            return {152, 255, 125, 255};
        case 3:
            return {0, 255, 253, 255};
        case 4:
            return {255, 96, 213, 255};
        case 5:
            return {255, 133, 0, 255};
        case 6:
            return {255, 72, 67, 255};
        default:
            return {204, 204, 204, 255};
    }
}
