/*
 * Runs the home map: it numbers plots and decoration rows, rebuilds the walking targets from the
 * home level and turns queued jobs into walking pigs. Notices drive most of it. ADDHOMEMTASK fills
 * dic, and a RUN starts at most one job from it and may queue a stroll; StartTask then settles
 * role, destination and start point before handing them to a Pig. Strolls draw from lists that
 * UpdateUnlockPart fills, so UPDATEUNLOCKPART_HOME has to come first. After a level-up that notice
 * is sent either by HomeLevelUp at once or by Reveal after its camera move.
 */
#include "buildings/Home_New.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "buildings/BaseBox_Building.h"
#include "buildings/Building.h"
#include "buildings/DecorationBaseList.h"
#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/nav/Navigation.h"
#include "framework/AccountModule.h"
#include "framework/KoroFrame.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "framework/RandomTools.h"
#include "state/HouseModule.h"
#include "state/LanguageModule.h"
#include "state/LogicModule.h"
#include "state/MyTool.h"
#include "state/RoleModule.h"
#include "state/WalkingRoleModule.h"
#include "tables/RoleData.h"
#include "world/GameScenesManager.h"
#include "world/Pig.h"

using KoroFramework::NoticeCall;
using KoroFramework::NoticeTool;
using Targets = std::vector<engine::Ref<engine::GameObject>>;

namespace {

// Walks a fixed hierarchy: part, then group (0 for pigs, 1 for visitors), then kind (0 normal, 1
// special), then the points. The order of the children is therefore part of the data, and a part
// lacking a group or kind adds nothing.
void AppendChildren(engine::GameObject* part, int group, int kind, Targets& into) {
    if (!part || part->ChildCount() <= group) return;
    engine::GameObject* holder = part->Child(group);
    if (holder->ChildCount() <= kind) return;
    engine::GameObject* list = holder->Child(kind);
    for (int i = 0; i < list->ChildCount(); ++i)
        into.emplace_back(list->Child(i));
}

engine::Vec3 PositionOf(engine::GameObject* object) {
    return object->transform().Position();
}

// Visitors are given positions instead of objects, so a point that moves later is not followed
// until the lists are rebuilt.
void AppendPoints(engine::GameObject* part, int group, int kind, std::vector<engine::Vec3>& into) {
    Targets points;
    AppendChildren(part, group, kind, points);
    for (const auto& point : points)
        into.push_back(PositionOf(point.Get()));
}

}  // namespace

void Home_New::Start() {
    // Plot ids follow child order: the first child gets kFirstPlotID, the third kFirstPlotID + 2.
    // A child without the component still uses up its number, so reordering or removing children
    // shifts the ids.
    if (buildingBaseBoxParent)
        for (int i = 0; i < buildingBaseBoxParent->ChildCount(); ++i)
            if (auto* plot = buildingBaseBoxParent->Child(i)->GetComponent<BaseBox_Building>())
                plot->SetBaseBoxID(BaseBox_Building::kFirstPlotID + i);
    if (decorationBaseListParent)
        for (int j = 0; j < decorationBaseListParent->ChildCount(); ++j)
            if (auto* row = decorationBaseListParent->Child(j)->GetComponent<DecorationBaseList>())
                row->Set(j);
    if (KoroGame::AccountModule::Instance().IshighLevelAccount()) {
        const auto keys = RoleData::GetKeys();
        // Adds roles in table order until the keys, kMaxHighLevelPigs or the free houses run out;
        // the house check is repeated before every role.
        for (std::size_t i = 0; i < keys.size() && i < static_cast<std::size_t>(kMaxHighLevelPigs); ++i) {
            if (!KoroGame::HouseModule::Instance().HaveFreeHouse()) break;
            KoroGame::RoleModule::Instance().AddRole(keys[i]);
        }
    }
    // Home_New hears its own broadcast through the listener set in OnEnable, which gives the
    // target lists and covers their first fill.
    NoticeTool::Broadcast(NoticeEnum::UPDATEUNLOCKPART_HOME);
}

