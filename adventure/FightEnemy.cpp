/*
 * Adapts the common fighter to table-driven enemies. SetRole loads the row, scales its numbers and
 * calls Init, which sets the animator controller and then runs the base set-up. From then on the
 * base class drives the fight and calls back into the overrides here, which translate its
 * animation requests into the state names of the row kept in row_.
 */
#include "adventure/FightEnemy.h"

#include "adventure/HitEffect.h"
#include "engine/ComponentRegistry.h"
#include "engine/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavComponents.h"
#include "engine/ui/Slider.h"
#include "framework/CacheModule.h"
#include "framework/NoticeTool.h"
#include "state/AllTechnologyModule.h"
#include "state/MyTool.h"
#include "tables/EnemyData.h"

using KoroFramework::NoticeTool;
using KoroGame::AllTechnologyModule;

void FightEnemy::SetRole(int id) {
    roleID = id;
    row_ = EnemyData::GetData(id);
    const AllTechnologyModule& tech = AllTechnologyModule::Instance();
    if (row_) {
        // The multiplier is applied before rounding, and hp starts equal to maxHp: an HP2 of 50
        // with a skill2 of 0.5 gives 25 for both.
        maxHp = hp = MyTool::ToIntMidpointRounding(static_cast<float>(row_->HP2) * tech.skill2);
        ap = MyTool::ToIntMidpointRounding(static_cast<float>(row_->AP) * tech.skill1);
        luck = MyTool::ToIntMidpointRounding(static_cast<float>(row_->StrikeRate) * tech.skill3);
        attackInterval = row_->AttackInterval * tech.skill4;
        moveSpeed = row_->MoveSpeed;
        maxAttackCount = row_->MaxAttackCount;
    }
    critDamage = 2;
    // Copies of the scaled values, so these two lines must come after the block above.
    skill3ap = ap;
    skill12as = attackInterval;
    if (shieldPic) shieldPic->SetActive(false);
    if (row_) skill.emplace_back(row_->SkillID, row_->SkillLevel);
    attackType = AttackType::normal;
    Init();
}

void FightEnemy::Init() {
    if (row_ && anim) {
        auto loaded = KoroFramework::CacheModule::Instance().Load<KoroFramework::CacheModule::Controller>(
            row_->Animator);
        if (loaded && loaded->controller) anim->SetController(loaded->controller);
    }
    dieEffect = kDieEffect;
    FightPig::Init();
}

void FightEnemy::Update() {
    // A normalized time of 1 means the clip has played through once. Crits use the same state, so
    // they fall back to idle here too.
    if (row_ && anim && anim->IsName(row_->Animation_Attack) && anim->NormalizedTime() >= 1)
        ChangeAnimation_Idle();
    FightPig::Update();
}

void FightEnemy::SetDire(engine::Vec2 d) {
    TurnBody(d.x >= 0.03f);
    // Small movements inside the 0.03 band start no run. A direction of (0.01, 0.5) runs, but
    // passes false to TurnBody because only x decides the facing.
    if (d.x <= -0.03f || d.x >= 0.03f || d.y <= -0.03f || d.y >= 0.03f) Anim_Run();
}

void FightEnemy::SendResult() {
    NoticeTool::Broadcast(NoticeEnum::FIGHTEND, engine::Args{engine::Box(false)});
}

void FightEnemy::PlayState(const std::string& state) {
    // Asking again for the running state does not restart it, so repeated calls are harmless to
    // the clip.
    if (!anim || state.empty() || anim->IsName(state)) return;
    anim->Play(state);
}

void FightEnemy::ChangeAnimation_Idle() {
    if (row_) PlayState(row_->Animation_Idle);
}

void FightEnemy::ChangeAnimation_Run() {
    if (row_) PlayState(row_->Animation_Run);
}

void FightEnemy::ChangeAnimation_Attack() {
    if (row_) PlayState(row_->Animation_Attack);
}

void FightEnemy::ChangeAnimation_Crit() {
    if (row_) PlayState(row_->Animation_Attack);
}

void FightEnemy::ChangeAnimation_Die() {
    if (hpSlider) hpSlider->gameObject().SetActive(false);
    const engine::Vec3 body =
        pigLayerObject ? pigLayerObject->transform().Position() : transform().Position();
    // The effect is put under the fighter's parent, not under the fighter, so it doesn't depend on
    // the body's lifetime. Its order is one above the body's, to draw in front.
    if (auto made = engine::Templates::Instantiate(dieEffect, body, gameObject().Parent()))
        if (auto* effect = made->GetComponent<HitEffect>()) effect->Init(BodyOrder() + 1);
    if (row_) PlayState(row_->Animation_Die);
}

void FightEnemy::ChangeAnimation_Win() {
    if (row_) PlayState(row_->Animation_Idle);
}

void FightEnemy::RegisterComponent() {
    engine::ComponentRegistry::Register<FightEnemy>("FightEnemy", FighterFields<FightEnemy>());
}
