/*
 * Keeps a queue of walking tasks for the pigs of a scene and sends the pigs out. Notices add tasks
 * to dic or cancel them; Run starts at most one per tick through CanStartTask and StartTask, and
 * queues a stroll itself when free pigs have waited long enough. StartTask reuses a pig object in
 * roles or makes a new one, and Target picks its destination. UpdateUnlockPart collects the
 * targets of the open map parts: Target draws from those for pigs, SendVisitorTarget broadcasts
 * those for visitors. What differs between scenes comes from rules_ and from callbacks, which are
 * tested before they are called.
 */
#include "lands/SceneDispatch.h"

#include <algorithm>

#include "engine/Box.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "framework/NoticeCall.h"
#include "framework/NoticeTool.h"
#include "state/LogicModule.h"
#include "state/TimerModule.h"
#include "state/WalkingRoleModule.h"
#include "world/Pig.h"

using KoroFramework::NoticeTool;
using KoroGame::WalkingRoleModule;

namespace {

// Used for the debug log; a type without a case, such as sleep, prints as "other".
const char* TypeName(RequestRoleType type) {
    switch (type) {
        case RequestRoleType::watering:
            return "watering";
        case RequestRoleType::harvest_Farm:
            return "harvest_Farm";
        case RequestRoleType::harvest_Fish:
            return "harvest_Fish";
        case RequestRoleType::feedFish:
            return "feedFish";
        case RequestRoleType::RunLand_Fish:
            return "RunLand_Fish";
        case RequestRoleType::RunLand_Farm:
            return "RunLand_Farm";
        case RequestRoleType::recorded:
            return "recorded";
        case RequestRoleType::stroll:
            return "stroll";
        default:
            return "other";
    }
}

// Keeps the objects, not their positions, because Target later reads the position and, for special
// targets, the name. AppendPoints below copies the positions at once.
void Append(engine::GameObject* holder, std::vector<engine::Ref<engine::GameObject>>& out) {
    if (!holder) return;
    for (int i = 0; i < holder->ChildCount(); ++i)
        out.emplace_back(holder->Child(i));
}

void AppendPoints(engine::GameObject* holder, std::vector<engine::Vec3>& out) {
    if (!holder) return;
    for (int i = 0; i < holder->ChildCount(); ++i)
        out.push_back(holder->Child(i)->transform().Position());
}

// Null passes through, so lookups can be chained. The index must not be negative, as the upper
// bound alone is tested.
engine::GameObject* ChildOf(engine::GameObject* o, int index) {
    return o && index < o->ChildCount() ? o->Child(index) : nullptr;
}

}  // namespace

// One list serves both directions, so a notice added here is also unregistered. The handlers
// capture this: the dispatch has to stay alive until Listen was called with on = false for the
// same owner.
void SceneDispatch::Listen(engine::Component& owner, bool on) {
    using KoroFramework::NoticeCall;
    auto use = [on](NoticeEnum id, const NoticeCall& call) {
        if (on)
            NoticeTool::RegisterNotice(id, call);
        else
            NoticeTool::UnRegisterNotice(id, call);
    };
    engine::Component* o = &owner;
    use(rules_.unlockPart, NoticeCall::Bind(o, [this](NoticeEnum, engine::Args& a) {
            if (targetParts) UpdateUnlockPart(engine::Arg<int>(a, 0), *targetParts);
        }));
    use(rules_.addTask, NoticeCall::Bind(o, [this](NoticeEnum, engine::Args& a) {
            AddTask(engine::Arg<int>(a, 0), engine::Arg<RequestRoleType>(a, 1));
        }));
    // An optional notice; a scene whose rules leave it unset gets no handler for it.
    if (rules_.cancelTask)
        use(*rules_.cancelTask, NoticeCall::Bind(o, [this](NoticeEnum, engine::Args& a) {
            CancelTask(engine::Arg<int>(a, 0), engine::Arg<RequestRoleType>(a, 1));
        }));
    use(NoticeEnum::UPDATEWALKINGROLES,
        NoticeCall::Bind(o, [this](NoticeEnum, engine::Args&) { UpdateWakingRoles(); }));
    use(NoticeEnum::RUN, NoticeCall::Bind(o, [this](NoticeEnum, engine::Args&) { Run(); }));
    use(NoticeEnum::ASKFORVISITORTARGET,
        NoticeCall::Bind(o, [this](NoticeEnum, engine::Args&) { SendVisitorTarget(); }));
    if (rules_.reInitGame)
        use(NoticeEnum::REINITGAME, NoticeCall::Bind(o, [this](NoticeEnum, engine::Args&) { ReInitGame(); }));
    if (rules_.oneKeyHarvest)
        use(*rules_.oneKeyHarvest, NoticeCall::Bind(o, [this](NoticeEnum, engine::Args&) {
            if (oneKeyHarvest) oneKeyHarvest();
        }));
}

