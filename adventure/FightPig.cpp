/*
 * Drives one fighter through choosing an opponent, walking up, striking and dying. SetRole loads
 * its numbers and starts the Play tick, and SetAllRole hands it the opponents. Play picks a near
 * one, SetTarget sends the path mover there, and arrival runs Attack, which starts the Hit timer.
 * Hit calls BeHited on the engaged fighters, whose routine takes the HP and may end in PigDie. A
 * death is broadcast, the fighters drop the dead one from role_All and role_FightNow, and a
 * fighter left without an engagement chooses again at its next Play tick.
 */
#include "adventure/FightPig.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "adventure/HitEffect.h"
#include "adventure/InjuredLog.h"
#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavComponents.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/AllTechnologyModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "tables/SkillData.h"
#include "tables/WeaponData.h"
#include "world/FollowTarget.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::AllTechnologyModule;
using KoroGame::RoleSeri;

namespace {

// Sounds of the fight.
constexpr int kSoundCrit = 38;
constexpr int kSoundDie = 39;
constexpr int kSoundNoWeapon = 40;
constexpr int kSoundSkill = 41;
constexpr int kSoundWeapon = 42;
constexpr int kSoundArrowHit = 43;
constexpr int kSoundShoot = 44;
constexpr int kSoundMeleeHit = 45;  // 45, 46 or 47

// How far left of its target a remote fighter stands, and how long a dying fighter stays.
constexpr float kShootDistance = 1.8f;
constexpr double kDieTime = 1.2;
constexpr float kSkillAnimTime = 0.72f;

int Round(float value) {
    return MyTool::ToIntMidpointRounding(value);
}

}  // namespace

// --- Numbers and start.

void FightPig::SetRole(int id) {
    roleID = id;
    auto& roles = KoroGame::RoleModule::Instance();
    const std::shared_ptr<RoleSeri> role = roles.GetRole(id);
    const std::vector<float> prop = MyTool::GetFightProp(id);
    // The list holds, in order, HP, attack, luck, attack interval and speed; the first three lose
    // their fraction. With fewer than five entries the fields keep the values they had.
    if (prop.size() >= 5) {
        maxHp = hp = static_cast<int>(prop[0]);
        ap = static_cast<int>(prop[1]);
        luck = static_cast<int>(prop[2]);
        attackInterval = prop[3];
        moveSpeed = prop[4];
    }
    // skill3ap and skill12as keep the starting attack and interval. Skill_3 and Skill_12 take
    // their steps and limits from these, so repeated use does not compound.
    skill3ap = ap;
    // This count and critDamage must be set before Init, because Skill_4 and Skill_9 add to them
    // there.
    maxAttackCount = AllTechnologyModule::Instance().attackCount + 1;
    critDamage = 2;
    skill12as = attackInterval;
    if (nameText) nameText->SetText(MyTool::GetItemName(id));
    if (role && role->weaponID > 0)
        if (auto weapon = WeaponData::GetData(role->weaponID)) {
            // The weapon settles the attack type before Init, which picks the pictures and the
            // idle animation by it.
            attackType = AttackTypeOfWeapon(weapon->AttackType, attackType);
            skill.emplace_back(weapon->SkillID, weapon->SkillLevel);
        }
    // The shield's skill counts for remote fighters too, although Init hides their shield picture.
    if (role && role->shieldID > 0)
        if (auto shield = WeaponData::GetData(role->shieldID))
            skill.emplace_back(shield->SkillID, shield->SkillLevel);
    if (cameraFollowButton) {
        // Clearing first keeps a second SetRole from stacking another listener on the button.
        cameraFollowButton->onClick.RemoveAllListeners();
        cameraFollowButton->onClick.AddListener([this] {
            if (FollowTarget::set) return;
            FollowTarget::GlobalSetTarget(&gameObject());
            KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_CancelCameraFollow);
        });
    }
    Init();
}

