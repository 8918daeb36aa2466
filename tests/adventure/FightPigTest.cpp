/*
 * Runs fighters through whole fights and single blows in simulated time, and checks their hit
 * points, opponent lists, flags and the FIGHTEND notices they send. The fixture writes a small
 * skill table and gives its fighters round numbers, so that expected values can be worked out by
 * hand. A test either calls Hit, BeHited or PigDie itself, or lets the timers begun by Init and
 * Attack do it. Damage is read after some frames have been stepped, while healing and skill growth
 * are read straight after the call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/FightComponents.h"
#include "adventure/FightEnemy.h"
#include "adventure/FightPig.h"
#include "engine/GameObject.h"
#include "engine/nav/NavComponents.h"
#include "engine/nav/Navigation.h"
#include "framework/NoticeTool.h"
#include "tables/SkillData.h"
#include "tests/tables/TableTestSupport.h"

namespace {

using engine::GameObject;
using engine::Ref;
using KoroFramework::NoticeTool;
using Attack = FightPig::AttackType;

constexpr int kPig = 4001;
constexpr int kEnemy = 15001;

// Fighters made in code with numbers of their own, over a skill table whose values make the
// effects easy to follow; the effect templates are absent (their lookups only log).
class FighterTest : public snout::test::TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        WriteEmptyOverrides();
        // The values stand in level order, the first being level 1: 11002 gives 10 at level 1 and
        // 50 at level 3, and 11008 gives 50 at level 1 and 0 at level 2.
        WriteBlob<SkillData>({Skill(11001, {50}), Skill(11002, {10, 20, 50}), Skill(11003, {20}),
                              Skill(11004, {2}), Skill(11005, {1}), Skill(11006, {10}), Skill(11007, {100}),
                              Skill(11008, {50, 0}), Skill(11009, {50}), Skill(11010, {10}),
                              Skill(11011, {30}), Skill(11012, {10})});
        Login();
        RegisterFightComponents();
        // Results reads what is recorded from here on, so this has to come before a fighter can
        // report.
        Record(NoticeEnum::FIGHTEND);
    }

    static SkillData Skill(int id, std::vector<int> values) {
        SkillData r;
        r.SkillID = id;
        for (int v : values)
            r.value.push_back(v);
        return r;
    }

    // A fighter at (x, y) with 100 HP, attack 10, no crits, a 3 s interval and the skills.
    template <typename T = FightPig>
    T& Make(float x, float y, std::vector<SkillSeri> skills = {}, int id = kPig) {
        // The running number keeps the names distinct, which matters where a test looks a dead
        // fighter up by name and expects to find nothing.
        GameObject* o = GameObject::Create(std::string("Fighter") + std::to_string(made_++)).Get();
        o->transform().SetPosition({x, y, 0});
        T& f = o->AddComponent<T>();
        f.roleID = id;
        f.maxHp = f.hp = 100;
        f.ap = f.skill3ap = 10;
        // Luck 0 rules crits out and luck 100 makes a strike a sure crit, so no result hangs on
        // chance.
        f.luck = 0;
        f.attackInterval = f.skill12as = 3;
        f.skill = std::move(skills);
        return f;
    }
    // The fighters' lists refer to game objects rather than components, and such a reference turns
    // false once its object is destroyed.
    static Ref<GameObject> RefOf(FightPig& f) { return Ref<GameObject>(&f.gameObject()); }
    // `attacker` walks into `target` and engages it (the target engages back).
    static void Engage(FightPig& attacker, FightPig& target) {
        // Attack takes no argument and works on toAttackTarget, so the target has to be set first.
        attacker.toAttackTarget = RefOf(target);
        attacker.Attack();
    }
    // One entry for each FIGHTEND, in the order sent: true is a win of the pigs, false one of the
    // enemies. Reading does not use the notices up, so a later call still includes the earlier
    // ones.
    std::vector<bool> Results() {
        std::vector<bool> out;
        for (auto& heard : Notices(NoticeEnum::FIGHTEND))
            out.push_back(engine::Arg<bool>(heard.args, 0));
        return out;
    }

    int made_ = 0;
};

TEST_F(FighterTest, TheNearestOpponentCountsHeightSixTimesAndTheEarliestOfEqualsWins) {
    struct Case {
        std::vector<engine::Vec2> opponents;  // x > 100: a destroyed entry
        int expected;
    };
    // The expected number is an index into role_All, and destroyed entries keep their place in the
    // count: in {500, 5} the living one is index 1. In the fifth case 6 x 200 = 1200 and 1500 both
    // lie beyond 1000, so the answer falls back to 0.
    const Case cases[] = {
        {{{3, 0}, {0, 0.5f}}, 0},       // 3 against 6 x 0.5: equal, the earlier
        {{{0, 0.5f}, {3, 0}}, 0},       // the same the other way round
        {{{3, 0}, {0, 0.4f}}, 1},       // 2.4 is nearer
        {{{500, 0}, {5, 0}}, 1},        // a destroyed entry is skipped
        {{{0, 200}, {1500, 0}}, 0},     // none nearer than 1000: index 0
        {{{-2, -0.1f}, {1, 0.1f}}, 1},  // by distance, whichever side
    };
    FightPig& pig = Make(0, 0);
    for (const Case& c : cases) {
        // One pig serves all cases. The opponents of earlier cases still stand in the scene, but
        // they no longer count once they are off this list.
        pig.role_All.clear();
        for (engine::Vec2 at : c.opponents) {
            // The upper bound lets 1500 through as a living opponent that is far away; 500 is the
            // one that stands for a destroyed entry.
            if (at.x > 100 && at.x < 1000) {
                Ref<GameObject> gone = GameObject::Create("Gone");
                GameObject::DestroyImmediate(gone.Get());
                pig.role_All.push_back(gone);
                continue;
            }
            pig.role_All.push_back(RefOf(Make(at.x, at.y, {}, kEnemy)));
        }
        EXPECT_EQ(pig.FindNewEnemy(), c.expected) << c.opponents[0].x << "," << c.opponents[0].y;
    }
}

TEST_F(FighterTest, ASideWithoutOpponentsAtItsFirstTargetingTickReportsItsWin) {
    FightPig& pig = Make(0, 0);
    FightEnemy& enemy = Make<FightEnemy>(2, 0, {}, kEnemy);
    // SetAllRole is not called, so both lists are empty. The two stand 2 apart, yet neither knows
    // of the other and both sides report a win.
    pig.Init();
    enemy.Init();
    StepSeconds(0.9);
    EXPECT_TRUE(Results().empty()) << "the first tick comes after 1 s";
    StepSeconds(0.2);
    EXPECT_EQ(Results(), (std::vector<bool>{true, false}));
    StepSeconds(2);
    EXPECT_EQ(Results().size(), 2u) << "the tick stops with the win";
}

TEST_F(FighterTest, EngagedFightersStrikeAThirdOfTheIntervalAfterEngagingThenEveryInterval) {
    FightPig& pig = Make(0, 0);
    FightPig& enemy = Make(0.1f, 0, {}, kEnemy);
    // Init is not called here: engaging alone starts the strikes. With an interval of 3 s they
    // fall at 1 s and at 4 s, and the steps below stop at 0.95, 1.05 and 4.05 s.
    Engage(pig, enemy);
    EXPECT_TRUE(pig.isFighting && enemy.isFighting) << "a melee attacker is struck back";
    ASSERT_EQ(enemy.role_FightNow.size(), 1u);
    StepSeconds(0.95);
    EXPECT_EQ(enemy.hp, 100);
    StepSeconds(0.1);
    EXPECT_EQ(enemy.hp, 90);
    EXPECT_EQ(pig.hp, 90);
    StepSeconds(3);
    EXPECT_EQ(enemy.hp, 80);
}

TEST_F(FighterTest, ARemoteAttackerDoesNotEngageItsTargetAndNeverWalksLeftToShoot) {
    FightPig& archer = Make(1, 0);
    archer.attackType = Attack::remote;
    FightPig& near = Make(2, 0.5f, {}, kEnemy);
    // The marker's height is that of the target, 0.5 above the archer, so the archer has not
    // reached its place yet.
    archer.SetTarget(&near.gameObject());
    EXPECT_FALSE(archer.reached);
    Engage(archer, near);
    EXPECT_FALSE(near.isFighting) << "the one shot keeps walking";
    EXPECT_TRUE(near.role_FightNow.empty());

    FightPig& far = Make(5, -1, {}, kEnemy);
    archer.SetTarget(&far.gameObject());
    archer.SetTarget(&near.gameObject());
    StepFrames(1);
    std::vector<GameObject*> markers;
    // Markers are root objects. One that is already being destroyed may still be listed, so it is
    // left out of the count.
    for (auto& m : engine().Roots())
        if (m->GetComponent<RemoteAttackTarget>() && !m->IsDestroying()) markers.push_back(m.get());
    ASSERT_EQ(markers.size(), 1u) << "a new marker replaces the old one";
    EXPECT_FLOAT_EQ(markers[0]->transform().Position().x, 1) << "2 - 1.8 is left of the archer";
    EXPECT_FLOAT_EQ(markers[0]->transform().Position().y, 0.5f);
    // Were x followed as well, the marker would move to 6 - 1.8 = 4.2.
    near.transform().SetPosition({6, -2, 0});
    StepFrames(1);
    EXPECT_FLOAT_EQ(markers[0]->transform().Position().y, -2) << "it keeps the target's height";
    EXPECT_FLOAT_EQ(markers[0]->transform().Position().x, 1) << "and its own x";
}

TEST_F(FighterTest, WithOneBlowAStrikeReachesOnlyTheFirstEngagedOpponentUntilItDies) {
    FightPig& pig = Make(0, 0);
    std::vector<FightPig*> foes = {&Make(0.1f, 0, {}, kEnemy), &Make(0.1f, 0.1f, {}, kEnemy),
                                   &Make(0.1f, -0.1f, {}, kEnemy)};
    // The order of engaging is the order in which the pig's blows are handed out, so foes[0] comes
    // first.
    for (FightPig* foe : foes)
        Engage(*foe, pig);
    // Calling Hit directly avoids the wait of 1 s for the first timed strike, and the few frames
    // stepped here end before the foes strike back.
    pig.Hit();
    StepFrames(2);
    EXPECT_EQ(foes[0]->hp, 90);
    EXPECT_EQ(foes[1]->hp, 100);
    EXPECT_EQ(foes[2]->hp, 100);
    foes[0]->PigDie();
    EXPECT_EQ(pig.role_FightNow.size(), 2u) << "REMOVEFIGHTROLE takes the dead one out";
    pig.Hit();
    StepFrames(2);
    EXPECT_EQ(foes[1]->hp, 90);
    EXPECT_EQ(foes[2]->hp, 100);
    // Five blows for two living foes still take 10 from both: a spare blow does not strike the
    // same foe again.
    pig.maxAttackCount = 5;
    pig.Hit();
    StepFrames(2);
    EXPECT_EQ(foes[1]->hp, 80);
    EXPECT_EQ(foes[2]->hp, 90) << "more blows reach more of the engaged";
}

TEST_F(FighterTest, AHitLandsWithItsCritDodgeAndToughnessInOrder) {
    struct Case {
        const char* what;
        bool crit;
        float multiplier;
        std::vector<SkillSeri> skills;
        int hpAfter;
    };
    // Worked from 10 damage: 10 x 2.45 = 24.5 becomes 25 and leaves 75, where rounding to even
    // would leave 76. Toughness takes 30 % of the crit's 20, which is 6, so 14 lands and 86 is
    // left. 11007 has the value 100, which makes the dodge certain.
    const Case cases[] = {
        {"plain", false, 2, {}, 90},
        {"crit", true, 2, {}, 80},
        {"crit rounds half away from zero", true, 2.45f, {}, 75},
        {"tough: 30 % off a crit", true, 2, {{11011, 1}}, 86},
        {"tough does not touch a plain hit", false, 2, {{11011, 1}}, 90},
        {"a dodge avoids a crit, toughness never asked", true, 2, {{11007, 1}, {11011, 1}}, 100},
    };
    for (const Case& c : cases) {
        FightPig& f = Make(0, 0, c.skills, kEnemy);
        f.BeHited(10, Attack::normal, c.crit, c.multiplier, 0);
        StepFrames(2);
        EXPECT_EQ(f.hp, c.hpAfter) << c.what;
    }
    FightPig& dead = Make(0, 0);
    // The flag is set by hand instead of through PigDie, so the fighter keeps its 100 HP and a
    // wrongly landed hit would show.
    dead.isDead = true;
    dead.BeHited(10, Attack::remote, false, 2, 0);
    StepFrames(2);
    EXPECT_EQ(dead.hp, 100) << "a hit on a dead fighter does nothing";
    FightPig& shot = Make(0, 0, {{11007, 1}});
    shot.BeHited(10, Attack::remote, false, 2, 1);
    // The wait is longer than the 1 passed as the last argument, so a hit that had not been dodged
    // would have had time to land.
    StepSeconds(1.1);
    EXPECT_EQ(shot.hp, 100) << "a dodge also avoids an arrow";
}

TEST_F(FighterTest, StrikeTickSkillsGrowToTheirCapsAndATickWithoutOpponentsDealsNothing) {
    // 11003 at v = 20 on an attack of 100; 11012 at v = 10 on a 3 s interval.
    FightPig& rage = Make(0, 0, {{11003, 1}});
    rage.ap = rage.skill3ap = 100;
    rage.luck = 100;
    FightPig& swift = Make(0, 0, {{11012, 1}});
    std::vector<int> attacks;
    std::vector<float> intervals;
    for (int tick = 0; tick < 5; ++tick) {
        // Neither fighter has an opponent, and the skills still grow with every call.
        rage.Hit();
        swift.Hit();
        attacks.push_back(rage.ap);
        intervals.push_back(swift.attackInterval);
    }
    // The step is 20 % of the starting 100, not of the current attack, or the second value would
    // be 144. The third step would reach 160 and is held at 150.
    EXPECT_EQ(attacks, (std::vector<int>{120, 140, 150, 150, 150}));
    // The step is 10 % of the starting 3 s, so 0.3 s. The fourth step would give 1.8 and is held
    // at 2.0.
    const float expected[] = {2.7f, 2.4f, 2.1f, 2.0f, 2.0f};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(intervals[static_cast<std::size_t>(i)], expected[i], 1e-4f) << "tick " << i;
    EXPECT_EQ(rage.hp, 100) << "a crit without an opponent heals nothing and strikes no one";
}

TEST_F(FighterTest, TheNextStrikeAfterASwiftTickComesAFullNewIntervalLater) {
    FightPig& pig = Make(0, 0, {{11012, 1}});
    FightPig& foe = Make(0.1f, 0, {}, kEnemy);
    // Set before engaging, so that the foe's first strike falls at about 33 s, long after the test
    // ends.
    foe.attackInterval = 100;
    Engage(pig, foe);
    StepSeconds(1.05);  // the first strike, at 1 s; the interval becomes 2.7
    EXPECT_EQ(foe.hp, 90);
    // This reaches 3.65 s, and the strike is due at 1 + 2.7 = 3.7 s. The next step ends at 3.8 s,
    // before the 4 s that the old interval would give.
    StepSeconds(2.6);
    EXPECT_EQ(foe.hp, 90);
    StepSeconds(0.15);
    EXPECT_EQ(foe.hp, 80);
}

TEST_F(FighterTest, HealingSkillsStopAtTheMaximumAndUnityRaisesItWithoutHealing) {
    FightPig& unity = Make(0, 0, {{11006, 1}});
    // Four opponents at 10 each raise the maximum from 100 to 140. AddHp(100) would then lead to
    // 200 and is cut to 140.
    unity.SetAllRole({RefOf(Make(1, 0, {}, kEnemy)), RefOf(Make(1, 1, {}, kEnemy)),
                      RefOf(Make(1, 2, {}, kEnemy)), RefOf(Make(1, 3, {}, kEnemy))});
    EXPECT_EQ(unity.maxHp, 140);
    EXPECT_EQ(unity.hp, 100) << "the bar starts below full";
    unity.AddHp(100);
    EXPECT_EQ(unity.hp, 140);

    FightPig& small = Make(0, 0, {{11005, 1}});
    small.maxHp = 10;
    small.hp = 5;
    // Init starts the healing. With no opponents this pig also reports its win after 1 s, and the
    // second check shows that healing goes on after that.
    small.Init();
    StepSeconds(1.05);
    EXPECT_EQ(small.hp, 6) << "1 % of 10 rounds to 0: 1 a second";
    StepSeconds(1);
    EXPECT_EQ(small.hp, 7);

    FightPig& thief = Make(0, 0, {{11001, 1}});
    thief.hp = 50;
    FightPig& foe = Make(0.1f, 0, {}, kEnemy);
    // A strike reaches engaged opponents, so the foe has to engage before the thief has anyone to
    // steal from.
    Engage(foe, thief);
    thief.Hit();
    EXPECT_EQ(thief.hp, 55) << "half of the 10 dealt";
    thief.luck = 100;
    thief.Hit();
    EXPECT_EQ(thief.hp, 65) << "half of a crit of 20";
}

TEST_F(FighterTest, UndyingRevivesOnceAndAZeroHealLeavesTheOwnerStandingAtZero) {
    FightPig& once = Make(0, 0, {{11008, 1}});
    // The blow takes all 100 HP, and level 1 of 11008 brings the owner back with 50. The second
    // blow finds the skill spent.
    once.BeHited(100, Attack::normal, false, 2, 0);
    StepFrames(2);
    EXPECT_FALSE(once.isDead);
    EXPECT_EQ(once.hp, 50);
    once.BeHited(100, Attack::normal, false, 2, 0);
    StepFrames(2);
    EXPECT_TRUE(once.isDead);

    // Level 2 has the value 0: the revival happens and is spent, but restores nothing. HP 0 alone
    // is therefore no proof of death; isDead tells.
    FightPig& zero = Make(0, 0, {{11008, 2}});
    zero.BeHited(100, Attack::normal, false, 2, 0);
    StepFrames(2);
    EXPECT_FALSE(zero.isDead);
    EXPECT_EQ(zero.hp, 0);
    zero.BeHited(1, Attack::normal, false, 2, 0);
    StepFrames(2);
    EXPECT_TRUE(zero.isDead);
}

TEST_F(FighterTest, TwoRecordsOfOneSkillActOnceAtTheFirstRecordsLevel) {
    FightPig& pig = Make(0, 0, {{11002, 1}, {11002, 3}});
    EXPECT_EQ(pig.GetSkillLevel(11002), 1);
    // The hit leaves 25 HP, low enough for 11002 to act. 10 % of 10 gives 11, and after the next
    // hit 11 x 1.1 = 12.1 is kept as 12. Level 3 would have given 15 at once.
    pig.BeHited(75, Attack::normal, false, 2, 0);
    StepFrames(2);
    EXPECT_EQ(pig.ap, 11) << "10 % once, not 50 %";
    pig.BeHited(1, Attack::normal, false, 2, 0);
    StepFrames(2);
    EXPECT_EQ(pig.ap, 12) << "again at every qualifying hit, on the current attack";
    EXPECT_EQ(pig.GetSkillLevel(11009), 0);
    EXPECT_TRUE(Logs().Contains(engine::LogLevel::Error, "获取技能等级失败"));
}

TEST_F(FighterTest, ASkillLevelOutsideTheTableIsClampedToIt) {
    // Level 0 takes the first value, 10, and level 9 takes the last one there is, 2. Skill_4 adds
    // that 2 to the usual single blow, which makes 3.
    FightPig& low = Make(0, 0, {{11002, 0}, {11004, 9}});
    EXPECT_EQ(low.SkillValue(11002), 10);
    EXPECT_EQ(low.SkillValue(11004), 2);
    low.Skill_4();
    EXPECT_EQ(low.maxAttackCount, 3);
}

TEST_F(FighterTest, ADeadFighterLeavesEveryListAndTheLastOfBothSidesToDieDecides) {
    FightPig& pig = Make(0, 0);
    FightPig& enemy = Make<FightEnemy>(0.1f, 0, {}, kEnemy);
    pig.SetAllRole({RefOf(enemy)});
    enemy.SetAllRole({RefOf(pig)});
    pig.toAttackTarget = RefOf(enemy);
    // The pig is now without opponents but stays silent: without Init it has no targeting tick,
    // and a death reports only if the dying fighter's own list is empty.
    enemy.PigDie();
    EXPECT_TRUE(pig.role_All.empty());
    EXPECT_FALSE(pig.toAttackTarget);
    EXPECT_TRUE(Results().empty()) << "the dying enemy still had an opponent";
    pig.PigDie();
    EXPECT_EQ(Results(), std::vector<bool>{true}) << "the pig died last with no opponent left";
    // A copy, because the object and its name are gone after the step below.
    const std::string name = pig.gameObject().Name();
    StepSeconds(1.3);
    EXPECT_FALSE(engine().Find(name)) << "the dead go 1.2 s later";
}

// Two fighters on a walkable grid find each other, fight it out, and the side left standing
// reports once.
TEST_F(FighterTest, AStrongerPigWalksToTheEnemyBeatsItAndReportsTheWinOnce) {
    auto& nav = engine::Navigation::Current();
    // 60 cells of 0.1 from -3 span 6 units, the same square as the 6 x 6 area centred on the
    // origin. Rescan comes after the area is added so that the grid takes it in.
    nav.Configure({-3, -3}, 0.1f, 60, 60);
    GameObject::Create("Ground")->AddComponent<engine::NavArea>().size = {6, 6};
    nav.Rescan();
    auto fighter = [&](bool enemySide, float x) -> FightPig& {
        GameObject* o = GameObject::Create(enemySide ? "Enemy" : "Pig").Get();
        o->transform().SetPosition({x, 0, 0});
        o->AddComponent<engine::NavMover>();
        FightPig& f =
            enemySide ? static_cast<FightPig&>(o->AddComponent<FightEnemy>()) : o->AddComponent<FightPig>();
        f.roleID = enemySide ? kEnemy : kPig;
        // At 10 a strike the enemy falls to the third one and the pig could stand ten, so the
        // outcome is certain.
        f.maxHp = f.hp = enemySide ? 30 : 100;
        f.ap = 10;
        f.attackInterval = 0.6f;
        f.moveSpeed = 1.5f;
        return f;
    };
    FightPig& pig = fighter(false, -1.5f);
    FightPig& enemy = fighter(true, 1.5f);
    // One side gets Init before its list and the other after it. Both orders work, as the first
    // targeting tick comes 1 s later and finds the lists filled.
    pig.Init();
    pig.SetAllRole({RefOf(enemy)});
    enemy.SetAllRole({RefOf(pig)});
    enemy.Init();
    // After the first tick at 1 s the two close a gap of 3 at 1.5 each, so they meet by about 2 s.
    StepSeconds(2.5);
    EXPECT_TRUE(pig.isFighting && enemy.isFighting) << "they met";
    // Taken while both live: the enemy's component is destroyed during the next step, and the
    // plain C++ reference to it must not be used after that.
    const Ref<GameObject> pigObject = RefOf(pig), enemyObject = RefOf(enemy);
    StepSeconds(8);
    EXPECT_FALSE(enemyObject) << "the beaten enemy is gone";
    ASSERT_TRUE(pigObject);
    EXPECT_FALSE(pig.isDead);
    EXPECT_EQ(Results(), std::vector<bool>{true});
}

}  // namespace
