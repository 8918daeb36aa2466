// A pig's fight numbers and work bonuses, its trait labels and the level colours, on small
// fixture tables with the pigs' records placed straight into the pig modules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/AccountModule.h"
#include "state/AllTechnologyModule.h"
#include "state/LanguageModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/RoleRecycleModule.h"
#include "tables/LanguageData.h"
#include "tables/RoleAdditionData.h"
#include "tables/RoleData.h"
#include "tables/RoleEntryData.h"
#include "tables/SkillData.h"
#include "tables/WeaponData.h"
#include "tests/tables/TableTestSupport.h"

namespace {

using KoroGame::AllTechnologyModule;
using KoroGame::RoleModule;
using KoroGame::RoleRecycleModule;
using KoroGame::RoleSeri;
using Floats = std::vector<float>;
using Texts = std::vector<std::string>;

constexpr int kPig = 4001;

// The tools of the fixture: one whose skill raises row 18 (cooking's second bonus), with skill
// levels 2, 4 (beyond the three values) and 0.
constexpr int kSpoon = 1210;
constexpr int kSpoonLevel4 = 1211;
constexpr int kSpoonLevel0 = 1212;

struct Attributes {
    int power = 0, intelligence = 0, diligent = 0, luck = 0;
};

RoleData Pig(int id, int powerMax, int intelligenceMax, int diligentMax, int luckMax) {
    RoleData row;
    row.RoleID = id;
    row.Name = "猪" + std::to_string(id);
    row.PP = 70;
    row.Power = 20;
    row.Intelligence = 30;
    row.Diligent = 40;
    row.Luck = 50;
    row.Power_Max = powerMax;
    row.Intelligence_Max = intelligenceMax;
    row.Diligent_Max = diligentMax;
    row.Luck_Max = luckMax;
    return row;
}

RoleEntryData Entry(int id, int type, int value, std::string name) {
    RoleEntryData row;
    row.EntryID = id;
    row.EntryType = type;
    row.Value = value;
    row.EntryName = std::move(name);
    return row;
}

WeaponData Tool(int id, int skillLevel) {
    WeaponData row;
    row.WeaponID = id;
    row.Level = 5;
    row.WeaponType = 3;
    row.SkillID = 11110;
    row.SkillLevel = skillLevel;
    return row;
}

LanguageData Lang(std::string key, std::string en) {
    LanguageData row;
    row.MessageID = key;
    row.zh = key;
    row.en = std::move(en);
    return row;
}

class PigNumbersTest : public snout::test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        WriteBlob<LanguageData>({Lang("结实", "Sturdy"), Lang("博学", "Learned"), Lang("懒散", "Lazy")});
        // Rows 1 and 2 give 40 and 30 per cent at full attributes; every other row r gives
        // r x 5, so that a bonus read from the wrong row shows.
        std::vector<RoleAdditionData> rows;
        for (int r = 1; r <= 20; ++r) {
            RoleAdditionData row;
            row.AdditionID = r;
            row.MaxAddition_Property = r == 1 ? 40 : r == 2 ? 30 : r * 5;
            row.MaxAddition_Weapon = 10;
            rows.push_back(row);
        }
        WriteBlob<RoleAdditionData>(rows);
        SkillData cook;
        cook.SkillID = 11110;
        cook.TargetAdditionID = 18;
        cook.value = XintArray{5, 8, 12};
        WriteBlob<SkillData>({cook});
        WriteBlob<WeaponData>({Tool(kSpoon, 2), Tool(kSpoonLevel4, 4), Tool(kSpoonLevel0, 0)});
        WriteBlob<RoleData>({Pig(kPig, 56, 120, 39, 30), Pig(4002, 80, 40, 0, 130)});
        WriteBlob<RoleEntryData>({Entry(1, 1, 0, "弱小"), Entry(2, 1, 40, "结实"), Entry(3, 1, 80, "强壮"),
                                  Entry(5, 2, 0, "懵懂"), Entry(6, 2, 40, "机灵"), Entry(8, 2, 120, "博学"),
                                  Entry(9, 3, 0, "懒散"), Entry(10, 3, 40, "勤快"), Entry(14, 4, 40, "走运"),
                                  Entry(15, 4, 80, "福星"), Entry(99, 7, 0, "不用")});
        Login();
        KoroGame::LanguageModule::Instance().SetLanguageState(1);
    }

    // Places a pig of the player with the attributes, extras and work.
    static RoleSeri& Own(int id, Attributes a, RoleState state = RoleState::idle, Attributes extra = {},
                         int ring = 0) {
        auto role = std::make_shared<RoleSeri>();
        role->roleID = id;
        role->power = a.power;
        role->intelligence = a.intelligence;
        role->diligent = a.diligent;
        role->luck = a.luck;
        role->power_Extra = extra.power;
        role->intelligence_Extra = extra.intelligence;
        role->diligent_Extra = extra.diligent;
        role->luck_Extra = extra.luck;
        role->ringID = ring;
        role->state = state;
        RoleModule::Instance().dic.Set(id, role);
        return *role;
    }

    int LogCount(const std::string& text) {
        int n = 0;
        for (const auto& e : Logs().Entries())
            if (e.text == text) ++n;
        return n;
    }
};

