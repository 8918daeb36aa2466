#pragma once
#include <memory>
#include <vector>

#include "buildings/ZooLand.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "lands/SceneDispatch.h"
#include "state/RewardSeri.h"

// The zoo map's controller: queues the enclosures' keeper visits (ADDZOOTASK), starts at most
// one on each one-second tick and sends the enclosure's own keeper; the keepers that stand free
// stroll, one stroll every 12 - 2 x k ticks with k free keepers, counted only on ticks that find
// nothing waiting. A second visit for an enclosure is not queued while the first waits, so the
// requests of an enclosure without a keeper do not pile up. Collects the stroll and visitor
// targets of the open parts (UPDATESCROLLRANDOMSIZE_ZOO) and answers the one-key collection
// (ONEKEYHARVEST_ZOO) with one merged reward list.
class Zoo : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> home;
    std::vector<engine::Ref<engine::GameObject>> lands;  // enclosure targets, from 181 on
    std::vector<engine::Ref<engine::GameObject>> targetParts;
    std::vector<engine::Ref<ZooLand>> zooLands;

    Zoo();

    SceneDispatch& Dispatch() { return *dispatch_; }
    // The handler of its notice [plot id (0 for a stroll), type]; queues one task.
    void AddZooTask(int landID, RequestRoleType type) { dispatch_->AddTask(landID, type); }
    // Every queued task of that plot and type goes.
    void CancelZooTask(int landID, RequestRoleType type) { dispatch_->CancelTask(landID, type); }
    std::vector<int> FindAllFreeRoles() const;
    int GetSlotID(int landID) const { return landID; }
    int GetRole(int landID) const;
    engine::Vec3 GetLandTarget(int landID) const;
    void OneKeyHarvest();
    static std::vector<RewardSeri> GetAddReward(std::vector<RewardSeri> list, const RewardSeri& reward);

    static void RegisterComponent();

  protected:
    void OnEnable() override { dispatch_->Listen(*this, true); }
    void OnDisable() override { dispatch_->Listen(*this, false); }

  private:
    std::unique_ptr<SceneDispatch> dispatch_;
};