void Home_New::RegisterNotices(bool on) {
    // One table serves both directions, so a notice added here is registered and unregistered
    // alike.
    const std::pair<NoticeEnum, NoticeCall> listeners[] = {
        {NoticeEnum::UPDATEUNLOCKPART_HOME, NoticeCall(this, &Home_New::UpdateUnlockPart)},
        {NoticeEnum::ADDHOMEMTASK, NoticeCall(this, &Home_New::AddHomeTask)},
        {NoticeEnum::CANCELHOMETASK, NoticeCall(this, &Home_New::CancelHomeTask)},
        {NoticeEnum::UPDATEWALKINGROLES, NoticeCall(this, &Home_New::UpdateWalkingRoles)},
        {NoticeEnum::RUN, NoticeCall(this, &Home_New::Run)},
        {NoticeEnum::ASKFORVISITORTARGET, NoticeCall(this, &Home_New::AskForVisitorTarget)},
        {NoticeEnum::GOTOBUILDING, NoticeCall(this, &Home_New::GoToBuilding)},
        {NoticeEnum::HOMELEVELUP, NoticeCall(this, &Home_New::HomeLevelUp)},
        {NoticeEnum::CLEARHOMEROLES, NoticeCall(this, &Home_New::ClearHomeRoles)},
        {NoticeEnum::UNLOCKNEWAREA, NoticeCall(this, &Home_New::UnlockNewArea)}};
    for (const auto& [id, call] : listeners) {
        if (on)
            NoticeTool::RegisterNotice(id, call);
        else
            NoticeTool::UnRegisterNotice(id, call);
    }
}

void Home_New::OnEnable() {
    instance_ = engine::Ref<Home_New>(this);
    RegisterNotices(true);
}

void Home_New::OnDisable() {
    RegisterNotices(false);
    // Cleared only while it still points here; if another Home_New has been enabled meanwhile, its
    // reference survives.
    if (instance_.Get() == this) instance_ = {};
}

void Home_New::UpdateUnlockPart(NoticeEnum, engine::Args&) {
    const int level = MyTool::GetHomeLevel();
    // The lists are rebuilt from nothing on each notice; without clearing, every run would add the
    // same points again.
    pigScrollNormalTargets.clear();
    pigScrollSpecialTargets.clear();
    visitorScrollNormalTargets.clear();
    visitorScrollSpecialTargets.clear();
    // Home level 3 opens parts 0, 1 and 2; level 0 leaves all four lists empty.
    for (int i = 0; i < level && i < static_cast<int>(targetParts.size()); ++i) {
        engine::GameObject* part = targetParts[i].Get();
        AppendChildren(part, 0, 0, pigScrollNormalTargets);
        AppendChildren(part, 0, 1, pigScrollSpecialTargets);
        AppendPoints(part, 1, 0, visitorScrollNormalTargets);
        AppendPoints(part, 1, 1, visitorScrollSpecialTargets);
    }
    // Cover k stays until home level k + 2: cover 0 goes at level 2, cover 1 at level 3.
    for (int k = 0; k < static_cast<int>(lockCovers.size()); ++k)
        if (lockCovers[k]) lockCovers[k]->SetActive(level < k + 2);
    SendVisitorTargets();
    // Comes after the covers have been switched, so the scan meets the map in its new state.
    engine::Navigation::Current().Rescan();
}

void Home_New::SendVisitorTargets() {
    NoticeTool::Broadcast(NoticeEnum::UPDATEVISITORNORMALTARGETS,
                          engine::Args{engine::Box(visitorScrollNormalTargets)});
    NoticeTool::Broadcast(NoticeEnum::UPDATEVISITORSPECIALTARGETS,
                          engine::Args{engine::Box(visitorScrollSpecialTargets)});
}

// The answer is a broadcast of both lists, so it reaches every listener and not just the one that
// asked.
void Home_New::AskForVisitorTarget(NoticeEnum, engine::Args&) {
    SendVisitorTargets();
}

