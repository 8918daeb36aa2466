#pragma once
#include <string>
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"
#include "state/RewardSeri.h"
#include "world/AdventureType.h"

// The real-time fight of the adventure map, one object in the map driven only by notices:
//
//   FIGHTBEGIN [id1, id2, isBoss, AdventureType]  the background goes up and the enemy preview
//                                                 UI_MonsterPreview opens with the enemy ids;
//   FIGHTBEGIN2                                   the enemies and the adventure team are made
//                                                 at their spawn points and set on each other;
//   FIGHTEND [pigs won]                           the first one only: the analytics event, on a
//                                                 win the progress at once, 3 s later the win
//                                                 panel (with the fight counter and, for islands
//                                                 and branches, the rewards and for islands one
//                                                 attempt used) or the fail panel;
//   FIGHTCLEAR                                    the transition UI_Transition opens; at its
//   FIGHTCLEAR2                                   middle the field is cleared and the area map
//                                                 comes back;
//   EXITFROMPREVIEW                               back out of the preview: nothing saved.
//
// id1 and id2 are, by AdventureType: main: the AdventureData level and the 0-based step index
// (an earlier "fight" or "boss" step of the level adds an enemy); resources: the island and its
// ResourcesAdventureData level; branch: the branch type and its BranchAdventureData level.
//
// The manager owns the fighters it made and the background; both go when the field is cleared.
// More enemies than spawn points get one per point, with the error
// "FightData配置基础敌人数超出范围" (and a log for an island or branch row); a slot without an
// enemy id, or a team larger than the pig points or the HP boxes, is logged and left out.
class FightManager : public engine::Component {
  public:
    static constexpr const char* kPigTemplate = "Prefabs/role/Pig_Fight";
    static constexpr const char* kEnemyTemplate = "Prefabs/role/Enemy_Fight";
    // Seconds from the result to its panel.
    static constexpr double kResultDelay = 3.0;

    // Scene fields.
    std::vector<engine::Ref<engine::GameObject>> pigStart;    // the pigs' spawn points, in team order
    std::vector<engine::Ref<engine::GameObject>> enemyStart;  // the enemies' spawn points
    engine::Ref<engine::GameObject> mapParent;                // where the background goes
    std::vector<std::string> maps;                            // main backgrounds: area n at n - 1
    engine::Ref<engine::GameObject> roleStatePanel;           // the pigs' HP panel

    std::string pig, enemy;  // the fighter templates, set when the object starts
    std::vector<engine::Ref<engine::GameObject>> pigObjects, enemyObjects;
    int id1 = 0, id2 = 0;
    int round = 0;
    bool isBoss = false;
    AdventureType adventureType = AdventureType::main;
    int typeID = 0, adventureID = 0;
    bool isWin = false;
    bool isSended = false;
    engine::Ref<engine::GameObject> map;

    void InitFight(NoticeEnum id, engine::Args& args);
    void FightBegin2(NoticeEnum id, engine::Args& args);
    void DelayFinish(NoticeEnum id, engine::Args& args);
    void Clear(NoticeEnum id, engine::Args& args);
    void Clear2(NoticeEnum id, engine::Args& args);
    void ExitFromMonserPriview(NoticeEnum id, engine::Args& args);

    void FinishFightWin();
    void FinishFightLose();
    // The island reward of the ResourcesAdventureData row adventureID: its base line and the
    // rolled extra lines; granted and shown.
    std::vector<RewardSeri> GetResourcesReward();
    // The reward of the BranchAdventureData row id2, up to its first id 0; granted and shown.
    std::vector<RewardSeri> GetBranchReward();

    // The enemies a main fight of the level meets: the normal ones in table order; a uniformly
    // random one of them (0 when none); the level's first boss in table order (0 when none).
    static std::vector<int> GetEnemyList(int level);
    static int GetEnemy(int level);
    static int GetBoss(int level);

    static void RegisterComponent();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void InitEnemy();
    void InitEnemy_Resources();
    void InitEnemy_Branch();
    // Spawns enemy `enemyID` at enemyStart point `slot` and lists it.
    engine::GameObject* SpawnEnemy(int slot, int enemyID);
    void SpawnListedEnemies(const std::vector<int>& ids);
    void InitPig();
    void EnemyStart();
    void PigStart();
    // The enemy ids that the island or branch row lists before its first 0 (all non-zero
    // entries when `all`).
    std::vector<int> RowEnemies(bool all) const;
    // The FightData enemy level of the main level id1 (0 when a row is missing).
    int MainEnemyLevel() const;
    void PlaceBackground(const std::string& templatePath);
    // The fight background of a branch type: the fightBG of the type's first row (table order),
    // that of the table's first row for a type without rows.
    static std::string BranchBackground(int branchTypeID);
    void SendResultEvent() const;
    // Steps shared by Clear2 and the back button: the area map comes back.
    void ReturnToMap();
    void DestroyField();
};
