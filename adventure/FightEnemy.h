#pragma once
#include <memory>
#include <string>

#include "adventure/FightPig.h"
#include "engine/Math.h"

class EnemyData;

// An enemy fighter: the numbers of its EnemyData row with the technology multipliers on them,
// always melee, its own animator controller with the row's four states played by name (an attack
// state that has played to its end falls back to idle), no sounds of its own, and a death
// effect. Its side's win is FIGHTEND [false].
class FightEnemy : public FightPig {
  public:
    static constexpr const char* kDieEffect = "Prefabs/role/HitEffectDie";

    std::string dieEffect;  // set by Init

    void SetRole(int roleID) override;
    void Init() override;
    void SetDire(engine::Vec2 direction) override;
    void SendResult() override;
    void ChangeAnimation_Idle() override;
    void ChangeAnimation_Run() override;
    void ChangeAnimation_Attack() override;
    void ChangeAnimation_Crit() override;
    void ChangeAnimation_Die() override;
    void ChangeAnimation_Win() override;

    static void RegisterComponent();

  protected:
    void Update() override;

  private:
    // Plays the state unless it is the current one.
    void PlayState(const std::string& state);

    std::shared_ptr<const EnemyData> row_;
};