void Home_New::AddHomeTask(NoticeEnum, engine::Args& args) {
    // The arguments are role, building and type. The counter never goes back, so a key is not
    // reused and emplace does not meet an existing entry.
    dic.emplace(taskID, HomeTask(engine::Arg<int>(args, 0), engine::Arg<int>(args, 1),
                                 engine::Arg<RequestRoleType>(args, 2)));
    ++taskID;
}

void Home_New::CancelHomeTask(NoticeEnum, engine::Args& args) {
    const int role = engine::Arg<int>(args, 0);
    const auto type = engine::Arg<RequestRoleType>(args, 1);
    // Removes every queued job with this role and type, whatever its building. A job that has
    // already started has left dic and is not affected.
    std::erase_if(
        dic, [&](const auto& entry) { return entry.second.roleID == role && entry.second.type == type; });
}

void Home_New::UpdateWalkingRoles(NoticeEnum, engine::Args&) {
    DropDestroyedRoles();
}

// A pig marked for destruction can still have a set reference, so both conditions are tested.
void Home_New::DropDestroyedRoles() {
    std::erase_if(roles,
                  [](const engine::Ref<Pig>& pig) { return !pig || pig->gameObject().IsDestroying(); });
}

// Pigs at work in these states count as free for a stroll, along with idle ones. StartPointOf has
// a case for each state listed here, so the two lists must stay in step.
std::vector<int> Home_New::FreeRoles() {
    std::vector<int> free;
    auto& module = KoroGame::RoleModule::Instance();
    for (RoleState state : {RoleState::idle, RoleState::bookMaking, RoleState::cooking, RoleState::forging,
                            RoleState::technology, RoleState::warTechnology}) {
        const auto found = module.FindAllRole(state);
        free.insert(free.end(), found.begin(), found.end());
    }
    return free;
}

// A job for any pig needs only one free role, while a job naming a role waits as long as that role
// is walking, whatever its state.
bool Home_New::CanStart(const HomeTask& task, bool anyFree) const {
    if (task.roleID == 0) return anyFree;
    return !KoroGame::WalkingRoleModule::Instance().IsWalking(task.roleID);
}

void Home_New::Run(NoticeEnum, engine::Args&) {
    const std::vector<int> free = FreeRoles();
    // Jobs that cannot start yet are passed over and stay queued, so one blocked role does not
    // hold up the rest.
    for (const auto& [key, task] : dic) {
        if (!CanStart(task, !free.empty())) continue;
        StartTask(key);
        // Leaving at once is required: StartTask erases the entry this loop stands on, and going
        // on would use an invalid iterator. It also limits a RUN to one started job.
        break;
    }
    // Read again because the job just started may have changed which roles are free. On the early
    // return below scrollTime stands still, so the wait for the next stroll is paused and not
    // lost.
    const std::vector<int> freeNow = FreeRoles();
    if (freeNow.empty() || KoroFramework::LogicModule::Instance().IsInTU()) return;
    const int count = static_cast<int>(freeNow.size());
    // Up to kManyFreePigs, each further free pig shortens the wait by one RUN; above that the wait
    // is drawn anew on every RUN.
    const int interval =
        count <= kManyFreePigs ? kStrollBase - count : KoroFramework::RandomTools::GetRandomInt(1, 3);
    if (scrollTime >= interval) {
        // The stroll is only queued here, after the loop above has run, so it can start on the
        // next RUN at the earliest.
        dic.emplace(taskID++, HomeTask(0, 0, RequestRoleType::stroll));
        scrollTime = 0;
    }
    // This also runs right after the reset, so counting resumes at 1. With a steady interval of 3
    // a stroll is queued on every third RUN.
    ++scrollTime;
}

