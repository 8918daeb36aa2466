#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "adventure/SkillSeri.h"
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"

namespace engine {
class NavMover;
}  // namespace engine

// The behaviour of a fighter on the fight field: a pig (FightPig) or, through FightEnemy, an
// enemy. The fight manager makes the fighter from its template, numbers it with SetRole, and
// hands each side its opponents (SetAllRole); from then on the fighters fight alone:
//
// - every second the targeting tick (Play) picks the nearest living opponent when the fighter
//   is neither walking to one nor engaged; with none left its side has won: victory animation
//   and SendResult (FIGHTEND);
// - a melee fighter walks (NavMover on its object) to the opponent's roleTarget point and, on
//   reaching it within minDistance, engages it, and the opponent engages back (BeAttacked); a
//   remote fighter walks to a marker 1.8 left of its target (never further left than it stands)
//   that keeps the target's height, and shoots once it is within minDistance of that height;
//   the one it shoots keeps walking to its own choice;
// - an engaged fighter strikes on a repeating timer (first after a third of its interval), each
//   strike reaching at most maxAttackCount of the engaged opponents in the order they engaged;
//   a hit lands after a delay (remote: the arrow's flight) and may dodge, crit, heal, revive;
// - a fighter at 0 HP dies: REMOVEFIGHTROLE takes it out of every opponent's lists, its object
//   goes 1.2 s later, and when it had no opponent left its own side still wins.
//
// The twelve skills 11001 to 11012 act on the fighter's numbers at the moments the skill
// operations below name; each reads its value v at the owner's level from SkillData (a level of
// 0 or above the table's values is clamped to the table, with a log). Nothing here is saved.
class FightPig : public engine::Component {
  public:
    // How a fighter strikes, numbered as the WeaponData AttackType column counts them.
    enum class AttackType : std::int32_t {
        normal = 0,  // melee
        remote = 1,  // ranged: its blows use the bow hit effects
    };
    enum class Dire : std::int32_t { Null = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

    // The attack kind of a pig fighter holding a weapon whose AttackType value is
    // `weaponAttackType`: 0 and 1 name a kind, any other value leaves `own`.
    static AttackType AttackTypeOfWeapon(int weaponAttackType, AttackType own) {
        if (weaponAttackType == static_cast<int>(AttackType::normal)) return AttackType::normal;
        if (weaponAttackType == static_cast<int>(AttackType::remote)) return AttackType::remote;
        return own;
    }

    // The animator triggers of the pig's fight controller.
    static constexpr const char* trigger_FightIdle = "Fight_Idle";
    static constexpr const char* trigger_FightRun = "Fight_Run";
    static constexpr const char* trigger_FightRun2 = "Fight_Run2";
    static constexpr const char* trigger_FightHit = "Fight_Hit";
    static constexpr const char* trigger_FightHit2 = "Fight_Hit2";
    static constexpr const char* trigger_Crit = "Fight_Crit";
    static constexpr const char* trigger_FightVictory = "Fight_Victory";
    static constexpr const char* trigger_FightDie = "Fight_Die";
    static constexpr const char* trigger_FightIdle_Bow = "Fight_Idle_Bow";
    static constexpr const char* trigger_FightRun_Bow = "Fight_Run_Bow";
    static constexpr const char* trigger_FightHit_Bow = "Fight_Hit_Bow";
    static constexpr const char* trigger_Crit_Bow = "Fight_Crit_Bow";
    static constexpr const char* trigger_FightVictory_Bow = "Fight_Victory_Bow";
    static constexpr const char* trigger_FightDie_Bow = "Fight_Die_Bow";

    // The templates a fighter makes when struck, dying or shooting.
    static constexpr const char* kInjuredLog = "Prefabs/Element/InjuredLog";
    static constexpr const char* kInjuredLogCrit = "Prefabs/Element/InjuredLog1";
    static constexpr const char* kHitEffect1 = "Prefabs/role/HitEffect1";
    static constexpr const char* kHitEffect2 = "Prefabs/role/HitEffect2";
    static constexpr const char* kCritEffect = "Prefabs/role/HitEffect3";
    static constexpr const char* kHitEffectBow = "Prefabs/role/HitEffectbow1";
    static constexpr const char* kCritEffectBow = "Prefabs/role/HitEffectbow2";
    static constexpr const char* kRemoteMoveTarget = "Prefabs/Obstacle/remoteAttackTarget";
    // The sword a pig without a weapon holds.
    static constexpr const char* kNoWeaponSword = "Textures/tool/starsword";

