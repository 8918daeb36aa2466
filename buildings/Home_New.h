#pragma once
#include <vector>

#include <map>
#include "buildings/HomeTask.h"
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/NoticeEnum.h"
#include "tables/BuildingData.h"

class Pig;

// The controller of the home map. At its start it numbers the building plots (23001 + child
// index) and the decoration rows, gives the high-level account its pigs, and opens the map parts
// the home level has reached: part i (from 0) opens at home level i + 1 with its pig and visitor
// targets (each part: child 0 the pig targets, child 1 the visitor targets, each with child 0
// normal and child 1 special); lock cover 0 shows while the level is below 2, cover 1 below 3,
// cover 2 below 4. The target lists go out as UPDATEVISITORNORMALTARGETS and
// UPDATEVISITORSPECIALTARGETS, each [std::vector<engine::Vec3>] of the points, also in
// answer to ASKFORVISITORTARGET.
//
// Pig jobs (HomeTask) queue under a growing key (ADDHOMEMTASK [role, building, type]); each RUN
// tick starts the oldest job that can start and no other: a building job when its pig is not
// walking, a stroll when a pig is free (idle, or working indoors: bookMaking, cooking, forging,
// technology, warTechnology). With n free pigs, n <= 16, a stroll is queued every 17 - n
// seconds, with more every 1 or 2 s at random; never during the tutorial. A started job walks an
// existing pig object of that role again, or makes one at its start point under the pig parent.
// Every refusal is a log line and the job leaves the queue.
//
// HOMELEVELUP [level] shows the level-up pages (the statuary's, the new map, the buildings that
// can now be built) in UI_General; at levels 2 to 4 the area opens only when the window's last
// page sends UNLOCKNEWAREA, which moves the camera over the area, opens it and shows its effect
// behind the mask window.
class Home_New : public engine::Component {
  public:
    std::map<int, HomeTask> dic;  // oldest key first
    int taskID = 0;
    std::vector<engine::Ref<Pig>> roles;
    int scrollTime = 0;
    int lastNum = 0;
    int lastLastNum = 0;
    std::vector<engine::Ref<engine::GameObject>> pigScrollNormalTargets, pigScrollSpecialTargets;
    std::vector<engine::Vec3> visitorScrollNormalTargets, visitorScrollSpecialTargets;

    // Template fields.
    engine::Ref<engine::GameObject> buildingBaseBoxParent;
    engine::Ref<engine::GameObject> decorationBaseListParent;
    std::vector<engine::Ref<engine::GameObject>> targetParts;
    std::vector<engine::Ref<engine::GameObject>> lockCovers;
    std::vector<engine::Ref<engine::GameObject>> unlockEffect;

    static constexpr int kMaxHighLevelPigs = 60;
    static constexpr int kStrollBase = 17;
    static constexpr int kManyFreePigs = 16;

    // The controller on the scene (set while one is active).
    static Home_New* Instance() { return instance_.Get(); }

    // The pigs free for strolls, in state order.
    static std::vector<int> FreeRoles();
    // The pig target of the building id (none, logged, when no plot holds it).
    engine::GameObject* GetBuildingTarget(int buildingID) const;
    // The pig target of the first plot holding a building of the kind.
    engine::GameObject* GetBuildingTargetByType(BuildingData::BuildingEnum type) const;
    // The stroll target drawn for the next stroll, and its index (none past the lists).
    engine::GameObject* DrawScrollTarget(int& index);

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    void UpdateUnlockPart(NoticeEnum, engine::Args&);
    void AddHomeTask(NoticeEnum, engine::Args& args);
    void CancelHomeTask(NoticeEnum, engine::Args& args);
    void UpdateWalkingRoles(NoticeEnum, engine::Args&);
    void Run(NoticeEnum, engine::Args&);
    void AskForVisitorTarget(NoticeEnum, engine::Args&);
    void GoToBuilding(NoticeEnum, engine::Args& args);
    void HomeLevelUp(NoticeEnum, engine::Args& args);
    void ClearHomeRoles(NoticeEnum, engine::Args&);
    void UnlockNewArea(NoticeEnum, engine::Args&);

    void RegisterNotices(bool on);
    void SendVisitorTargets();
    bool CanStart(const HomeTask& task, bool anyFree) const;
    void StartTask(int key);
    void DropDestroyedRoles();
    engine::GameObject* StartPointOf(int roleID, bool buildingJob) const;
    engine::Routine Reveal(int level);

    static inline engine::Ref<Home_New> instance_;
};