void SceneDispatch::AddTask(int landID, RequestRoleType type) {
    // Applies to the types listed in refusedTwice; others may queue repeatedly. If such a task
    // waits for plot 5, a second one of that type for plot 5 is dropped, while one for plot 6 is
    // added.
    if (std::find(rules_.refusedTwice.begin(), rules_.refusedTwice.end(), type) != rules_.refusedTwice.end())
        for (const auto& [key, task] : dic)
            if (task.landID == landID && task.type == type) {
                engine::Log::Info("还有未执行的相同任务");
                return;
            }
    dic.Add(taskID, SceneTask(landID, type));
    // Never reset here, not even by ReInitGame, so a key is not reused after its task has gone.
    ++taskID;
}

// Removes all matching tasks still in the queue. A pig already sent is not called back, since
// StartTask takes its task out of dic.
void SceneDispatch::CancelTask(int landID, RequestRoleType type) {
    for (int key : dic.Keys()) {
        const SceneTask* task = dic.Find(key);
        if (task && task->landID == landID && task->type == type) dic.Remove(key);
    }
}

void SceneDispatch::Run() {
    // Read before a task is started, so a tick that starts the last task still counts as one with
    // a queue.
    const bool waiting = !dic.Empty();
    // A task that cannot start is passed over and does not hold up those after it. The break
    // limits a tick to one start and ends the loop once StartTask may have changed dic.
    for (int key : dic.Keys())
        if (CanStartTask(key)) {
            StartTask(key);
            break;
        }
    if (waiting && rules_.strollsWaitForQueue) return;
    const std::size_t pool = freeRoles ? freeRoles().size() : 0;
    if (pool == 0) return;
    // More free pigs mean shorter waits. With a strollWeight of 2 and 3 free pigs the limit is 12
    // - 6 = 6: counting from 1, five ticks raise scrollTime to 6 and the sixth queues a stroll.
    if (scrollTime < 12 - rules_.strollWeight * static_cast<int>(pool)) {
        ++scrollTime;
        return;
    }
    if (rules_.strollsInTutorial || !KoroFramework::LogicModule::Instance().IsInTU())
        AddTask(0, RequestRoleType::stroll);
    // The count restarts even when the tutorial kept the stroll from being queued.
    scrollTime = 1;
}

bool SceneDispatch::CanStartTask(int key) {
    const SceneTask* task = dic.Find(key);
    if (!task) return false;
    // Plot 0 marks a stroll, which needs no particular pig, just a free one.
    if (task->landID == 0) return freeRoles && !freeRoles().empty();
    if (!rules_.plotTasks) return false;
    const int pig = getRole ? getRole(task->landID) : 0;
    // A plot task waits until a pig works on the plot and that pig is not walking already.
    return pig != 0 && !WalkingRoleModule::Instance().IsWalking(pig);
}