// Draws from one index range that holds the normal targets first and the special ones after them:
// with 5 normal and 2 special targets, index 6 is special target 1. The index goes back to the
// caller for its log message.
engine::GameObject* Home_New::DrawScrollTarget(int& index) {
    const int normal = static_cast<int>(pigScrollNormalTargets.size());
    const int total = normal + static_cast<int>(pigScrollSpecialTargets.size());
    std::vector<int> candidates;
    // The last two draws are left out, so with three or more targets a place is not repeated until
    // two others have been drawn.
    for (int k = 0; k < total; ++k)
        if (k != lastNum && k != lastLastNum) candidates.push_back(k);
    // With one or two targets all may be excluded; index 0 is then used even if it repeats. With
    // no targets index 0 fits neither list and the result is null.
    index =
        candidates.empty()
            ? 0
            : candidates[KoroFramework::RandomTools::GetRandomInt(0, static_cast<int>(candidates.size()))];
    lastLastNum = lastNum;
    lastNum = index;
    if (index < normal) return pigScrollNormalTargets[index].Get();
    if (index - normal < static_cast<int>(pigScrollSpecialTargets.size()))
        return pigScrollSpecialTargets[index - normal].Get();
    return nullptr;
}

// Finds the point where pigs stop at a building by searching the plots for its id. The first plot
// with that id decides: if its building or pigTarget is missing, the result is null and no further
// plot is tried. Callers must handle null.
engine::GameObject* Home_New::GetBuildingTarget(int buildingID) const {
    if (!buildingBaseBoxParent) {
        engine::Log::Error("GetBuildingTarget: buildingBaseBoxParent is null");
        return nullptr;
    }
    for (int i = 0; i < buildingBaseBoxParent->ChildCount(); ++i) {
        auto* plot = buildingBaseBoxParent->Child(i)->GetComponent<BaseBox_Building>();
        if (!plot) {
            engine::Log::Warning(
                "GetBuildingTarget: BaseBox_Building component not found on child at index " +
                std::to_string(i));
            continue;
        }
        if (plot->buildingID != buildingID) continue;
        Building* building = plot->building ? plot->building->GetComponent<Building>() : nullptr;
        if (!building) {
            engine::Log::Warning("GetBuildingTarget: Building component not found for building ID " +
                                 std::to_string(buildingID));
            return nullptr;
        }
        if (!building->pigTarget) {
            engine::Log::Warning("GetBuildingTarget: pigTarget is null for building ID " +
                                 std::to_string(buildingID));
            return nullptr;
        }
        return building->pigTarget.Get();
    }
    engine::Log::Warning("GetBuildingTarget: No building found with ID " + std::to_string(buildingID));
    return nullptr;
}

// Returns the first usable target of the type in plot order. Unlike the search by id, a matching
// plot without a building or pigTarget is skipped and the search goes on.
engine::GameObject* Home_New::GetBuildingTargetByType(BuildingData::BuildingEnum type) const {
    const std::string name = std::to_string(static_cast<int>(type));
    engine::Log::Info("Searching for building of type: " + name);
    if (buildingBaseBoxParent)
        for (int i = 0; i < buildingBaseBoxParent->ChildCount(); ++i) {
            auto* plot = buildingBaseBoxParent->Child(i)->GetComponent<BaseBox_Building>();
            if (!plot) {
                engine::Log::Info("BaseBox_Building component not found on child at index " +
                                  std::to_string(i));
                continue;
            }
            if (plot->buildingID == 0) continue;
            auto row = BuildingData::GetData(plot->buildingID);
            if (!row || row->BuildingType != type) continue;
            Building* building = plot->building ? plot->building->GetComponent<Building>() : nullptr;
            if (!building) {
                engine::Log::Info("Building component not found for building ID " +
                                  std::to_string(plot->buildingID));
                continue;
            }
            if (!building->pigTarget) {
                engine::Log::Info("pigTarget is null for building ID " + std::to_string(plot->buildingID));
                continue;
            }
            engine::Log::Info("Found matching building of type " + name + " with ID " +
                              std::to_string(plot->buildingID));
            return building->pigTarget.Get();
        }
    engine::Log::Info("No matching building found for type " + name);
    return nullptr;
}

