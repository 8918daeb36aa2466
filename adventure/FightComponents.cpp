#include "adventure/FightComponents.h"

#include "adventure/FightEnemy.h"
#include "adventure/FightPig.h"
#include "adventure/FightRoleStatePanel.h"
#include "adventure/HitEffect.h"
#include "adventure/InjuredLog.h"

void RegisterFightComponents() {
    FightPig::RegisterComponent();
    FightEnemy::RegisterComponent();
    FightRoleStatePanel::RegisterComponent();
    FightRoleState::RegisterComponent();
    HitEffect::RegisterComponent();
    InjuredLog::RegisterComponent();
}