void FightPig::Init() {
    hitEffect1 = kHitEffect1;
    hitEffect2 = kHitEffect2;
    critEffect = kCritEffect;
    hitEffect_Bow = kHitEffectBow;
    critEffect_Bow = kCritEffectBow;
    injuredLog = kInjuredLog;
    injuredLog1 = kInjuredLogCrit;
    remoteMoveTarget = kRemoteMoveTarget;
    dir = Dire::Null;
    auto& roles = KoroGame::RoleModule::Instance();
    // Only a role known to RoleModule gets its pictures set here; the common start below runs for
    // the others as well.
    if (roles.HaveKey(roleID)) {
        const std::shared_ptr<RoleSeri> role = roles.GetRole(roleID);
        // No weapon and a weapon ID without a table row both end as null, and so both show the
        // kNoWeaponSword picture.
        auto weapon = role->weaponID > 0 ? WeaponData::GetData(role->weaponID) : nullptr;
        if (weapon) {
            const bool remote = attackType == AttackType::remote;
            ShowSprite(remote ? bowPic : swordPic, weapon->Model);
            if (auto hidden = remote ? swordPic : bowPic) hidden->SetActive(false);
        } else {
            ShowSprite(swordPic, kNoWeaponSword);
            if (bowPic) bowPic->SetActive(false);
        }
        auto shield = role->shieldID > 0 ? WeaponData::GetData(role->shieldID) : nullptr;
        if (!shield || attackType == AttackType::remote) {
            if (shieldPic) shieldPic->SetActive(false);
        } else {
            ShowSprite(shieldPic, shield->Model);
        }
    }
    SetCommonStart();
}

void FightPig::SetCommonStart() {
    // A small random shift, up to 0.06 sideways and 0.1 up or down, so that fighters sharing a
    // spot rarely line up exactly.
    if (posObject) {
        engine::Transform& t = posObject->transform();
        t.SetPosition(t.Position() + engine::Vec3{engine::Random::Range(-0.06f, 0.06f), 0, 0});
        t.SetPosition(t.Position() + engine::Vec3{0, engine::Random::Range(-0.1f, 0.1f), 0});
    }
    ChangeAnimation_Idle();
    SetPathSpeed(moveSpeed);
    // The first Play comes after one second. SetAllRole must have filled role_All by then, since
    // Play takes an empty list for a victory.
    InvokeRepeating(
        std::string(kPlayTick), [this] { Play(); }, 1, 1);
    // Skill_4 and Skill_9 are permanent bonuses applied once per start; both do nothing when the
    // fighter lacks the skill.
    Skill_4();
    if (ContainsSkill(kRegenerate))
        InvokeRepeating(
            std::string(kRegenerateTick), [this] { Skill_5(); }, 1, 1);
    Skill_9();
}

void FightPig::ShowSprite(const engine::Ref<engine::GameObject>& object, const std::string& sprite) {
    if (!object) return;
    object->SetActive(true);
    if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) renderer->sprite = sprite;
}

void FightPig::OnEnable() {
    NoticeTool::RegisterNotice(NoticeEnum::REMOVEFIGHTROLE, NoticeCall(this, &FightPig::RemoveFightRole));
}

void FightPig::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::REMOVEFIGHTROLE, NoticeCall(this, &FightPig::RemoveFightRole));
    CancelInvoke(kPlayTick);
}

void FightPig::OnDestroy() {
    // The marker hangs under the fighter's parent, not under the fighter, so it would outlive the
    // fighter if it were not destroyed here.
    if (remoteMarker_) engine::GameObject::Destroy(remoteMarker_.Get());
}

// --- Choosing, walking and engaging.

void FightPig::SetAllRole(const std::vector<engine::Ref<engine::GameObject>>& opponents) {
    // The list has to be stored before Skill_6, whose HP bonus is multiplied by the number of
    // opponents.
    role_All = opponents;
    Skill_6();
}

FightPig* FightPig::FighterOf(engine::GameObject* object) const {
    return object ? object->GetComponent<FightPig>() : nullptr;
}