void Home_New::GoToBuilding(NoticeEnum, engine::Args& args) {
    engine::GameObject* target = GetBuildingTargetByType(engine::Arg<BuildingData::BuildingEnum>(args, 0));
    engine::Camera* camera = engine::Camera::Main();
    if (!target || !camera) return;
    engine::Vec3 at = camera->transform().Position();
    // Only the height changes and the camera jumps there in one step; its x and z stay as they
    // were.
    at.y = PositionOf(target).y;
    camera->transform().SetPosition(at);
}

// Picks where a pig sets out. A job for a named role starts at that role's house, while a stroll
// starts at the building that fits the role's state, so a cooking pig leaves from the restaurant.
// A role without a record is treated as idle and starts at its house.
engine::GameObject* Home_New::StartPointOf(int roleID, bool buildingJob) const {
    const int house = KoroGame::HouseModule::Instance().FindRoleHouse(roleID);
    if (buildingJob) return GetBuildingTarget(house);
    using E = BuildingData::BuildingEnum;
    E kind = E::house;
    auto record = KoroGame::RoleModule::Instance().GetRole(roleID);
    switch (record ? record->state : RoleState::idle) {
        case RoleState::idle:
            return GetBuildingTarget(house);
        case RoleState::technology:
            kind = E::technology;
            break;
        case RoleState::forging:
            kind = E::smithy;
            break;
        case RoleState::cooking:
            kind = E::restaurant;
            break;
        case RoleState::warTechnology:
            kind = E::warTechnology;
            break;
        case RoleState::bookMaking:
            kind = E::school;
            break;
        default:
            // The cases above cover the states FreeRoles collects. A state added there without a
            // case here would log this error and start from the house.
            engine::Log::Error("不应出现的情况");
            return GetBuildingTarget(house);
    }
    return GetBuildingTarget(MyTool::GetbuildingID(kind));
}

