// The 24 research effects and the multipliers they make, as a table: each case raises one
// effect and expects its field to move and every other field to stay neutral.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/AllTechnologyModule.h"
#include "tests/state/tech/TechTest.h"

namespace {

using KoroGame::AllTechnologyModule;

// How a field is made from the summed value v of its effect.
enum class Form { OnePlus, OneMinus, Plain };

// A pointer to member lets one loop read each float field of the module. The two int counts,
// raised by effects 105 and 106, do not fit this type, so ExpectFields checks them apart.
struct Field {
    const char* name;
    float AllTechnologyModule::*member;
    int effect;  // 0: no effect feeds it
    Form form;
};

const std::vector<Field>& Fields() {
    using M = AllTechnologyModule;
    // Built once, at the first call. A float field that has no row here is checked by no case. The
    // two Feeding rows carry effect 0, so they are expected at 1 whatever is raised.
    static const std::vector<Field> fields{
        {"count_Farm", &M::count_Farm, 1, Form::OnePlus},
        {"time_Farm", &M::time_Farm, 2, Form::OneMinus},
        {"time_Fish", &M::time_Fish, 3, Form::OneMinus},
        {"roeCount_Fish", &M::roeCount_Fish, 4, Form::OnePlus},
        {"time_Build", &M::time_Build, 5, Form::OneMinus},
        {"value_Visitor", &M::value_Visitor, 6, Form::OnePlus},
        {"value_Trade", &M::value_Trade, 7, Form::OnePlus},
        {"time_Trade", &M::time_Trade, 8, Form::OneMinus},
        {"count_Mining", &M::count_Mining, 9, Form::OnePlus},
        {"oreRate_Mining", &M::oreRate_Mining, 10, Form::Plain},
        {"count_Lumbering", &M::count_Lumbering, 11, Form::OnePlus},
        {"wood_Lumbering", &M::wood_Lumbering, 12, Form::Plain},
        {"time_Feeding", &M::time_Feeding, 0, Form::OnePlus},
        {"count_Feeding", &M::count_Feeding, 0, Form::OnePlus},
        {"attack", &M::attack, 101, Form::OnePlus},
        {"hp", &M::hp, 102, Form::OnePlus},
        {"critRate", &M::critRate, 103, Form::Plain},
        {"attackSpeed", &M::attackSpeed, 104, Form::OneMinus},
        {"exploreTime", &M::exploreTime, 107, Form::OneMinus},
        {"exploreReward", &M::exploreReward, 108, Form::OnePlus},
        {"skill1", &M::skill1, 109, Form::OneMinus},
        {"skill2", &M::skill2, 110, Form::OneMinus},
        {"skill3", &M::skill3, 111, Form::OneMinus},
        {"skill4", &M::skill4, 112, Form::OnePlus},
    };
    return fields;
}

// With v = 0.25 the three forms give 1.25, 0.75 and 0.25. With v = 0 they give the neutral values
// 1, 1 and 0, which is how ExpectFields gets them.
float Made(Form form, float v) {
    switch (form) {
        case Form::OnePlus:
            return 1 + v;
        case Form::OneMinus:
            return 1 - v;
        case Form::Plain:
            return v;
    }
    // Reached only by a value outside the enum.
    return 0;
}

class AllTechnologyModuleTest : public snout::test::TechTest {
  protected:
    static AllTechnologyModule& Effects() { return AllTechnologyModule::Instance(); }