// Keeps two references: target is the point to walk to, the opponent's roleTarget if it has one,
// while toAttackTarget is the opponent to engage on arrival. Null clears both.
void FightPig::SetTarget(engine::GameObject* opponent) {
    if (opponent) {
        FightPig* other = FighterOf(opponent);
        target = other && other->roleTarget ? other->roleTarget : engine::Ref<engine::GameObject>(opponent);
        toAttackTarget = engine::Ref<engine::GameObject>(opponent);
    } else {
        target = {};
        toAttackTarget = {};
    }
    // Clearing these flags lets the run animation start again and lets the next Attack start a new
    // Hit timer.
    isFighting = false;
    isRun = false;
    if (attackType == AttackType::normal) {
        SetPathTarget(target);
    } else if (target) {
        const engine::Vec3 own = transform().Position();
        const engine::Vec3 at = target->transform().Position();
        // A shooter goes to the target's height, 1.8 to its left, but does not back away to the
        // left. With the target at x 5, a shooter at 0 walks to 3.2, while one at 4 keeps x 4 and
        // changes only its height.
        const engine::Vec3 spot{std::max(at.x - kShootDistance, own.x), at.y, own.z};
        if (remoteMarker_) engine::GameObject::Destroy(remoteMarker_.Get());
        remoteMarker_ = engine::Templates::Instantiate(remoteMoveTarget, spot, gameObject().Parent());
        // If the template yields nothing, a bare object serves as the marker, so the shooter still
        // has a point to walk to.
        if (!remoteMarker_) {
            remoteMarker_ = engine::GameObject::Create("remoteAttackTarget", gameObject().Parent());
            remoteMarker_->transform().SetPosition(spot);
        }
        // The component keeps the marker level with a moving target, so it is added when the
        // template does not bring it.
        auto* marker = remoteMarker_->GetComponent<RemoteAttackTarget>();
        if (!marker) marker = &remoteMarker_->AddComponent<RemoteAttackTarget>();
        marker->target = target;
        SetPathTarget(remoteMarker_);
    }
    // Attack and BeAttacked set the speed to 0, so each new walk has to restore it.
    SetPathSpeed(moveSpeed);
    reached = false;
}

// Acts only when the fighter is idle: while it is walking to an opponent or has someone engaged,
// the tick returns at once.
void FightPig::Play() {
    if (isDead || toAttackTarget || !role_FightNow.empty()) return;
    CancelInvoke(kHitTick);
    if (!role_All.empty()) {
        SetTarget(role_All[static_cast<std::size_t>(FindNewEnemy())].Get());
        return;
    }
    // No opponent is left. Stopping the tick keeps this fighter from reporting again; several
    // survivors may each report, and FightManager acts on the first FIGHTEND only.
    CancelInvoke(kPlayTick);
    ChangeAnimation_Win();
    ClearPathTarget();
    SetPathSpeed(0);
    SendResult();
}

// Returns an index into role_All, which must not be empty. If each entry is gone or 1000 or more
// away, the result is 0, and SetTarget copes with a null entry there by clearing its targets.
int FightPig::FindNewEnemy() const {
    const engine::Vec3 own = transform().Position();
    float best = 1000;
    int index = 0;
    for (std::size_t i = 0; i < role_All.size(); ++i) {
        if (!role_All[i]) continue;
        const engine::Vec3 at = role_All[i]->transform().Position();
        // Height counts six times, so fighters prefer opponents on their own level: one 3 away
        // sideways scores 3 and beats one 1 away vertically, which scores 6.
        const float dx = own.x - at.x, dy = 6 * (own.y - at.y);
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < best) {
            best = d;
            index = static_cast<int>(i);
        }
    }
    return index;
}

void FightPig::Update() {
    engine::NavMover* mover = Mover();
    const engine::Vec2 direction = mover ? mover->Direction() : engine::Vec2{};
    if (attackType == AttackType::remote) {
        SetDire(direction);
        // A shooter has arrived once it is level with its target, whatever the sideways distance;
        // the melee branch below measures the straight distance.
        if (target && !reached &&
            std::abs(transform().Position().y - target->transform().Position().y) <= minDistance) {
            reached = true;
            Attack();
        }
        return;
    }
    // During a melee fight the movement direction no longer turns the body; Attack, BeAttacked and
    // Hit set the facing instead.
    if (!isFighting) SetDire(direction);
    if (target && !reached) {
        const engine::Vec3 own = transform().Position();
        const engine::Vec3 at = target->transform().Position();
        const float dx = own.x - at.x, dy = own.y - at.y;
        if (std::sqrt(dx * dx + dy * dy) <= minDistance) {
            reached = true;
            Attack();
        }
    }
}

