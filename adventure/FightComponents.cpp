#include "adventure/FightComponents.h"

#include "adventure/FightEnemy.h"
#include "adventure/FightManager.h"
#include "adventure/FightPig.h"
#include "adventure/FightRoleStatePanel.h"
#include "adventure/HitEffect.h"
#include "adventure/InjuredLog.h"

void RegisterFightComponents() {
    FightManager::RegisterComponent();
    FightPig::RegisterComponent();
    FightEnemy::RegisterComponent();
    FightRoleStatePanel::RegisterComponent();
    FightRoleState::RegisterComponent();
    HitEffect::RegisterComponent();
    InjuredLog::RegisterComponent();
}