void SceneDispatch::StartTask(int key) {
    UpdateWakingRoles();
    const SceneTask* found = dic.Find(key);
    if (!found) return;
    // A copy, because the entry is removed from dic below before Target uses the task.
    const SceneTask task = *found;
    int roleID = 0;
    if (task.landID != 0) {
        roleID = getRole ? getRole(task.landID) : 0;
    } else {
        std::vector<int> pool = freeRoles ? freeRoles() : std::vector<int>{};
        if (pool.empty()) return;
        // Free pigs not yet in the scene are preferred. With 11, 12 and 13 free and 12 already
        // walking here, the draw is between 11 and 13; if all are here, it is among all three.
        std::vector<int> off;
        for (int pig : pool)
            if (!PigInScene(pig)) off.push_back(pig);
        const std::vector<int>& from = off.empty() ? pool : off;
        roleID = from[engine::Random::Range(0, static_cast<int>(from.size()))];
    }
    for (int i = static_cast<int>(roles.size()) - 1; i >= 0; --i) {
        if (!roles[i]) {
            if (rules_.logLostPigs) engine::Log::Error("不应出现的情况");
            roles.erase(roles.begin() + i);
            continue;
        }
        // A pig that already has an object here is given the new target, so the same role does not
        // appear twice.
        if (roles[i]->roleID == roleID) {
            Target(*roles[i], roleID, task);
            dic.Remove(key);
            return;
        }
    }
    engine::Ref<Pig> pig = makePig ? makePig(home ? home() : engine::Vec3{}) : engine::Ref<Pig>();
    // Removed before the result is checked: if no pig could be made, the task is dropped and not
    // tried again on the next tick.
    dic.Remove(key);
    if (!pig) {
        engine::Log::Error("[ERROR] 角色实例化失败");
        return;
    }
    roles.push_back(pig);
    Target(*pig, roleID, task);
}

void SceneDispatch::Target(Pig& pig, int roleID, const SceneTask& task) {
    const engine::Vec3 start = home ? home() : engine::Vec3{};
    if (task.landID != 0) {
        pig.SetTarget_2(roleID, start, landTarget ? landTarget(task.landID) : start, task.landID, task.type);
        return;
    }
    // The drawn number runs through the normal targets first and then the special ones. With 3
    // normal and 2 special targets, 0 to 2 are normal, and 3 and 4 are special 0 and 1.
    const int normal = static_cast<int>(pigScrollNormalTargets.size());
    const int i = GetRandomPigScrollTargetNum();
    if (i < normal) {
        const auto& t = pigScrollNormalTargets[i];
        pig.SetTarget(roleID, start, t ? t->transform().Position() : start, task.type);
        return;
    }
    const int s = i - normal;
    if (s >= static_cast<int>(pigScrollSpecialTargets.size()) || !pigScrollSpecialTargets[s]) {
        // No target at all on the open parts: the pig strolls where it stands.
        pig.SetTarget(roleID, start, start, task.type);
        return;
    }
    const engine::GameObject& t = *pigScrollSpecialTargets[s];
    // The target's name decides what the pig does there: with specialWord in it the scene's
    // special type, otherwise sleep.
    const RequestRoleType type =
        t.Name().find(rules_.specialWord) != std::string::npos ? rules_.special : RequestRoleType::sleep;
    pig.SetTarget(roleID, start, t.transform().Position(), type);
}

bool SceneDispatch::PigInScene(int roleID) const {
    for (const auto& pig : roles)
        if (pig && pig->roleID == roleID) return true;
    return false;
}

// Leaves out the last two draws so that pigs do not keep going to the same place. With 5 targets
// and last draws 4 and 1, the choice is among 0, 2 and 3. When nothing remains, with no targets or
// too few, the result is 0, so the caller has to check it against the lists.
int SceneDispatch::GetRandomPigScrollTargetNum() {
    const int total = static_cast<int>(pigScrollNormalTargets.size() + pigScrollSpecialTargets.size());
    std::vector<int> candidates;
    for (int i = 0; i < total; ++i)
        if (i != lastNum && i != lastLastNum) candidates.push_back(i);
    const int drawn =
        candidates.empty() ? 0 : candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    lastLastNum = lastNum;
    lastNum = drawn;
    return drawn;
}