    // The skills of the fight.
    enum SkillId : int {
        kLifeSteal = 11001,   // heal a share of each blow dealt
        kLastStand = 11002,   // attack up when a hit leaves HP under 30 %
        kRage = 11003,        // attack up at every strike, up to 1.5 times the start
        kSweep = 11004,       // more opponents per strike
        kRegenerate = 11005,  // heal a share of the maximum every second
        kUnity = 11006,       // maximum HP up per opponent
        kDodge = 11007,       // a chance to avoid a hit
        kUndying = 11008,     // once a fight, heal instead of dying
        kDeadlyBlow = 11009,  // crit multiplier up
        kCritHeal = 11010,    // heal at a crit
        kTough = 11011,       // crit damage taken down
        kSwift = 11012,       // attack interval down at every strike, to 1 / 1.5 of the start
    };

    // Template fields.
    engine::Ref<engine::GameObject> posObject;       // the visual root, offset a little at start
    engine::Ref<engine::GameObject> pigLayerObject;  // the body: turned for facing; its order is the base
    engine::Ref<engine::GameObject> canvas;
    engine::Ref<engine::GameObject> swordPic, bowPic, shieldPic;
    engine::Ref<engine::GameObject> skillPos;  // the skill animations, named by two-digit ids
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Animator> anim, markAnim;
    engine::Ref<engine::GameObject> roleTarget;  // where opponents walk to
    engine::Ref<engine::Slider> hpSlider;
    engine::Ref<engine::Button> cameraFollowButton;

    engine::Ref<engine::GameObject> toAttackTarget;              // the opponent chosen and not yet reached
    engine::Ref<engine::GameObject> target;                      // that opponent's roleTarget
    std::vector<engine::Ref<engine::GameObject>> role_FightNow;  // engaged, in engagement order
    std::vector<engine::Ref<engine::GameObject>> role_All;       // every living opponent
    static constexpr float minDistance = 0.1f;
    bool reached = false;
    int roleID = 0;
    int ap = 0, hp = 0, luck = 0, maxHp = 0;
    float attackInterval = 0;
    float moveSpeed = 0;
    int maxAttackCount = 1;
    float critDamage = 2;
    std::vector<SkillSeri> skill;
    int skill3ap = 0;
    float skill12as = 0;
    // The templates, set by Init.
    std::string hitEffect1, hitEffect2, critEffect, hitEffect_Bow, critEffect_Bow;
    std::string injuredLog, injuredLog1, remoteMoveTarget;
    bool isFighting = false, isRun = false, isDead = false, skill8HasBeenUsed = false;
    AttackType attackType = AttackType::normal;
    Dire dir = Dire::Null;

    // The fighter's numbers and skills from the pig's record (and its weapon and shield), then
    // Init. Called once, right after the object is made.
    virtual void SetRole(int roleID);
    // Loads the effect templates, shows the pig's weapon, offsets the visual root, idles, starts
    // the targeting tick (first after 1 s, then every 1 s) and the start-time skills.
    virtual void Init();
    // Chooses the opponent (none clears the choice) and walks towards it.
    void SetTarget(engine::GameObject* opponent);
    // The living opponents; skill 11006 counts them.
    void SetAllRole(const std::vector<engine::Ref<engine::GameObject>>& opponents);

    // The targeting tick.
    void Play();
    // The strike tick.
    void Hit();
    // Engages the chosen opponent (and, melee, has it engage back).
    void Attack();
    // Engaged by a melee attacker.
    void BeAttacked(engine::GameObject* attacker);
    // The index in role_All of the nearest living opponent, vertical distance counting six
    // times; the earliest of equals; 0 when none is nearer than 1000.
    int FindNewEnemy() const;

    // A hit to land on this fighter after `delay` seconds (a routine of this fighter).
    void BeHited(int value, AttackType type, bool crit, float critMultiplier, float delay);
    engine::Routine DelayBeHited(int value, AttackType type, bool crit, float critMultiplier, float delay);

