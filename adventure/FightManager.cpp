/*
 * Runs a fight from its request to the return to the map, driven by notices. FIGHTBEGIN stores the
 * ids, places the background and opens the monster preview; FIGHTBEGIN2 then spawns both sides,
 * and the first FIGHTEND fixes the result. The result window follows after a delay, and FIGHTCLEAR
 * and FIGHTCLEAR2 remove the field behind a transition. Leaving from the preview skips straight to
 * that removal. The stored ids and adventureType steer every stage, so they must stay unchanged
 * until the next FIGHTBEGIN.
 */
#include "adventure/FightManager.h"

#include <algorithm>
#include <string>

#include "adventure/FightPig.h"
#include "adventure/FightRoleStatePanel.h"
#include "buildings/MapButtons.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "engine/nav/Navigation.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/AdventureModule.h"
#include "state/BranchAdventureModule.h"
#include "state/DataModule.h"
#include "state/EnemyModule.h"
#include "state/GameAnalyticsModule.h"
#include "state/ItemsModule.h"
#include "state/MyTool.h"
#include "state/PlayTimeModule.h"
#include "state/ResourcesAdventureModule.h"
#include "state/ResourcesAdventureTimesModule.h"
#include "state/RoleModule.h"
#include "state/WeaponModule.h"
#include "tables/AdventureData.h"
#include "tables/BranchAdventureData.h"
#include "tables/EnemyData.h"
#include "tables/FightData.h"
#include "tables/ResourcesAdventureData.h"

using FrameEnum = FrameData::FrameEnum;
using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using KoroGame::KoroFrame;

namespace {

constexpr int kSoundSetUp = 36;
constexpr int kSoundMainFight = 51;
constexpr int kSoundIslandFight = 52;
constexpr int kSoundBranchFight = 53;
constexpr int kSoundLeave = 49;

const char* TypeName(AdventureType type) {
    switch (type) {
        case AdventureType::main:
            return "main";
        case AdventureType::resources:
            return "resources";
        case AdventureType::branch:
            return "branch";
    }
    return "unknown";
}

// Whether the value is one of the three kinds of adventure.
bool IsKnown(AdventureType type) {
    return type == AdventureType::main || type == AdventureType::resources || type == AdventureType::branch;
}

}  // namespace

void FightManager::Start() {
    // The spawning methods instantiate from these two paths, so they have to be set before a fight
    // starts.
    pig = kPigTemplate;
    enemy = kEnemyTemplate;
}

void FightManager::OnEnable() {
    // These four are heard for as long as the manager is active. FIGHTEND and FIGHTCLEAR2 are
    // registered later, each just for the stage that waits for it.
    NoticeTool::RegisterNotice(NoticeEnum::FIGHTBEGIN, NoticeCall(this, &FightManager::InitFight));
    NoticeTool::RegisterNotice(NoticeEnum::FIGHTBEGIN2, NoticeCall(this, &FightManager::FightBegin2));
    NoticeTool::RegisterNotice(NoticeEnum::FIGHTCLEAR, NoticeCall(this, &FightManager::Clear));
    NoticeTool::RegisterNotice(NoticeEnum::EXITFROMPREVIEW,
                               NoticeCall(this, &FightManager::ExitFromMonserPriview));
}

void FightManager::OnDisable() {
    NoticeTool::UnRegisterNotice(NoticeEnum::FIGHTBEGIN, NoticeCall(this, &FightManager::InitFight));
    NoticeTool::UnRegisterNotice(NoticeEnum::FIGHTBEGIN2, NoticeCall(this, &FightManager::FightBegin2));
    NoticeTool::UnRegisterNotice(NoticeEnum::FIGHTCLEAR, NoticeCall(this, &FightManager::Clear));
    NoticeTool::UnRegisterNotice(NoticeEnum::EXITFROMPREVIEW,
                                 NoticeCall(this, &FightManager::ExitFromMonserPriview));
}

// --- Setting up.

