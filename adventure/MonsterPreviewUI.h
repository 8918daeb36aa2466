#pragma once
#include <array>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ButtonFastLock.h"
#include "framework/KoroFrame.h"

// One enemy row of the preview: level, name, picture, the boss mark, the skill with its value at
// the enemy's level (or "无技能" without one) and the row's own HP, attack, crit rate and attack
// interval (the technology multipliers of the fight are not shown).
class PreMonsterBox : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> lvText, monsterNameText, bossText, skillNameText, skillMessageText;
    engine::Ref<engine::Image> monsterIcon, skillIcon;
    std::vector<engine::Ref<engine::Text>> propTexts;  // HP, attack, crit rate, attack interval

    void Set(int enemyID);

    static void RegisterComponent();
};

// The enemy preview UI_MonsterPreview, opened by the fight manager with [79, list of enemy ids]:
// one row per enemy (the rows are the children of boxParent). Confirm starts the fight
// (FIGHTBEGIN2), or opens the boss banner UI_BossRound when a listed enemy is a boss; a second
// press within the lock time does nothing. Back sends EXITFROMPREVIEW. Both close the window.
class MonsterPreviewUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> boxParent;
    engine::Ref<engine::Button> comfirmButton, backButton;
    engine::Ref<KoroFramework::ButtonFastLock> buttonFastLock;

    std::vector<engine::Ref<engine::GameObject>> preMonsterBoxes;
    std::vector<int> allEnemy;
    bool isBoss = false;

    void Init(engine::Args& args) override;
    void Confirm();
    void Back();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
};