    void PigDie();
    engine::Routine Anim_PigDie();
    void RemoveFightRole(NoticeEnum id, engine::Args& args);

    // Heals up to maxHp (nothing when dead or full); shows skill animation 01 when something
    // was added.
    void AddHp(int value);
    // Shows the HP bar at hp / maxHp and broadcasts UPDATEFIGHTROLESTATE [roleID, fraction].
    void SetSlider();

    void Anim_Run();
    virtual void SetDire(engine::Vec2 direction);
    void IsRight();
    void IsLeft();
    void Reached();
    void OnTargetReached();
    virtual void SendResult();
    virtual void ChangeAnimation_Idle();
    virtual void ChangeAnimation_Run();
    virtual void ChangeAnimation_Attack();
    virtual void ChangeAnimation_Crit();
    virtual void ChangeAnimation_Die();
    virtual void ChangeAnimation_Win();

    // Skills.
    bool ContainsSkill(int id) const;
    // The level of the first record of the id; 0 with the error "获取技能等级失败" when none.
    int GetSkillLevel(int id) const;
    // The skill's value v at the owner's level (0 without a row or values).
    int SkillValue(int id) const;
    void Skill_1(int dealt);
    void Skill_2();
    void Skill_3();
    void Skill_4();
    void Skill_5();
    void Skill_6();
    bool Skill_7();
    void Skill_8();
    void Skill_9();
    void Skill_10();
    int Skill_11(int critDamageTaken);
    void Skill_12();
    // Restarts the strike timer with the current attackInterval as first delay and period.
    void ChangeAttackInterval();
    // Shows the skill animation children of skillPos whose names hold the two-digit id for
    // 0.72 s, and plays sound 41.
    void PlaySkillAnim(int id);
    engine::Routine StopSkillAnim(std::string idText, float seconds);

    // Whether the fighter's id is a pig's.
    bool IsPig() const;
    // The order in layer of the body's sprite (0 without one).
    int BodyOrder() const;

    static void RegisterComponent();
    // The template fields of a fighter class T (FightPig or FightEnemy).
    template <typename T>
    static std::vector<engine::FieldDescriptor<T>> FighterFields();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The numbers that FightPig and FightEnemy share once their own are set.
    void SetCommonStart();
    // The object's path mover, or null.
    engine::NavMover* Mover() const;
    void SetPathTarget(const engine::Ref<engine::GameObject>& point);
    void ClearPathTarget();
    void SetPathSpeed(float speed);
    // Turns the body by a half turn about the vertical axis, or back.
    void TurnBody(bool turned);
    void StartHitTimer(double first, double period);
    void ShowSprite(const engine::Ref<engine::GameObject>& object, const std::string& sprite);
    FightPig* FighterOf(engine::GameObject* object) const;
    void ShowHit(int damage, AttackType type, bool crit);

    static constexpr std::string_view kPlayTick = "Play";
    static constexpr std::string_view kHitTick = "Hit";
    static constexpr std::string_view kRegenerateTick = "Skill_5";

    engine::Ref<engine::GameObject> remoteMarker_;  // the marker this fighter walks to
};

template <typename T>
std::vector<engine::FieldDescriptor<T>> FightPig::FighterFields() {
    using engine::Field;
    return {Field<T>("posObject", &T::posObject),
            Field<T>("pigLayerObject", &T::pigLayerObject),
            Field<T>("canvas", &T::canvas),
            Field<T>("swordPic", &T::swordPic),
            Field<T>("bowPic", &T::bowPic),
            Field<T>("shieldPic", &T::shieldPic),
            Field<T>("skillPos", &T::skillPos),
            Field<T>("nameText", &T::nameText),
            Field<T>("anim", &T::anim),
            Field<T>("markAnim", &T::markAnim),
            Field<T>("roleTarget", &T::roleTarget),
            Field<T>("hpSlider", &T::hpSlider),
            Field<T>("cameraFollowButton", &T::cameraFollowButton)};
}

// The standing spot of a remote attacker ("Prefabs/Obstacle/remoteAttackTarget"): it keeps its x
// and follows its target's height every frame; once the target it had is gone, it goes too.
class RemoteAttackTarget : public engine::Component {
  public:
    engine::Ref<engine::GameObject> target;
    bool isStart = false;

    static void RegisterComponent();

  protected:
    void Update() override;
};