void FightManager::InitFight(NoticeEnum, engine::Args& args) {
    MapButtons::PlaySound(kSoundSetUp);
    // The arguments have the order in which BeginFight sends them: two ids, the boss flag and the
    // kind. For a branch or island fight id1 is the type and id2 the adventure; for a main fight
    // id1 is the level and id2 the step reached.
    id1 = engine::Arg<int>(args, 0);
    id2 = engine::Arg<int>(args, 1);
    isBoss = engine::Arg<bool>(args, 2);
    adventureType = engine::Arg<AdventureType>(args, 3);
    round = 0;
    switch (adventureType) {
        case AdventureType::main: {
            if (auto level = AdventureData::GetData(id1)) {
                // Clamps the step to the list, so a negative id2 counts nothing and a large one
                // counts the whole list.
                const int steps = std::min(std::max(id2, 0), static_cast<int>(level->AdventureType.size()));
                for (int i = 0; i < steps; ++i) {
                    const std::string& kind = level->AdventureType[static_cast<std::size_t>(i)];
                    // Counts the fights before the current step, which InitEnemy adds to the
                    // number of enemies. With the steps fight, event, boss and an id2 of 2, only
                    // indexes 0 and 1 are looked at and round becomes 1.
                    if (kind == "fight" || kind == "boss") ++round;
                }
            }
            const int area = KoroGame::AdventureModule::Instance().GetAreaNow();
            // Areas count from 1 and the list from 0, so area 1 takes maps[0]. An area outside the
            // list is logged and the fight goes on without a background.
            if (area >= 1 && area <= static_cast<int>(maps.size()))
                PlaceBackground(maps[static_cast<std::size_t>(area - 1)]);
            else
                engine::Log::Error("FightManager has no background for area " + std::to_string(area));
            break;
        }
        case AdventureType::resources:
            if (auto background = KoroGame::ResourcesAdventureModule::GetResourcesFightBG(id1))
                PlaceBackground(background->path);
            break;
        case AdventureType::branch:
            PlaceBackground(BranchBackground(id1));
            break;
    }
    // Only drops the references of an earlier fight; the objects themselves are destroyed in
    // Clear2.
    pigObjects.clear();
    enemyObjects.clear();
    if (adventureType == AdventureType::main) {
        // The preview gets the enemy ids of the level, while the actual line-up is drawn later in
        // InitEnemy. No fighter exists until FIGHTBEGIN2 arrives.
        KoroFrame::ShowFrame(FrameEnum::UI_MonsterPreview,
                             KoroGame::EnemyModule::Instance().GetLevelEnemyList(MainEnemyLevel(), isBoss));
    } else if (IsKnown(adventureType)) {
        typeID = id1;
        adventureID = id2;
        KoroFrame::ShowFrame(FrameEnum::UI_MonsterPreview, RowEnemies(true));
    }
}

void FightManager::PlaceBackground(const std::string& templatePath) {
    // An empty path means there is no background to place, and map keeps its value.
    if (templatePath.empty()) return;
    engine::GameObject* parent = mapParent ? mapParent.Get() : &gameObject();
    map = engine::Templates::Instantiate(templatePath, parent->transform().Position(), parent);
}

std::string FightManager::BranchBackground(int branchTypeID) {
    const std::vector<int> keys = BranchAdventureData::GetKeys();
    if (keys.empty()) return {};
    // The first row of the type decides, so all adventures of a type share one background. A type
    // without rows falls back to the first row of the table, and an empty table gives an empty
    // path.
    for (int key : keys)
        if (auto row = BranchAdventureData::GetData(key); row && row->BranchTypeID == branchTypeID)
            return row->fightBG;
    auto first = BranchAdventureData::GetData(keys.front());
    return first ? first->fightBG : std::string();
}

int FightManager::MainEnemyLevel() const {
    auto level = AdventureData::GetData(id1);
    // A missing level or fight row gives enemy level 0 instead of stopping the set-up.
    if (!level) return 0;
    auto fight = FightData::GetData(level->FightID);
    return fight ? static_cast<int>(fight->EnemyLevel) : 0;
}

std::vector<int> FightManager::RowEnemies(bool all) const {
    std::vector<int> listed;
    if (adventureType == AdventureType::resources) {
        if (auto row = ResourcesAdventureData::GetData(adventureID))
            listed.assign(row->EnemyID.begin(), row->EnemyID.end());
    } else if (adventureType == AdventureType::branch) {
        if (auto row = BranchAdventureData::GetData(adventureID))
            listed.assign(row->EnemyID.begin(), row->EnemyID.end());
    }
    std::vector<int> ids;
    for (int id : listed) {
        // A 0 marks an unused place in the row. For the ids 5, 0, 7 the preview (all = true) gets
        // 5 and 7, while the spawning (all = false) stops at the gap and gets only 5.
        if (id != 0)
            ids.push_back(id);
        else if (!all)
            break;
    }
    return ids;
}

