#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "state/MyTool.h"
#include "state/RewardSeri.h"
#include "state/SlotModule.h"
#include "state/SlotType.h"

class Pig;

// What the map controllers of the lands ask alike of the pigs and the map.
namespace MapPigs {

// The first pig of each work place of the type (store order) that is not
// walking.
void AddFreeFirstPigs(SlotType type, std::vector<int>& out, bool firstSlotOnly = false);
// A pig object from the pig template at `at`, under the maps' pig holder.
engine::Ref<Pig> MakePig(engine::Vec3 at);
// The point's position, the origin without one.
engine::Vec3 PositionOf(const engine::Ref<engine::GameObject>& point);
// Adds the reward into the list: to the entry of the same item, else as a new
// entry.
std::vector<RewardSeri> AddReward(std::vector<RewardSeri> list, const RewardSeri& reward);
// The one-key harvest of a map: every plot whose collect button shows and whose slot exists gives
// its rewards into one list and collects without granting; the list is granted and shown once.
template <typename Plot>
void OneKeyHarvest(const std::vector<engine::Ref<Plot>>& plots) {
    std::vector<RewardSeri> total;
    for (const auto& plot : plots) {
        if (!plot || !plot->HarvestShown() || !KoroGame::SlotModule::Instance().HaveKey(plot->landID))
            continue;
        for (const RewardSeri& reward : plot->GetAllReward())
            total = AddReward(std::move(total), reward);
        plot->Harvest(true);
    }
    if (!total.empty()) MyTool::AddListItem(total);
}
// Whether the debug key C went down this frame with developer inputs on.
bool DebugKeyDown();

}  // namespace MapPigs