void ExpectFloats(const Floats& got, const Floats& want, const std::string& context) {
    ASSERT_EQ(got.size(), want.size()) << context;
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_FLOAT_EQ(got[i], want[i]) << context << ", entry " << i;
}

TEST_F(PigNumbersTest, APlantingPigsBonusesFromItsAttributes) {
    Own(kPig, {.power = 60, .intelligence = 30, .diligent = 80, .luck = 50}, RoleState::planting);
    // (140 x 0.5 / 100) x 0.4 and (80 x 0.5 / 100) x 0.3.
    ExpectFloats(MyTool::GetRolePropertyAddition(kPig), {0.28f, 0.12f}, "planting");
    ExpectFloats(MyTool::GetRoleAllAddition(kPig), {0.28f, 0.12f}, "planting without a tool");

    // A pair summing to 200 or more gives the row's full value; nothing more above it.
    Own(kPig, {.power = 60, .intelligence = 30, .diligent = 150, .luck = 50}, RoleState::planting);
    ExpectFloats(MyTool::GetRolePropertyAddition(kPig), {0.4f, 0.12f}, "diligence 150");
    // A lone attribute of 100 or more likewise (fishing's first bonus is power alone, row 5).
    Own(kPig, {.power = 120, .intelligence = 30, .diligent = 80, .luck = 50}, RoleState::fishing);
    EXPECT_FLOAT_EQ(MyTool::GetRolePropertyAddition(kPig)[0], 0.25f);
    EXPECT_EQ(LogCount("不该出现的情况"), 0);
}

struct WorkCase {
    RoleState state;
    float first;
    float second;
};