// Turns the walk into a fight. Update and Reached can both report the same arrival; the second
// call finds toAttackTarget empty and does nothing.
void FightPig::Attack() {
    if (!toAttackTarget) return;
    dir = Dire::Null;
    role_FightNow.push_back(toAttackTarget);
    // A melee opponent is told, so it stops and strikes back. A shooter's target is not, and goes
    // on with what it was doing.
    if (attackType == AttackType::normal)
        if (FightPig* other = FighterOf(toAttackTarget.Get())) other->BeAttacked(&gameObject());
    toAttackTarget = {};
    target = {};
    ClearPathTarget();
    SetPathSpeed(0);
    reached = true;
    if (!isFighting) {
        isFighting = true;
        TurnBody(false);
        ChangeAnimation_Idle();
        // The first strike comes after a third of the interval: with 1.5 s, at 0.5 s and then
        // every 1.5 s.
        StartHitTimer(attackInterval / 3, attackInterval);
    }
}

// The struck side of a melee engagement. It gives up its own walk, so it fights the attacker
// instead of its chosen opponent, which stays in role_All for a later Play.
void FightPig::BeAttacked(engine::GameObject* attacker) {
    dir = Dire::Null;
    const engine::Ref<engine::GameObject> ref(attacker);
    // The attacker is listed once only, since Hit strikes once per entry and a duplicate would be
    // struck twice.
    if (std::find(role_FightNow.begin(), role_FightNow.end(), ref) == role_FightNow.end())
        role_FightNow.push_back(ref);
    reached = true;
    toAttackTarget = {};
    target = {};
    ClearPathTarget();
    SetPathSpeed(0);
    // A fighter already in a fight just gains an opponent; restarting the timer would delay its
    // next strike.
    if (!isFighting) {
        isFighting = true;
        TurnBody(false);
        ChangeAnimation_Idle();
        StartHitTimer(attackInterval / 3, attackInterval);
    }
}

void FightPig::StartHitTimer(double first, double period) {
    // Cancelling first leaves a single Hit timer, also when Skill_12 changes the interval in
    // mid-fight.
    CancelInvoke(kHitTick);
    InvokeRepeating(
        std::string(kHitTick), [this] { Hit(); }, first, period);
}

// --- Striking and being struck.

void FightPig::Hit() {
    // One roll decides for the whole strike, so the opponents hit by it all take a critical hit or
    // none does.
    const bool crit = MyTool::RandomSucess_100(luck);
    if (IsPig() && !role_FightNow.empty() && role_FightNow.front())
        TurnBody(role_FightNow.front()->transform().Position().x < transform().Position().x);
    if (!role_FightNow.empty()) {
        if (crit) {
            ChangeAnimation_Crit();
            Skill_10();
        } else {
            ChangeAnimation_Attack();
        }
    }
    // Both run before the damage is worked out, so the attack gained from Skill_3 already counts
    // in this strike.
    Skill_3();
    Skill_12();
    const float delay =
        attackType == AttackType::remote && anim ? static_cast<float>(anim->CurrentClipCount()) : 0.0f;
    // Used only for the life steal of Skill_1. Opponents get the plain ap and multiply it
    // themselves, so a dodge or Skill_11 on their side does not reduce what is stolen.
    const int dealt = crit ? Round(critDamage * static_cast<float>(ap)) : ap;
    // The engaged opponents of this moment; a hit may change the list while it is walked.
    const std::vector<engine::Ref<engine::GameObject>> engaged = role_FightNow;
    // The limit counts list entries, so an entry whose fighter is gone still uses up one of the
    // maxAttackCount places.
    for (std::size_t i = 0; i < engaged.size() && static_cast<int>(i) < maxAttackCount; ++i) {
        FightPig* other = FighterOf(engaged[i].Get());
        if (!other) continue;
        other->BeHited(ap, attackType, crit, critDamage, delay);
        Skill_1(dealt);
    }
}

void FightPig::BeHited(int value, AttackType type, bool crit, float critMultiplier, float delay) {
    StartRoutine(DelayBeHited(value, type, crit, critMultiplier, delay));
}