// Takes a job out of the queue and puts it on a pig, in the order role, destination, existing pig,
// start point. A new pig is made only once all of these are settled, so a job that fails earlier
// leaves nothing on the map.
void Home_New::StartTask(int key) {
    auto it = dic.find(key);
    if (it == dic.end()) {
        engine::Log::Warning("[WARNING] 任务 " + std::to_string(key) + " 不存在或已被移除");
        return;
    }
    // Copied because erase destroys the entry. Erasing up front also means that a job failing on
    // any return below is dropped and not tried again.
    const HomeTask task = it->second;
    dic.erase(it);
    DropDestroyedRoles();
    const bool buildingJob = task.roleID != 0;
    int role = task.roleID;
    if (!buildingJob) {
        std::vector<int> free = FreeRoles();
        // Prefers free roles without a pig on the map: with 3, 5 and 8 free and 5 already out, the
        // draw is between 3 and 8. If all are out, any free role may be drawn and its pig gets a
        // new target.
        std::vector<int> notOut;
        for (int id : free)
            if (std::none_of(roles.begin(), roles.end(),
                             [id](const auto& pig) { return pig && pig->roleID == id; }))
                notOut.push_back(id);
        if (!notOut.empty()) free = notOut;
        if (free.empty()) {
            engine::Log::Warning("[WARNING] 没有可用角色执行任务 " + std::to_string(key));
            return;
        }
        // The list is not empty here, and the draw relies on the upper bound being excluded.
        role = free[KoroFramework::RandomTools::GetRandomInt(0, static_cast<int>(free.size()))];
    }
    if (!MyTool::RoleDataHaveRole(role)) {
        engine::Log::Warning("[WARNING] 角色 " + std::to_string(role) + " 数据异常");
        return;
    }
    engine::GameObject* destination = nullptr;
    RequestRoleType type = task.type;
    if (buildingJob) {
        destination = GetBuildingTarget(task.buildingID);
        if (!destination) {
            engine::Log::Error("[ERROR] 建筑 " + std::to_string(task.buildingID) + " 目标点不存在");
            return;
        }
    } else {
        int index = 0;
        destination = DrawScrollTarget(index);
        if (!destination) {
            engine::Log::Warning("[WARNING] 无效的滚动目标索引 " + std::to_string(index));
            return;
        }
        // Only a job for any pig that came with type None is settled by the target's name; strolls
        // queued by Run already carry their type. The match is case-sensitive and the first hit
        // wins, so a name holding both swim and sit gives swim, and one without a hit gives sleep.
        if (type == RequestRoleType::None) {
            const std::string& name = destination->Name();
            type = name.find("CatchBug") != std::string::npos ? RequestRoleType::catchBug
                   : name.find("swim") != std::string::npos   ? RequestRoleType::swim
                   : name.find("sit") != std::string::npos    ? RequestRoleType::sitChair
                                                              : RequestRoleType::sleep;
        }
    }
    // Looks for a pig already walking as this role, newest first, so that it is redirected and the
    // role does not appear twice.
    Pig* pig = nullptr;
    for (auto r = roles.rbegin(); r != roles.rend(); ++r)
        if (*r && (*r)->roleID == role) {
            pig = r->Get();
            break;
        }
    engine::GameObject* start = StartPointOf(role, buildingJob);
    if (!start) {
        engine::Log::Error("[ERROR] 角色 " + std::to_string(role) + " 的起始点不存在");
        return;
    }
    if (!pig) {
        GameScenesManager* scenes = GameScenesManager::instance.Get();
        // Without a GameScenesManager the pig is created with a null parent.
        engine::Ref<Pig> made =
            Pig::Instantiate(PositionOf(start), scenes ? scenes->pigParent.Get() : nullptr);
        if (!made) {
            engine::Log::Error("[ERROR] 角色实例化失败");
            return;
        }
        // Listing the pig here lets later jobs find it again and ClearHomeRoles remove it.
        roles.push_back(made);
        pig = made.Get();
    }
    if (buildingJob)
        pig->SetTarget_2(role, PositionOf(start), PositionOf(destination), task.buildingID, type);
    else
        pig->SetTarget(role, PositionOf(start), PositionOf(destination), type);
}

void Home_New::ClearHomeRoles(NoticeEnum, engine::Args&) {
    for (auto r = roles.rbegin(); r != roles.rend(); ++r) {
        if (!*r || (*r)->gameObject().IsDestroying()) continue;
        // The walking record has to go with the pig; CanStart would otherwise hold back every
        // later job that names this role.
        KoroGame::WalkingRoleModule::Instance().RemoveWalkingRole((*r)->roleID);
        engine::GameObject::Destroy(&(*r)->gameObject());
    }
    roles.clear();
    dic.clear();
}

void Home_New::HomeLevelUp(NoticeEnum, engine::Args& args) {
    const int level = engine::Arg<int>(args, 0);
    // Levels 2 to 4 are left to UnlockNewArea, whose routine sends this notice once the camera has
    // arrived; sending it here would lift the cover too early. Level 5, for example, is updated at
    // once.
    if (level < 2 || level > 4) NoticeTool::Broadcast(NoticeEnum::UPDATEUNLOCKPART_HOME);
    auto& language = KoroGame::LanguageModule::Instance();
    const int statuary = MyTool::GetbuildingID(BuildingData::BuildingEnum::statuary);
    // Pages are shown in the order they are added: the statuary's level-up, the unlocked scenes,
    // then the buildings.
    std::vector<GeneralSeri> pages{MyTool::GetBuildingLevelUpGeneral(statuary)};
    const int now = MyTool::GetHomeLevel();
    // These strings are language keys and also the stem of the description key, which adds 介绍: 渔场
    // is described by 渔场介绍. Level 4 gives two scene pages, and a level without a case gives none.
    std::vector<std::string> maps;
    switch (now) {
        case 2:
            maps = {"渔场"};
            break;
        case 3:
            maps = {"贸易"};
            break;
        case 4:
            maps = {"矿场", "伐木场"};
            break;
        case 5:
            maps = {"动物园"};
            break;
        default:
            break;
    }
    for (const std::string& map : maps) {
        const std::string name = language.GetLanguage(map);
        pages.emplace_back(GeneralType::unlockScene,
                           engine::NumberText::Format(language.GetLanguage("解锁场景小标题"), name),
                           engine::NumberText::Format(language.GetLanguage("解锁场景信息"), name,
                                                      language.GetLanguage(map + "介绍")));
    }
    for (int key : BuildingData::GetKeys()) {
        auto row = BuildingData::GetData(key);
        // An exact match lists only the buildings that become available at this level, not those
        // from lower levels.
        if (!row || row->BuildingLevel != now) continue;
        const std::string name = MyTool::GetBuildingName(key);
        pages.emplace_back(GeneralType::canBuild,
                           engine::NumberText::Format(language.GetLanguage("可建造小标题"), name),
                           engine::NumberText::Format(language.GetLanguage("可建造信息"), name,
                                                      MyTool::GetBuildingMessage(key)));
    }
    KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_General, pages, true);
}

