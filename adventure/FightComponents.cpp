#include "adventure/FightComponents.h"

#include "adventure/FightRoleStatePanel.h"
#include "adventure/HitEffect.h"
#include "adventure/InjuredLog.h"

void RegisterFightComponents() {
    FightRoleStatePanel::RegisterComponent();
    FightRoleState::RegisterComponent();
    HitEffect::RegisterComponent();
    InjuredLog::RegisterComponent();
}