TEST_F(PigNumbersTest, EachWorkReadsItsRowsAndAttributes) {
    // power 10, intelligence 20, diligence 30, luck 40; a pair gives (a + b) / 200 of its row's
    // maximum, a lone attribute a / 100. The extras of 50 each are not counted.
    const WorkCase cases[] = {
        {RoleState::planting, 0.2f * 0.40f, 0.3f * 0.30f},     // 1: D+P, 2: I+L
        {RoleState::fishFarming, 0.2f * 0.15f, 0.3f * 0.20f},  // 3: D+P, 4: I+L
        {RoleState::fishing, 0.1f * 0.25f, 0.3f * 0.30f},      // 5: P, 6: I+L
        {RoleState::trading, 0.3f * 0.35f, 0.25f * 0.40f},     // 7: D, 8: P+L
        {RoleState::mining, 0.2f * 0.55f, 0.4f * 0.60f},       // 11: D+P, 12: L
        {RoleState::lumbering, 0.2f * 0.45f, 0.4f * 0.50f},    // 9: D+P, 10: L
        {RoleState::technology, 0.3f * 0.95f, 0},              // 19: I+L
        {RoleState::forging, 0.2f * 0.80f, 0},                 // 16: D+P
        {RoleState::feeding, 0.3f * 0.65f, 0.3f * 0.70f},      // 13: D, 14: I+L
        {RoleState::cooking, 0.2f * 0.85f, 0.2f * 0.90f},      // 17: D+P, 18: I
        {RoleState::warTechnology, 0.3f * 1.00f, 0},           // 20: I+L
        {RoleState::bookMaking, 0.25f * 0.75f, 0},             // 15: I+D
        {RoleState::idle, 0, 0},
        {RoleState::fighting, 0, 0},
        {RoleState::giftGiving, 0, 0},
    };
    for (const WorkCase& c : cases) {
        Own(kPig, {.power = 10, .intelligence = 20, .diligent = 30, .luck = 40}, c.state,
            {.power = 50, .intelligence = 50, .diligent = 50, .luck = 50});
        ExpectFloats(MyTool::GetRolePropertyAddition(kPig), {c.first, c.second},
                     "state " + std::to_string(static_cast<int>(c.state)));
    }
    EXPECT_EQ(LogCount("不该出现的情况"), 0) << "an idle pig of the player is no fault";
}

TEST_F(PigNumbersTest, AToolAddsItsSkillValueToTheBonusItsSkillTargets) {
    const Attributes a{.power = 10, .intelligence = 20, .diligent = 30, .luck = 40};
    Own(kPig, a, RoleState::cooking, {}, kSpoon);
    ExpectFloats(MyTool::GetRoleWeaponAddition(kPig), {0, 0.08f}, "level 2 of [5, 8, 12]");
    ExpectFloats(MyTool::GetRoleAllAddition(kPig), {0.2f * 0.85f, 0.2f * 0.90f + 0.08f}, "cooking in all");

    Own(kPig, a, RoleState::planting, {}, kSpoon);
    ExpectFloats(MyTool::GetRoleWeaponAddition(kPig), {0, 0}, "a cooking tool on a planting pig");
    Own(kPig, a, RoleState::cooking);
    ExpectFloats(MyTool::GetRoleWeaponAddition(kPig), {0, 0}, "no tool");

    // A skill level outside the skill's values is clamped to them, with a log.
    Own(kPig, a, RoleState::cooking, {}, kSpoonLevel4);
    ExpectFloats(MyTool::GetRoleWeaponAddition(kPig), {0, 0.12f}, "level 4 of three values");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Warning, "tool 1211 has skill level 4"));
    Own(kPig, a, RoleState::cooking, {}, kSpoonLevel0);
    ExpectFloats(MyTool::GetRoleWeaponAddition(kPig), {0, 0.05f}, "level 0");
}

TEST_F(PigNumbersTest, APigNotOwnedHasNoBonusAndEachPartSaysSo) {
    ExpectFloats(MyTool::GetRoleAllAddition(4002), {0, 0}, "not owned");
    EXPECT_EQ(LogCount("不该出现的情况"), 4) << "each part asked once per entry";
}

TEST_F(PigNumbersTest, FightNumbersAndTheirTexts) {
    // The research-free example: intelligence 20 + 4, power 15, luck 10, diligence 25.
    Own(kPig, {.power = 15, .intelligence = 20, .diligent = 25, .luck = 10}, RoleState::idle,
        {.intelligence = 4});
    ExpectFloats(MyTool::GetFightProp(kPig), {120, 15, 6, 3.0f, 0.7f}, "no research");
    EXPECT_EQ(MyTool::GetFightPropString(kPig), (Texts{"120(+20)", "15", "6%", "3", "0.7"}));

    // With research and extras in every attribute.
    AllTechnologyModule& tech = AllTechnologyModule::Instance();
    tech.AddTechnology(101, 0.1f);
    tech.AddTechnology(102, 0.1f);
    tech.AddTechnology(103, 0.05f);
    tech.AddTechnology(104, 0.1f);
    Own(kPig, {.power = 10, .intelligence = 20, .diligent = 0, .luck = 7}, RoleState::idle,
        {.power = 5, .intelligence = 4, .diligent = 25, .luck = 3});
    ExpectFloats(MyTool::GetFightProp(kPig), {1.1f * 120, 1.1f * 15, 6.05f, 3.05f, 0.7f}, "with research");
    EXPECT_EQ(MyTool::GetFightPropString(kPig),
              (Texts{"132(+20)", "16(+5)", "6.05(+2)%", "3.05(-0.5)", "0.7"}));
}

