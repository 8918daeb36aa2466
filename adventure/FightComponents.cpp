/*
 * Registers the fight's components one by one, each through its own static method. FightEnemy
 * derives from FightPig but is still registered separately, since each class enters under its own
 * name and field list. Some of the headers above supply several of these classes.
 */
#include "adventure/FightComponents.h"

#include "adventure/FightEnemy.h"
#include "adventure/FightManager.h"
#include "adventure/FightPanels.h"
#include "adventure/FightPig.h"
#include "adventure/FightRoleStatePanel.h"
#include "adventure/HitEffect.h"
#include "adventure/InjuredLog.h"
#include "adventure/MonsterPreviewUI.h"

void RegisterFightComponents() {
    FightManager::RegisterComponent();
    FightPig::RegisterComponent();
    FightEnemy::RegisterComponent();
    FightRoleStatePanel::RegisterComponent();
    FightRoleState::RegisterComponent();
    HitEffect::RegisterComponent();
    InjuredLog::RegisterComponent();
    MonsterPreviewUI::RegisterComponent();
    PreMonsterBox::RegisterComponent();
    BossRoundUI::RegisterComponent();
    FightWinUI::RegisterComponent();
    FightFailUI::RegisterComponent();
}