// --- Starting.

void FightManager::FightBegin2(NoticeEnum, engine::Args&) {
    // The panel has to be active before InitPig fills it; DestroyField hides it again.
    if (roleStatePanel) roleStatePanel->SetActive(true);
    switch (adventureType) {
        case AdventureType::main:
            MapButtons::PlaySound(kSoundMainFight);
            InitEnemy();
            break;
        case AdventureType::resources:
            MapButtons::PlaySound(kSoundIslandFight);
            typeID = id1;
            adventureID = id2;
            InitEnemy_Resources();
            break;
        case AdventureType::branch:
            MapButtons::PlaySound(kSoundBranchFight);
            typeID = id1;
            adventureID = id2;
            InitEnemy_Branch();
            break;
    }
    // Both sides must exist before the two start calls, because each of these hands one side's
    // list to the other. The rescan comes after them, with every fighter in place.
    InitPig();
    EnemyStart();
    PigStart();
    engine::Navigation::Current().Rescan();
    // Opens the guard for this fight before FIGHTEND is listened to, so that the first result is
    // accepted and later ones are not.
    isSended = false;
    NoticeTool::RegisterNotice(NoticeEnum::FIGHTEND, NoticeCall(this, &FightManager::DelayFinish));
}

std::vector<int> FightManager::GetEnemyList(int level) {
    return KoroGame::EnemyModule::Instance().GetLevelEnemyList(level, false);
}