// The number n is the index of the last open part, so 1 opens parts 0 and 1. The lists are rebuilt
// from empty, which keeps a repeated call from doubling the targets. In a part, child 0 holds the
// pig targets and child 1 the visitor targets, each with the normal ones under child 0 and the
// special ones under child 1.
void SceneDispatch::UpdateUnlockPart(int n, const std::vector<engine::Ref<engine::GameObject>>& targetParts) {
    pigScrollNormalTargets.clear();
    pigScrollSpecialTargets.clear();
    visitorScrollNormalTargets.clear();
    visitorScrollSpecialTargets.clear();
    for (int p = 0; p <= n && p < static_cast<int>(targetParts.size()); ++p) {
        engine::GameObject* part = targetParts[p].Get();
        engine::GameObject* pigs = ChildOf(part, 0);
        engine::GameObject* visitors = ChildOf(part, 1);
        Append(ChildOf(pigs, 0), pigScrollNormalTargets);
        Append(ChildOf(pigs, 1), pigScrollSpecialTargets);
        AppendPoints(ChildOf(visitors, 0), visitorScrollNormalTargets);
        AppendPoints(ChildOf(visitors, 1), visitorScrollSpecialTargets);
    }
    // Too large an n is logged, but the parts that exist have been opened by then.
    if (n >= static_cast<int>(targetParts.size()))
        engine::Log::Error(
            engine::NumberText::Format("地图只有{0}个区域，却要开放到{1}", targetParts.size(), n));
    SendVisitorTarget();
}

// Runs after each unlock and also on ASKFORVISITORTARGET, so a visitor side that starts later can
// ask for the current lists.
void SceneDispatch::SendVisitorTarget() {
    NoticeTool::Broadcast(NoticeEnum::UPDATEVISITORNORMALTARGETS,
                          engine::Args{engine::Box(visitorScrollNormalTargets)});
    NoticeTool::Broadcast(NoticeEnum::UPDATEVISITORSPECIALTARGETS,
                          engine::Args{engine::Box(visitorScrollSpecialTargets)});
}

void SceneDispatch::ReInitGame() {
    dic.Clear();
    for (int i = static_cast<int>(roles.size()) - 1; i >= 0; --i) {
        if (!roles[i]) continue;
        // The role leaves the walking set before its object is destroyed; otherwise IsWalking
        // could go on holding back its plot tasks. The entries stay in roles until
        // UpdateWakingRoles or StartTask drops them.
        WalkingRoleModule::Instance().RemoveWalkingRole(roles[i]->roleID);
        engine::GameObject::Destroy(&roles[i]->gameObject());
    }
}

void SceneDispatch::UpdateWakingRoles() {
    for (int i = static_cast<int>(roles.size()) - 1; i >= 0; --i)
        if (!roles[i]) roles.erase(roles.begin() + i);
}

void SceneDispatch::LogTasks(const std::function<int(int landID)>& secondsLeft) const {
    if (rules_.debugFormat.empty()) return;
    for (const auto& [key, task] : dic) {
        if (task.landID == 0) continue;
        const int pig = getRole ? getRole(task.landID) : 0;
        const bool walking = WalkingRoleModule::Instance().IsWalking(pig);
        // The third value is the opposite of walking: "True" means the pig is not on its way and
        // could be sent. Strolls were skipped above, as they have no plot to report on.
        engine::Log::Info(engine::NumberText::Format(rules_.debugFormat, task.landID, TypeName(task.type),
                                                     walking ? "False" : "True") +
                          engine::NumberText::Format(",猪猪是否在该场景走动中:{0}，土地计时器剩余时间:{1}",
                                                     PigInScene(pig) ? "True" : "False",
                                                     secondsLeft ? secondsLeft(task.landID) : 0));
    }
}

void SceneDispatch::LogTasksWithTimers() const {
    // Uses the plot ID as the timer's ID to get the seconds left.
    LogTasks([](int landID) { return KoroGame::TimerModule::Instance().GetNextTime(landID); });
}
