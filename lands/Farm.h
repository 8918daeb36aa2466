#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "lands/Land.h"
#include "lands/SceneDispatch.h"
#include "state/RewardSeri.h"

// The farm map's controller: queues the pig jobs its plots ask for
// (ADDFARMTASK, CANCELFARMTASK), starts at most one on each one-second tick,
// sends the pigs of the farm's work places (and of the fertilizer monster
// fence) on strolls, collects the stroll and visitor targets of the open parts
// (UPDATEUNLOCKPART_FARM) and answers the one-key harvest (ONEKEYHARVEST_FARM)
// with one merged reward list. A second watering or recording request for a
// plot is refused while the first waits (a second harvest request is queued);
// strolls wait out the tutorial.
class Farm : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> home;
    std::vector<engine::Ref<engine::GameObject>> targetParts;
    std::vector<engine::Ref<Land>> lands;

    Farm();

    SceneDispatch& Dispatch() { return *dispatch_; }
    // The handler of its notice [plot id (0 for a stroll), type]; queues one task.
    void AddFarmTask(int landID, RequestRoleType type) { dispatch_->AddTask(landID, type); }
    // Every queued task of that plot and type goes.
    void CancelFarmTask(int landID, RequestRoleType type) { dispatch_->CancelTask(landID, type); }
    std::vector<int> FindAllFreeRoles() const;
    int GetSlotID(int landID) const;
    int GetRole(int landID) const;
    engine::Vec3 GetLandTarget(int landID) const;
    // Collects every ripe plot: the merged list is granted and shown once.
    void OneKeyHarvest();
    static std::vector<RewardSeri> GetAddReward(std::vector<RewardSeri> list, const RewardSeri& reward);

    static void RegisterComponent();

  protected:
    void OnEnable() override { dispatch_->Listen(*this, true); }
    void OnDisable() override { dispatch_->Listen(*this, false); }
    void Update() override;

  private:
    std::unique_ptr<SceneDispatch> dispatch_;
};