int FightManager::GetEnemy(int level) {
    const std::vector<int> list = GetEnemyList(level);
    if (list.empty()) return 0;
    // The upper bound of the integer range is exclusive, so the size itself is never drawn as an
    // index. The empty list is handled above, because there would be nothing to draw from.
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

int FightManager::GetBoss(int level) {
    const std::vector<int> list = KoroGame::EnemyModule::Instance().GetLevelEnemyList(level, true);
    if (list.empty()) return 0;
    auto row = EnemyData::GetData(list.front());
    // Only the first id of the boss list is considered, and only if its row is marked as a boss;
    // otherwise 0 tells the caller that there is none.
    return row && row->IsBoss ? list.front() : 0;
}

void FightManager::InitEnemy() {
    const int level = MainEnemyLevel();
    int count = round;
    // Later fights of a level are larger: a BaseEnemyCount of 3 with two fights already behind
    // gives 5 enemies. Without a fight row only the round counts.
    if (auto row = AdventureData::GetData(id1))
        if (auto fight = FightData::GetData(row->FightID)) count += fight->BaseEnemyCount;
    const int points = static_cast<int>(enemyStart.size());
    // One enemy stands on each spawn point, so the count is cut to the points. SpawnEnemy indexes
    // enemyStart with the slot and relies on this limit.
    if (count > points) {
        engine::Log::Error("FightData配置基础敌人数超出范围");
        count = points;
    }
    auto& met = KoroGame::EnemyModule::Instance();
    const std::vector<int> normal = GetEnemyList(level);
    for (int slot = 0; slot < count; ++slot) {
        int id = 0;
        // Slot 0 is the boss in a boss fight and otherwise the first normal enemy. Slot 1 takes
        // the second normal enemy if there is one, and the remaining slots are random, so the same
        // enemy may appear several times.
        if (slot == 0 && isBoss) {
            id = GetBoss(level);
            if (id != 0 && !met.HaveKey(id)) met.AddEnemy(id);
        } else if (slot == 0) {
            id = normal.empty() ? 0 : normal[0];
        } else if (slot == 1) {
            id = normal.size() >= 2 ? normal[1] : GetEnemy(level);
        } else {
            id = GetEnemy(level);
        }
        // An enemy is recorded as met only if it was really spawned, and HaveKey keeps it from
        // being added twice.
        if (SpawnEnemy(slot, id) && !met.HaveKey(id)) met.AddEnemy(id);
    }
}

void FightManager::InitEnemy_Resources() {
    SpawnListedEnemies(RowEnemies(false));
}

void FightManager::InitEnemy_Branch() {
    SpawnListedEnemies(RowEnemies(false));
}

void FightManager::SpawnListedEnemies(const std::vector<int>& ids) {
    const std::size_t points = enemyStart.size();
    if (ids.size() > points)
        engine::Log::Error("FightManager: " + std::to_string(ids.size()) + " enemies for " +
                           std::to_string(points) + " spawn points");
    // Ids beyond the last spawn point are left out, after the error above has reported both
    // numbers.
    for (std::size_t i = 0; i < ids.size() && i < points; ++i)
        SpawnEnemy(static_cast<int>(i), ids[i]);
}

engine::GameObject* FightManager::SpawnEnemy(int slot, int enemyID) {
    // Id 0 means that the lists had no enemy for this slot. The slot stays empty and the null
    // result keeps the caller from recording it.
    if (enemyID == 0) {
        engine::Log::Error("FightManager: no enemy for slot " + std::to_string(slot) + " of level " +
                           std::to_string(id1));
        return nullptr;
    }
    const engine::Ref<engine::GameObject>& point = enemyStart[static_cast<std::size_t>(slot)];
    // An unset point falls back to the manager's own position, so the enemy still appears.
    const engine::Vec3 at = point ? point->transform().Position() : transform().Position();
    engine::Ref<engine::GameObject> made = engine::Templates::Instantiate(enemy, at, &gameObject());
    if (!made) return nullptr;
    // The lookup by FightPig also finds a FightEnemy, whose override of SetRole then loads the
    // enemy row.
    if (auto* fighter = made->GetComponent<FightPig>()) fighter->SetRole(enemyID);
    enemyObjects.push_back(made);
    return made.Get();
}

void FightManager::InitPig() {
    // The team consists of the roles working in the adventure slot. It may be empty, and then no
    // pig is spawned.
    const std::vector<int> team =
        KoroGame::RoleModule::Instance().GetWokringRole(KoroGame::AdventureModule::adventureSlotID);
    if (team.size() > pigStart.size())
        engine::Log::Error("FightManager: " + std::to_string(team.size()) + " pigs for " +
                           std::to_string(pigStart.size()) + " spawn points");
    for (std::size_t i = 0; i < team.size() && i < pigStart.size(); ++i) {
        const engine::Vec3 at = pigStart[i] ? pigStart[i]->transform().Position() : transform().Position();
        engine::Ref<engine::GameObject> made = engine::Templates::Instantiate(pig, at, &gameObject());
        // A pig that could not be made is skipped, and the next one still takes its own point
        // because the index counts team members.
        if (!made) continue;
        if (auto* fighter = made->GetComponent<FightPig>()) fighter->SetRole(team[i]);
        pigObjects.push_back(made);
    }
    // The panel gets the ids of the whole team, not the list of spawned objects.
    if (roleStatePanel)
        if (auto* panel = roleStatePanel->GetComponent<FightRoleStatePanel>()) panel->SetRoleStatePanel(team);
}

void FightManager::EnemyStart() {
    // Clears the enemies' targets and tells every pig whom it can fight. PigStart does the same
    // with the sides swapped, so both calls are needed before either side knows its opponents.
    for (auto& e : enemyObjects)
        if (auto* fighter = e ? e->GetComponent<FightPig>() : nullptr) fighter->SetTarget(nullptr);
    for (auto& p : pigObjects)
        if (auto* fighter = p ? p->GetComponent<FightPig>() : nullptr) fighter->SetAllRole(enemyObjects);
}

void FightManager::PigStart() {
    for (auto& p : pigObjects)
        if (auto* fighter = p ? p->GetComponent<FightPig>() : nullptr) fighter->SetTarget(nullptr);
    for (auto& e : enemyObjects)
        if (auto* fighter = e ? e->GetComponent<FightPig>() : nullptr) fighter->SetAllRole(pigObjects);
}

// --- The result.

void FightManager::DelayFinish(NoticeEnum, engine::Args& args) {
    // Both sides report their win with the same notice, so a second report may follow the first.
    // Only the first one counts.
    if (isSended) return;
    isSended = true;
    // Must be read before SendResultEvent, which reports isWin.
    isWin = engine::Arg<bool>(args, 0);
    NoticeTool::UnRegisterNotice(NoticeEnum::FIGHTEND, NoticeCall(this, &FightManager::DelayFinish));
    SendResultEvent();
    if (!isWin) {
        Invoke([this] { FinishFightLose(); }, kResultDelay);
        return;
    }
    // Progress is stored at once, while the rewards and the result window wait for kResultDelay. A
    // main fight is identified by id1 alone; the other two use the ids stored in FightBegin2. A
    // lost fight returned above and changes no progress.
    switch (adventureType) {
        case AdventureType::branch:
            KoroGame::BranchAdventureModule::Instance().CompleteAdventure(typeID, adventureID);
            break;
        case AdventureType::resources:
            KoroGame::ResourcesAdventureModule::Instance().UpgradeAdventure(typeID, adventureID);
            break;
        case AdventureType::main:
            KoroGame::AdventureModule::Instance().UpgradeAdventure(id1);
            break;
    }
    Invoke([this] { FinishFightWin(); }, kResultDelay);
}

void FightManager::SendResultEvent() const {
    GameAnalyticsModule::Properties properties;
    // Joins kind and ids into one text: an island fight with the ids 3 and 7 is reported as
    // "resources:3-7".
    properties.Add("Level", engine::Box(std::string(TypeName(adventureType)) + ":" + std::to_string(id1) +
                                        "-" + std::to_string(id2)));
    const auto team =
        KoroGame::RoleModule::Instance().GetWokringRole(KoroGame::AdventureModule::adventureSlotID);
    // Counts the pigs assigned to the adventure, not those still standing at the end.
    properties.Add("PigCount", engine::Box(std::to_string(team.size())));
    properties.Add("Result", engine::Box(std::string(isWin ? "True" : "False")));
    properties.Add("PlayTime", engine::Box(std::to_string(KoroGame::PlayTimeModule::Instance().timeSecond)));
    GameAnalyticsModule::Instance().OnEvent("FightResult", properties);
}

void FightManager::FinishFightWin() {
    KoroGame::DataModule::Instance().AddDataCount(DataType::fightCount, 1);
    KoroFrame::ShowFrame(FrameEnum::UI_FightWin);
    // Only a won island fight uses up one of the adventure times here. A main fight gets no reward
    // in this method.
    if (adventureType == AdventureType::resources) {
        GetResourcesReward();
        KoroGame::ResourcesAdventureTimesModule::Instance().UseAdventureTimes();
    } else if (adventureType == AdventureType::branch) {
        GetBranchReward();
    }
}

void FightManager::FinishFightLose() {
    KoroFrame::ShowFrame(FrameEnum::UI_FightFail);
}

std::vector<RewardSeri> FightManager::GetResourcesReward() {
    std::vector<RewardSeri> rewards;
    auto row = ResourcesAdventureData::GetData(adventureID);
    if (!row) return rewards;
    // The base reward is certain; the lines added in the loop below depend on their rate.
    rewards.emplace_back(row->BaseRewardID, row->BaseRewardCount);
    const auto& items = KoroGame::ItemsModule::Instance();
    const auto& weapons = KoroGame::WeaponModule::Instance();
    for (std::size_t i = 0; i < row->OtherRewardLevel.size(); ++i) {
        const int level = row->OtherRewardLevel[i];
        // A level of 0 leaves out just this entry, and later entries are still looked at. The
        // lists for rate and count are read at the same index, and a missing value there counts as
        // 0.
        if (level == 0) continue;
        std::vector<int> pool;
        // The kind is one value for the whole row, so the entries differ only in level, rate and
        // count. An unknown kind adds nothing.
        const std::string& kind = row->OtherRewardType;
        if (kind == "wood") {
            pool = items.FindAllItemsDataUnderLevel_ItemType(KoroGame::ItemsModule::itemType_Wood, level);
        } else if (kind == "ore") {
            pool = items.FindAllItemsDataUnderLevel_ItemType(KoroGame::ItemsModule::itemType_Ore, level);
        } else if (kind == "seedAndFry") {
            pool = items.FindAllItemsDataUnderLevel_ItemType(KoroGame::ItemsModule::itemType_Seed, level);
            for (int id :
                 items.FindAllItemsDataUnderLevel_ItemType(KoroGame::ItemsModule::itemType_Fry, level))
                pool.push_back(id);
        } else if (kind == "weapon") {
            for (int type = 1; type <= 3; ++type)
                for (int id : weapons.FindAllWeaponByLevelFromData(level, type))
                    pool.push_back(id);
        } else {
            continue;
        }
        const int rate = i < row->Rate.size() ? static_cast<int>(row->Rate[i]) : 0;
        // The chance is drawn once per entry, not per item. It comes before the test for an empty
        // pool, so that error is logged only when a reward was actually due.
        if (!MyTool::RandomSucess_100(rate)) continue;
        if (pool.empty()) {
            engine::Log::Error("ResourcesAdventureData " + std::to_string(adventureID) + ": no " + kind +
                               " of level " + std::to_string(level) + " to reward");
            continue;
        }
        const int count = i < row->OtherRewardCount.size() ? static_cast<int>(row->OtherRewardCount[i]) : 0;
        // Each unit is drawn separately and may repeat: a count of 3 gives three lines of one item
        // each, possibly all of the same item.
        for (int k = 0; k < count; ++k)
            rewards.emplace_back(
                pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))], 1);
    }
    // Hands the collected list over for granting. FinishFightWin ignores the returned copy, so
    // without this call the rewards would be lost.
    MyTool::AddListItem(rewards);
    return rewards;
}