engine::Routine FightPig::DelayBeHited(int value, AttackType type, bool crit, float critMultiplier,
                                       float delay) {
    co_await engine::WaitSeconds{delay};
    // Another hit may have killed the fighter during the wait; without this check it would die a
    // second time.
    if (isDead) co_return;
    // A dodge drops the whole hit: no damage, number, effect or sound of impact.
    if (ContainsSkill(kDodge) && Skill_7()) co_return;
    int damage = value;
    if (crit) {
        // With value 10 and multiplier 2.5 a critical hit does 25; a Skill_11 value of 20 brings
        // that down to 20.
        damage = Round(critMultiplier * static_cast<float>(value));
        if (ContainsSkill(kTough)) damage = Skill_11(damage);
    }
    hp -= damage;
    // Runs for each hit that leaves the fighter alive under 30 percent: with maxHp 100, 29 HP
    // triggers it and 40 does not.
    if (hp >= 1 && static_cast<float>(hp) < 0.3f * static_cast<float>(maxHp)) Skill_2();
    ShowHit(damage, type, crit);
    // Clamped after the number is shown, so the full damage is displayed, and before Skill_8, so
    // that its heal counts up from 0.
    hp = std::max(hp, 0);
    SetSlider();
    if (hp <= 0) {
        if (ContainsSkill(kUndying) && !skill8HasBeenUsed)
            Skill_8();
        else
            PigDie();
    }
}

void FightPig::ShowHit(int damage, AttackType type, bool crit) {
    const engine::Vec3 at = transform().Position();
    // One above the body's order, so that the number and the effect are drawn over the fighter.
    const int order = BodyOrder() + 1;
    if (auto number = engine::Templates::Instantiate(crit ? injuredLog1 : injuredLog,
                                                     at + engine::Vec3{0, 0.22f, 0}, &gameObject())) {
        if (auto* log = number->GetComponent<InjuredLog>()) log->Init(damage);
        if (auto* c = number->GetComponentInChildren<engine::Canvas>(true)) {
            c->override_sorting = true;
            c->sort_order = order;
        }
    }
    const int r = engine::Random::Range(0, 2);
    const engine::Vec3 body = pigLayerObject ? pigLayerObject->transform().Position() : at;
    std::string effect;
    engine::Vec3 place = body;
    if (type == AttackType::remote) {
        MapButtons::PlaySound(kSoundArrowHit);
        effect = crit ? critEffect_Bow : hitEffect_Bow;
        // Shooters aim for a spot left of their target, so the arrow's effect sits a little to
        // that side of the body.
        place.x -= 0.1f;
    } else {
        MapButtons::PlaySound(kSoundMeleeHit + engine::Random::Range(0, 3));
        effect = crit ? critEffect : (r == 1 ? hitEffect2 : hitEffect1);
    }
    // Made under the fighter's parent, so the effect is not removed together with a dying fighter;
    // the number above is its child.
    if (auto made = engine::Templates::Instantiate(effect, place, gameObject().Parent()))
        if (auto* hit = made->GetComponent<HitEffect>()) hit->Init(order);
}

void FightPig::PigDie() {
    // Set first, so that hits still waiting in DelayBeHited and later heals leave the dying
    // fighter alone.
    isDead = true;
    CancelInvoke(kPlayTick);
    CancelInvoke(kHitTick);
    MapButtons::PlaySound(kSoundDie);
    NoticeTool::Broadcast(NoticeEnum::REMOVEFIGHTROLE,
                          engine::Args{engine::Box(engine::Ref<engine::GameObject>(&gameObject()))});
    // Killed by a late hit after the last opponent fell: the Play tick that would have reported
    // the result is already cancelled, so it is sent here.
    if (role_All.empty()) SendResult();
    StartRoutine(Anim_PigDie());
}

engine::Routine FightPig::Anim_PigDie() {
    SetPathSpeed(0);
    ChangeAnimation_Die();
    co_await engine::WaitSeconds{kDieTime};
    engine::GameObject::Destroy(&gameObject());
}

void FightPig::RemoveFightRole(NoticeEnum, engine::Args& args) {
    const engine::Ref<engine::GameObject>& gone = engine::Arg<engine::Ref<engine::GameObject>>(args, 0);
    std::erase(role_FightNow, gone);
    std::erase(role_All, gone);
    // While toAttackTarget is set Play returns early, so clearing it is what lets a fighter on its
    // way to the dead one choose again.
    if (toAttackTarget == gone) toAttackTarget = {};
}

void FightPig::AddHp(int value) {
    // The regenerate tick is not cancelled at death; this check keeps it from healing a dead
    // fighter.
    if (hp >= maxHp || isDead) return;
    // Heals only up to maxHp: at 90 of 100, a heal of 25 adds 10. The skill animation shows only
    // for a real gain.
    const int added = std::min(value, maxHp - hp);
    hp += added;
    if (added > 0) PlaySkillAnim(1);
    SetSlider();
}

