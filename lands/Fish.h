#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "lands/FishLand.h"
#include "lands/SceneDispatch.h"
#include "state/RewardSeri.h"

// The fish map's controller: the farm controller's queue, pool and targets for
// the ponds (ADDFISHTASK, CANCELFISHTASK, UPDATEUNLOCKPART_FISH,
// ONEKEYHARVEST_FISH). A pond's pig works at `lands`[pond id - 21]; a second
// feeding or recording request for a pond is refused while the first waits;
// strolls go on in the tutorial; special targets named "swim" make the pig
// swim.
class Fish : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> home;
    std::vector<engine::Ref<engine::GameObject>> lands;
    std::vector<engine::Ref<engine::GameObject>> targetParts;
    std::vector<engine::Ref<FishLand>> fishLands;

    Fish();

    SceneDispatch& Dispatch() { return *dispatch_; }
    // The handler of its notice [plot id (0 for a stroll), type]; queues one task.
    void AddFishTask(int landID, RequestRoleType type) { dispatch_->AddTask(landID, type); }
    // Every queued task of that plot and type goes.
    void CancelFishTask(int landID, RequestRoleType type) { dispatch_->CancelTask(landID, type); }
    std::vector<int> FindAllFreeRoles() const;
    int GetSlotID(int landID) const;
    int GetRole(int landID) const;
    engine::Vec3 GetLandTarget(int landID) const;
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