std::vector<RewardSeri> FightManager::GetBranchReward() {
    std::vector<RewardSeri> rewards;
    auto row = BranchAdventureData::GetData(id2);
    if (!row) return rewards;
    // The list ends at the first id 0, unlike the levels of the island rewards. For the ids 11,
    // 12, 0, 13 with the single count 5, the result is 11 five times and 12 with a count of 0.
    for (std::size_t i = 0; i < row->RewardID.size() && row->RewardID[i] != 0; ++i)
        rewards.emplace_back(row->RewardID[i],
                             i < row->RewardCount.size() ? static_cast<int>(row->RewardCount[i]) : 0);
    MyTool::AddListItem(rewards);
    return rewards;
}

// --- Clearing.

void FightManager::Clear(NoticeEnum, engine::Args&) {
    // Registered before the transition window is shown, so the notice for the second half cannot
    // be missed. The field stays in place until then.
    NoticeTool::RegisterNotice(NoticeEnum::FIGHTCLEAR2, NoticeCall(this, &FightManager::Clear2));
    KoroFrame::ShowFrame(FrameEnum::UI_Transition);
}

void FightManager::Clear2(NoticeEnum, engine::Args&) {
    NoticeTool::UnRegisterNotice(NoticeEnum::FIGHTCLEAR2, NoticeCall(this, &FightManager::Clear2));
    // The fighters have to be destroyed before DestroyField, which empties both lists and with
    // them the references needed here.
    for (auto& o : pigObjects)
        if (o) engine::GameObject::Destroy(o.Get());
    for (auto& o : enemyObjects)
        if (o) engine::GameObject::Destroy(o.Get());
    DestroyField();
    ReturnToMap();
}