void FightPig::SetSlider() {
    // A maxHp of 0 gives an empty bar instead of a division by zero. The notice below goes out
    // even for a fighter without a slider.
    const float fraction = maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f;
    if (hpSlider) {
        hpSlider->gameObject().SetActive(true);
        hpSlider->SetValue(fraction);
    }
    NoticeTool::Broadcast(NoticeEnum::UPDATEFIGHTROLESTATE,
                          engine::Args{engine::Box(roleID), engine::Box(fraction)});
}

// --- Facing, animations and the result.

void FightPig::Anim_Run() {
    // isRun limits this to one trigger per walk, although SetDire calls it each frame; SetTarget
    // resets it.
    if (isRun || isFighting) return;
    if (hpSlider) hpSlider->gameObject().SetActive(false);
    ChangeAnimation_Run();
    isRun = true;
}

void FightPig::SetDire(engine::Vec2 d) {
    // Turning needs a stronger leftward pull than running, which keeps the body from flickering:
    // at x -0.04 the fighter runs unturned, at -0.06 a melee fighter turns. Shooters stay
    // unturned.
    TurnBody(d.x <= -0.06f && attackType == AttackType::normal);
    if (d.x <= -0.03f || d.x >= 0.03f || d.y <= -0.03f || d.y >= 0.03f) Anim_Run();
}

void FightPig::IsRight() {
    // dir remembers the side set last, to skip repeated turns. Attack and BeAttacked reset it to
    // Null because they may turn the body themselves.
    if (dir == Dire::Right) return;
    TurnBody(false);
    dir = Dire::Right;
}

void FightPig::IsLeft() {
    if (dir == Dire::Left) return;
    TurnBody(true);
    dir = Dire::Left;
}

void FightPig::Reached() {
    reached = true;
    Attack();
}

void FightPig::OnTargetReached() {
    Reached();
}

void FightPig::SendResult() {
    NoticeTool::Broadcast(NoticeEnum::FIGHTEND, engine::Args{engine::Box(true)});
}

void FightPig::ChangeAnimation_Idle() {
    if (anim) anim->SetTrigger(attackType == AttackType::remote ? trigger_FightIdle_Bow : trigger_FightIdle);
}

void FightPig::ChangeAnimation_Run() {
    if (!anim) return;
    if (attackType == AttackType::remote)
        anim->SetTrigger(trigger_FightRun_Bow);
    else
        anim->SetTrigger(engine::Random::Range(0, 2) == 0 ? trigger_FightRun : trigger_FightRun2);
}

void FightPig::ChangeAnimation_Attack() {
    if (attackType == AttackType::remote) {
        if (anim) anim->SetTrigger(trigger_FightHit_Bow);
        MapButtons::PlaySound(kSoundShoot);
        return;
    }
    if (anim) anim->SetTrigger(engine::Random::Range(0, 2) == 0 ? trigger_FightHit : trigger_FightHit2);
    const std::shared_ptr<RoleSeri> role = KoroGame::RoleModule::Instance().GetRole(roleID);
    MapButtons::PlaySound(role && role->weaponID > 0 ? kSoundWeapon : kSoundNoWeapon);
}

void FightPig::ChangeAnimation_Crit() {
    if (anim) anim->SetTrigger(attackType == AttackType::remote ? trigger_Crit_Bow : trigger_Crit);
    MapButtons::PlaySound(kSoundCrit);
}

void FightPig::ChangeAnimation_Die() {
    if (anim) anim->SetTrigger(attackType == AttackType::remote ? trigger_FightDie_Bow : trigger_FightDie);
    if (hpSlider) hpSlider->gameObject().SetActive(false);
}

void FightPig::ChangeAnimation_Win() {
    if (anim)
        anim->SetTrigger(attackType == AttackType::remote ? trigger_FightVictory_Bow : trigger_FightVictory);
}

// --- Skills.

bool FightPig::ContainsSkill(int id) const {
    return std::any_of(skill.begin(), skill.end(), [id](const SkillSeri& s) { return s.skillID == id; });
}

int FightPig::GetSkillLevel(int id) const {
    // The first entry wins. If weapon and shield give the same skill, the weapon's level is used,
    // as it is added first, and the levels are not summed.
    for (const SkillSeri& s : skill)
        if (s.skillID == id) return s.skillLevel;
    engine::Log::Error("获取技能等级失败");
    return 0;
}

