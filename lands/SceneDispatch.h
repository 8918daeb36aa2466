#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/OrderedDict.h"
#include "framework/NoticeEnum.h"
#include "lands/MapPigs.h"
#include "lands/SceneTask.h"

class Pig;

// The pig dispatch that the farm, fish and trade controllers share: the task
// queue, the worker pool's strolls, the pig objects on the map, the stroll and
// visitor targets of the open parts and the debug listing. Each controller
// holds one and fills in its differences.
//
// The queue is a dictionary from task number to task, walked in the
// dictionary's order (a task added after removals takes the place of the most
// recently removed one). One task at most starts per tick, the first that can;
// then, with k pigs in the worker pool, a stroll is queued every 12 - w * k
// ticks (the first on tick 13 - w * k), w being the map's stroll weight.
class SceneDispatch {
  public:
    struct Rules {
        // The types of which a second queued task for the same plot is refused.
        std::vector<RequestRoleType> refusedTwice;
        // Whether strolls are queued while the tutorial runs.
        bool strollsInTutorial = true;
        // Whether plot tasks may start at all.
        bool plotTasks = true;
        // The word in a special target's name that makes it `special`, else
        // `sleep`.
        std::string specialWord = "CatchBug";
        RequestRoleType special = RequestRoleType::catchBug;
        // "待执行任务:农场土地ID:{0},..." and the like; empty for no debug listing.
        std::string debugFormat;
        // The map's own notices: the open parts, the add and cancel of tasks (none
        // for a map without cancels), the one-key harvest (none without one) and
        // whether REINITGAME counts.
        NoticeEnum unlockPart = NoticeEnum::UPDATEUNLOCKPART_FARM;
        NoticeEnum addTask = NoticeEnum::ADDFARMTASK;
        std::optional<NoticeEnum> cancelTask, oneKeyHarvest;
        bool reInitGame = true;
        // How much each pig of the worker pool shortens the wait between strolls.
        int strollWeight = 1;
        // Whether a tick that found tasks waiting ends there, without counting
        // towards the next stroll.
        bool strollsWaitForQueue = false;
        // Whether a pig object found gone while starting a task is logged.
        bool logLostPigs = true;
    };

    explicit SceneDispatch(Rules rules) : rules_(std::move(rules)) {}

    // What the controller tells about its map.
    std::function<std::vector<int>()> freeRoles;         // the worker pool
    std::function<int(int landID)> getRole;              // the pig of a plot, 0 for none
    std::function<engine::Vec3(int landID)> landTarget;  // where a pig works the plot
    std::function<engine::Vec3()> home;                  // where pigs start
    // Creates a pig object on the map (the pig template under the maps' pig
    // holder).
    std::function<engine::Ref<Pig>(engine::Vec3 at)> makePig;

    // The map's parts, read by UpdateUnlockPart; the one-key harvest's action.
    const std::vector<engine::Ref<engine::GameObject>>* targetParts = nullptr;
    std::function<void()> oneKeyHarvest;

    // Registers (on) or unregisters the handlers of the map's notices, owned by
    // the controller: the open parts, add and cancel, UPDATEWALKINGROLES, RUN,
    // ASKFORVISITORTARGET, REINITGAME and the one-key harvest, as the rules name
    // them.
    void Listen(engine::Component& owner, bool on);

    // ADD...TASK [plot id, type].
    void AddTask(int landID, RequestRoleType type);
    // CANCEL...TASK [plot id, type]: every matching task goes.
    void CancelTask(int landID, RequestRoleType type);
    // The one-second tick.
    void Run();
    bool CanStartTask(int key);
    void StartTask(int key);
    // Whether a pig object on the map carries the role.
    bool PigInScene(int roleID) const;
    int GetRandomPigScrollTargetNum();
    // Collects the targets of parts 0 to n of `targetParts` and announces the
    // visitor targets.
    void UpdateUnlockPart(int n, const std::vector<engine::Ref<engine::GameObject>>& targetParts);
    // ASKFORVISITORTARGET: the two visitor target notices.
    void SendVisitorTarget();
    // REINITGAME: empties the queue and takes the pigs off the map.
    void ReInitGame();
    // UPDATEWALKINGROLES: drops the entries of pig objects that are gone.
    void UpdateWakingRoles();
    // The debug key C: every queued plot task, logged.
    void LogTasks(const std::function<int(int landID)>& secondsLeft) const;
    // The same with each plot's seconds left on its timer.
    void LogTasksWithTimers() const;

    engine::OrderedDict<int, SceneTask> dic;
    std::vector<engine::Ref<Pig>> roles;
    std::vector<engine::Ref<engine::GameObject>> pigScrollNormalTargets, pigScrollSpecialTargets;
    std::vector<engine::Vec3> visitorScrollNormalTargets, visitorScrollSpecialTargets;
    int taskID = 0;
    int scrollTime = 0;
    int lastLastNum = 0;
    int lastNum = 0;

  private:
    void Target(Pig& pig, int roleID, const SceneTask& task);

    Rules rules_;
};

// The dispatch of a map controller with plots (farm, fish farming, zoo): the worker pool, the
// pig of a plot and where it works the plot come from the controller's FindAllFreeRoles,
// GetRole and GetLandTarget; pigs start at its `home`; its `targetParts` are the open parts and
// its OneKeyHarvest answers the one-key harvest. The controller owns the dispatch and outlives
// the callbacks.
template <class Map>
std::unique_ptr<SceneDispatch> MakePlotDispatch(Map& map, SceneDispatch::Rules rules) {
    auto dispatch = std::make_unique<SceneDispatch>(std::move(rules));
    dispatch->freeRoles = [&map] { return map.FindAllFreeRoles(); };
    dispatch->getRole = [&map](int landID) { return map.GetRole(landID); };
    dispatch->landTarget = [&map](int landID) { return map.GetLandTarget(landID); };
    dispatch->home = [&map] { return MapPigs::PositionOf(map.home); };
    dispatch->makePig = [](engine::Vec3 at) { return MapPigs::MakePig(at); };
    dispatch->targetParts = &map.targetParts;
    dispatch->oneKeyHarvest = [&map] { map.OneKeyHarvest(); };
    return dispatch;
}