void FightManager::ExitFromMonserPriview(NoticeEnum, engine::Args&) {
    // No fighters have to be destroyed, since InitFight emptied the lists and nothing is spawned
    // during the preview.
    DestroyField();
    ReturnToMap();
}

void FightManager::DestroyField() {
    pigObjects.clear();
    enemyObjects.clear();
    if (map) engine::GameObject::Destroy(map.Get());
    // Resetting the reference keeps a later call from destroying the same background again.
    map = {};
    if (roleStatePanel) roleStatePanel->SetActive(false);
}

void FightManager::ReturnToMap() {
    MapButtons::PlaySound(kSoundLeave);
    // A branch fight reopens the area map on its branch tab with the type in id1 selected; the
    // other kinds have the adventure scene set up again for their kind.
    if (adventureType == AdventureType::branch)
        KoroFrame::ShowFrame(FrameEnum::UI_AdventureAreaMap, AdventureType::branch, true, id1);
    else
        NoticeTool::Broadcast(NoticeEnum::INITADVENTURESCENE, engine::Args{engine::Box(adventureType)});
    // Brings back the bottom bar that BeginFight switched off with false.
    NoticeTool::Broadcast(NoticeEnum::SETBASETABSTATE, engine::Args{engine::Box(true)});
}

void FightManager::RegisterComponent() {
    using engine::Field;
    using T = FightManager;
    engine::ComponentRegistry::Register<T>(
        "FightManager", {Field<T>("pigStart", &T::pigStart), Field<T>("enemyStart", &T::enemyStart),
                         Field<T>("mapParent", &T::mapParent), Field<T>("maps", &T::maps),
                         Field<T>("roleStatePanel", &T::roleStatePanel)});
}