TEST_F(PigNumbersTest, FightNumbersOfPigsTheyDoNotOwn) {
    // A pig the store of departed pigs keeps: its kept record.
    auto kept = std::make_shared<RoleSeri>();
    kept->roleID = 4002;
    kept->intelligence = 30;
    kept->power = 12;
    RoleRecycleModule::Instance().dic.Set(4002, kept);
    EXPECT_FLOAT_EQ(MyTool::GetFightProp(4002)[0], 150);
    EXPECT_FLOAT_EQ(MyTool::GetFightProp(4002)[1], 12);

    // A pig only in the table: a new record, intelligence 30 with a spread of at most 5.
    const float hp = MyTool::GetFightProp(kPig)[0];
    EXPECT_GE(hp, 125);
    EXPECT_LE(hp, 175);
    EXPECT_FALSE(RoleModule::Instance().HaveKey(kPig)) << "looking does not make it the player's";

    // An id that is none of these.
    ExpectFloats(MyTool::GetFightProp(4999), {0, 0, 0, 3.5f, 0.7f}, "unknown pig");
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "GetFightProp: pig 4999 is not owned"));
    EXPECT_EQ(MyTool::GetFightPropString(4999), (Texts{"0", "0", "0%", "3.5", "0.7"}));
}

TEST_F(PigNumbersTest, TraitLabelsFollowTheCapsOfTheKind) {
    // Caps 56, 120, 39, 30: power reaches 40, intelligence its last threshold 120, diligence
    // only 0, and luck is below its first threshold of 40.
    EXPECT_EQ(MyTool::GetRoleEntry(kPig), (Texts{"Sturdy", "Learned", "Lazy"}));
    // Caps 80, 40, 0, 130: untranslated labels come back as they are.
    EXPECT_EQ(MyTool::GetRoleEntry(4002), (Texts{"强壮", "机灵", "Lazy", "福星"}));
    EXPECT_TRUE(MyTool::GetRoleEntry(4999).empty());
}

TEST_F(PigNumbersTest, TheFormulasOnTheirOwn) {
    EXPECT_FLOAT_EQ(MyTool::GetRoleAddition2(120, 30), 0.3f);
    EXPECT_FLOAT_EQ(MyTool::GetRoleAddition2(50, 40), 0.2f);
    EXPECT_FLOAT_EQ(MyTool::GetRoleAddition2(60, 80, 40), 0.28f);
    EXPECT_FLOAT_EQ(MyTool::GetRoleAddition2(150, 60, 40), 0.4f);
}

TEST(LevelColorTest, EachLevelHasItsColour) {
    using C = MyTool::Color32;
    const std::pair<int, C> cases[] = {
        {0, {204, 204, 204, 255}}, {1, {204, 204, 204, 255}}, {2, {152, 255, 125, 255}},
        {3, {0, 255, 253, 255}},   {4, {255, 96, 213, 255}},  {5, {255, 133, 0, 255}},
        {6, {255, 72, 67, 255}},   {7, {204, 204, 204, 255}},
    };
    for (const auto& [level, colour] : cases)
        EXPECT_EQ(MyTool::GetLevelColor(level), colour) << "level " << level;
    EXPECT_FLOAT_EQ(MyTool::GetLevelColor(5).ToColor().g, 133.0f / 255.0f);
}

}  // namespace