    // Every field as it should be when only `effect` has been raised, by v.
    static void ExpectFields(int effect, float v, const std::string& context) {
        const AllTechnologyModule& m = Effects();
        for (const Field& f : Fields()) {
            // Rows without an effect are ruled out first, so that passing effect 0 matches no row
            // at all.
            const float want = f.effect != 0 && f.effect == effect ? Made(f.form, v) : Made(f.form, 0);
            EXPECT_FLOAT_EQ(m.*(f.member), want) << f.name << " after " << context;
        }
        // The cast drops the fraction, so a sum of 2.75 is expected as 2.
        EXPECT_EQ(m.attackCount, effect == 105 ? static_cast<int>(v) : 0) << "attackCount after " << context;
        EXPECT_EQ(m.adventureRoleCount, effect == 106 ? static_cast<int>(v) : 0)
            << "adventureRoleCount after " << context;
    }
};

TEST_F(AllTechnologyModuleTest, APlayerWithoutResearchHasNeutralFields) {
    ExpectFields(0, 0, "no research");
    // Nothing has been raised by now: ExpectFields only took the instance and read it, so the key
    // comes from the module's own start.
    EXPECT_TRUE(Store().HasKey("ALLTECHNOLOGYDICu1")) << "the empty dictionary is saved at the first use";
    EXPECT_EQ(Effects().TechValue(1), 0);
    EXPECT_EQ(Effects().GetTechnologyLevel(1), 0);
}

TEST_F(AllTechnologyModuleTest, EachOfTheTwentyFourEffectsMovesOnlyItsField) {
    std::vector<int> effects;
    for (int id = 1; id <= 12; ++id)
        effects.push_back(id);
    for (int id = 101; id <= 112; ++id)
        effects.push_back(id);
    for (int effect : effects) {
        // A fresh start for each case: the dictionary emptied and saved, the fields neutral.
        Effects().ClearAll();
        // ClearAll leaves the fields at the values of the case before; the save works them out
        // again from the emptied dictionary.
        Effects().SaveMessage();
        // The counts get 2.75 so that dropping the fraction shows as 2. The factors get 0.25,
        // which a float holds exactly.
        const float v = effect == 105 || effect == 106 ? 2.75f : 0.25f;
        Effects().AddTechnology(effect, v);
        ExpectFields(effect, v, "effect " + std::to_string(effect));
        // Level 1, not more, because the dictionary was emptied before this case.
        EXPECT_EQ(Effects().GetTechnologyLevel(effect), 1) << effect;
    }
}

TEST_F(AllTechnologyModuleTest, RaisingAgainAddsALevelAndTheValue) {
    Effects().AddTechnology(2, 0.25f);
    Effects().AddTechnology(2, 0.5f);
    EXPECT_EQ(Effects().GetTechnologyLevel(2), 2);
    EXPECT_FLOAT_EQ(Effects().TechValue(2), 0.75f);
    // The field follows the sum, not the last value: 1 - (0.25 + 0.5) = 0.25.
    EXPECT_FLOAT_EQ(Effects().time_Farm, 0.25f);
    Effects().AddTechnology(2, 0.5f);
    // The sum is now 1.25, and 1 - 1.25 = -0.25. Code that multiplies a duration by this field has
    // to expect a negative factor.
    EXPECT_FLOAT_EQ(Effects().time_Farm, -0.25f) << "a time factor is not floored here";
}

TEST_F(AllTechnologyModuleTest, EffectsNoFieldReadsChangeNothingVisible) {
    // Neither id stands in Fields() or feeds a count, so passing effect 0 below expects everything
    // neutral.
    Effects().AddTechnology(13, 0.5f);
    Effects().AddTechnology(14, 0.5f);
    ExpectFields(0, 0, "effects 13 and 14");
    EXPECT_FLOAT_EQ(Effects().TechValue(13), 0.5f) << "kept all the same";
    EXPECT_TRUE(Effects().HaveKey(14));
}

TEST_F(AllTechnologyModuleTest, CountsTruncateTowardZero) {
    // Truncation gives 0 here, where rounding down would give -1.
    Effects().AddTechnology(105, -0.75f);
    EXPECT_EQ(Effects().attackCount, 0);
    // Casting 1e20f straight to int is undefined behaviour in C++, so the sum has to be bounded
    // before the cast.
    Effects().AddTechnology(106, 1e20f);
    EXPECT_EQ(Effects().adventureRoleCount, 2147483647) << "a sum beyond the int range stops at its end";
}

}  // namespace