// Level 1 reads the first value. A level outside the table is pulled to the nearest end with a
// warning: with three values, level 5 reads the third. A missing or empty row gives 0.
int FightPig::SkillValue(int id) const {
    auto row = SkillData::GetData(id);
    if (!row || row->value.empty()) {
        if (row) engine::Log::Error("skill " + std::to_string(id) + " has no values");
        return 0;
    }
    const int level = GetSkillLevel(id);
    const int count = static_cast<int>(row->value.size());
    const int used = std::clamp(level, 1, count);
    if (used != level)
        engine::Log::Warning("skill " + std::to_string(id) + " level " + std::to_string(level) +
                             " taken as " + std::to_string(used));
    return row->value[static_cast<std::size_t>(used - 1)];
}

void FightPig::Skill_1(int dealt) {
    if (!ContainsSkill(kLifeSteal)) return;
    AddHp(Round(static_cast<float>(SkillValue(kLifeSteal)) / 100.0f * static_cast<float>(dealt)));
}

void FightPig::Skill_2() {
    if (!ContainsSkill(kLastStand)) return;
    // Works on the current ap, so repeated triggers compound: at 20 percent, 100 becomes 120 and
    // then 144.
    ap += Round(static_cast<float>(SkillValue(kLastStand)) / 100.0f * static_cast<float>(ap));
    PlaySkillAnim(2);
}

void FightPig::Skill_3() {
    if (!ContainsSkill(kRage)) return;
    // The step is a share of the starting attack, capped at 1.5 times that: from 100 with value
    // 20, strikes go 120, 140, then 150.
    const int a = Round(static_cast<float>(SkillValue(kRage)) / 100.0f * static_cast<float>(skill3ap));
    const int cap = Round(1.5f * static_cast<float>(skill3ap));
    ap = ap + a > cap ? cap : ap + a;
    PlaySkillAnim(3);
}

void FightPig::Skill_4() {
    if (!ContainsSkill(kSweep)) return;
    // Here the table value is a number of extra opponents, not a percentage.
    maxAttackCount += SkillValue(kSweep);
    PlaySkillAnim(4);
}

void FightPig::Skill_5() {
    if (!ContainsSkill(kRegenerate)) return;
    const int h = Round(static_cast<float>(SkillValue(kRegenerate)) / 100.0f * static_cast<float>(maxHp));
    // At least 1 HP per tick, since a small share would round to nothing: 1 percent of 30 is 0.3.
    AddHp(h > 1 ? h : 1);
}

void FightPig::Skill_6() {
    if (!ContainsSkill(kUnity)) return;
    // With maxHp 100, value 5 and three opponents, this adds 15. Only the maximum rises; hp stays
    // as it is.
    maxHp += Round(static_cast<float>(SkillValue(kUnity)) / 100.0f * static_cast<float>(maxHp) *
                   static_cast<float>(role_All.size()));
    PlaySkillAnim(6);
}

bool FightPig::Skill_7() {
    if (!ContainsSkill(kDodge)) return false;
    // The roll runs from 1 to 100, so a value of 25 dodges on 1 to 25.
    if (engine::Random::Range(1, 101) > SkillValue(kDodge)) return false;
    PlaySkillAnim(7);
    return true;
}

void FightPig::Skill_8() {
    if (!ContainsSkill(kUndying)) return;
    // Marks the single use; the next time HP runs out, DelayBeHited calls PigDie.
    skill8HasBeenUsed = true;
    AddHp(Round(static_cast<float>(SkillValue(kUndying)) / 100.0f * static_cast<float>(maxHp)));
}

void FightPig::Skill_9() {
    if (!ContainsSkill(kDeadlyBlow)) return;
    // Added to the multiplier, not multiplied with it: a value of 50 turns 2 into 2.5.
    critDamage += static_cast<float>(SkillValue(kDeadlyBlow)) / 100.0f;
    PlaySkillAnim(9);
}

void FightPig::Skill_10() {
    if (!ContainsSkill(kCritHeal)) return;
    AddHp(Round(static_cast<float>(SkillValue(kCritHeal)) / 100.0f * static_cast<float>(maxHp)));
}

int FightPig::Skill_11(int critDamageTaken) {
    if (!ContainsSkill(kTough)) return critDamageTaken;
    PlaySkillAnim(11);
    return Round((1 - static_cast<float>(SkillValue(kTough)) / 100.0f) * static_cast<float>(critDamageTaken));
}