void Home_New::UnlockNewArea(NoticeEnum, engine::Args&) {
    const int level = MyTool::GetHomeLevel();
    // The same range as in HomeLevelUp; if the two differ, a level would get the update twice or
    // not at all.
    if (level < 2 || level > 4) return;
    StartRoutine(Reveal(level));
}

// Runs over several frames under UI_Mask: move the camera to the unlocked area, wait, lift the
// cover, show the effect, wait, remove the mask. Every path has to reach the final HideFrame, or
// the mask would stay up.
engine::Routine Home_New::Reveal(int level) {
    KoroGame::KoroFrame::ShowFrame(FrameData::FrameEnum::UI_Mask);
    // Level 2 uses effect 0 and level 4 effect 2. If the entry is missing or unset, the camera
    // stays put but the unlock notice is still sent.
    engine::GameObject* effect =
        level - 2 < static_cast<int>(unlockEffect.size()) ? unlockEffect[level - 2].Get() : nullptr;
    engine::Camera* camera = engine::Camera::Main();
    if (effect && camera) {
        engine::Vec3 target = camera->transform().Position();
        target.y = PositionOf(effect).y;
        const float distance = std::fabs(target.y - camera->transform().Position().y);
        // The last argument grows with the distance, so a move over 20 units gets 2 and one over 5
        // units gets 0.5.
        engine::Tween::Move(camera->gameObject(), target, distance * 0.1);
        // Waits until the camera is within 0.2 of the target height, since an exact comparison of
        // floats might never hold. The main camera is fetched again after each pause because it
        // may have changed; if there is none, the wait ends.
        while (camera && std::fabs(camera->transform().Position().y - target.y) > 0.2f) {
            co_await engine::NextPhysicsStep{};
            camera = engine::Camera::Main();
        }
    }
    co_await engine::WaitSeconds{1};
    // Sent before the effect is switched on, so the cover is already gone when the effect appears.
    NoticeTool::Broadcast(NoticeEnum::UPDATEUNLOCKPART_HOME);
    if (effect) effect->SetActive(true);
    co_await engine::WaitSeconds{1};
    KoroGame::KoroFrame::HideFrame(FrameData::FrameEnum::UI_Mask);
}

void Home_New::RegisterComponent() {
    using engine::Field;
    using T = Home_New;
    // The strings name the template fields and must stay as they are if a member is renamed.
    engine::ComponentRegistry::Register<T>(
        "Home_New", {Field<T>("buildingBaseBoxParent", &T::buildingBaseBoxParent),
                     Field<T>("decorationBaseListParent", &T::decorationBaseListParent),
                     Field<T>("targetParts", &T::targetParts), Field<T>("lockCovers", &T::lockCovers),
                     Field<T>("unlockEffect", &T::unlockEffect)});
}