void FightPig::Skill_12() {
    if (!ContainsSkill(kSwift)) return;
    // The interval shrinks to two thirds of its start at the lowest. From 1.5 with value 10 the
    // strikes give 1.35, 1.2, 1.05 and then 1.0.
    const float floor = skill12as / 1.5f;
    // At the limit there is nothing left to change; the tolerance absorbs float error, and the
    // running timer is left alone.
    if (std::abs(attackInterval - floor) <= 0.005f) return;
    const float step = skill12as * static_cast<float>(SkillValue(kSwift)) / 100.0f;
    if (attackInterval - step > floor)
        attackInterval -= step;
    else
        attackInterval = floor;
    ChangeAttackInterval();
    PlaySkillAnim(12);
}

void FightPig::ChangeAttackInterval() {
    // Called from within a strike, so the next one is a full interval away, not a third as at the
    // start of a fight.
    StartHitTimer(attackInterval, attackInterval);
}

void FightPig::PlaySkillAnim(int id) {
    char text[16];
    // Two digits keep the name search apart: a plain 1 would also match children named with 10, 11
    // or 12.
    std::snprintf(text, sizeof text, "%02d", id);
    if (skillPos)
        for (engine::GameObject* child : skillPos->ChildrenNameContaining(text)) {
            child->SetActive(true);
            if (auto* sprite = child->GetComponent<engine::SpriteRenderer>())
                sprite->order_in_layer = BodyOrder();
            // The routine takes the text as its own string, because this local buffer is gone by
            // the time it resumes.
            StartRoutine(StopSkillAnim(text, kSkillAnimTime));
        }
    MapButtons::PlaySound(kSoundSkill);
}

engine::Routine FightPig::StopSkillAnim(std::string idText, float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (!skillPos) co_return;
    // Looks the children up again after the wait instead of keeping pointers, which could have
    // gone stale meanwhile.
    for (engine::GameObject* child : skillPos->ChildrenNameContaining(idText))
        child->SetActive(false);
}

// --- Helpers.

bool FightPig::IsPig() const {
    return MyTool::GetItemType(roleID) == ItemType::pig;
}

int FightPig::BodyOrder() const {
    if (!pigLayerObject) return 0;
    auto* sprite = pigLayerObject->GetComponent<engine::SpriteRenderer>();
    return sprite ? sprite->order_in_layer : 0;
}

engine::NavMover* FightPig::Mover() const {
    // May be null; the path helpers below then do nothing, so a fighter without a mover simply
    // stands still.
    return gameObject().GetComponent<engine::NavMover>();
}

void FightPig::SetPathTarget(const engine::Ref<engine::GameObject>& point) {
    engine::NavMover* mover = Mover();
    if (!mover) return;
    if (point)
        mover->SetTarget(point);
    else
        mover->ClearDestination();
}

void FightPig::ClearPathTarget() {
    if (engine::NavMover* mover = Mover()) mover->ClearDestination();
}

void FightPig::SetPathSpeed(float speed) {
    if (engine::NavMover* mover = Mover()) mover->SetSpeed(speed);
}

void FightPig::TurnBody(bool turned) {
    if (pigLayerObject) pigLayerObject->transform().SetTurned(turned);
}

void FightPig::RegisterComponent() {
    using T = FightPig;
    engine::EnumNames::Register<AttackType>({{"normal", AttackType::normal}, {"remote", AttackType::remote}});
    auto fields = FighterFields<T>();
    fields.push_back(engine::Field<T>("attackType", &T::attackType));
    engine::ComponentRegistry::Register<T>("FightPig", std::move(fields));
    RemoteAttackTarget::RegisterComponent();
}

void RemoteAttackTarget::Update() {
    if (target) {
        const engine::Vec3 own = transform().Position();
        // Follows only the target's height and keeps its own x, so the shooter's distance does not
        // shift as the target walks.
        transform().SetPosition({own.x, target->transform().Position().y, own.z});
        isStart = true;
    } else if (isStart) {
        // Removes itself only after it has had a target, so a marker not yet given one survives
        // its first frames.
        engine::GameObject::Destroy(&gameObject());
    }
}

void RemoteAttackTarget::RegisterComponent() {
    engine::ComponentRegistry::Register<RemoteAttackTarget>("RemoteAttackTarget");
}
