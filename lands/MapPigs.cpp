/*
 * Small stateless helpers for the map controllers: picking free pigs, making pig objects, reading
 * points and merging rewards.
 */
#include "lands/MapPigs.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Transform.h"
#include "framework/GameSettings.h"
#include "lands/PlotParts.h"
#include "state/SlotModule.h"
#include "state/WalkingRoleModule.h"
#include "world/GameScenesManager.h"
#include "world/Pig.h"

namespace MapPigs {

// Appends to `out` without clearing it. firstSlotOnly limits the places looked at, not the pigs
// found: if the first place's pig is walking, nothing is added.
void AddFreeFirstPigs(SlotType type, std::vector<int>& out, bool firstSlotOnly) {
    const std::vector<int> places = KoroGame::SlotModule::Instance().FindAllSlotID(type);
    const std::size_t count = firstSlotOnly ? std::min<std::size_t>(places.size(), 1) : places.size();
    for (std::size_t i = 0; i < count; ++i) {
        const int pig = PlotParts::FirstPig(places[i]);
        if (pig != 0 && !KoroGame::WalkingRoleModule::Instance().IsWalking(pig)) out.push_back(pig);
    }
}

engine::Ref<Pig> MakePig(engine::Vec3 at) {
    engine::GameObject* parent =
        GameScenesManager::instance ? GameScenesManager::instance->pigParent.Get() : nullptr;
    return Pig::Instantiate(at, parent);
}

engine::Vec3 PositionOf(const engine::Ref<engine::GameObject>& point) {
    return point ? point->transform().Position() : engine::Vec3{};
}

// Works on its own copy and returns it, so the caller must take the result. Item 2 with count 5
// plus 3 more of it gives one entry of 8.
std::vector<RewardSeri> AddReward(std::vector<RewardSeri> list, const RewardSeri& reward) {
    for (auto& entry : list)
        if (entry.itemID == reward.itemID) {
            entry.count += reward.count;
            return list;
        }
    list.push_back(reward);
    return list;
}

bool DebugKeyDown() {
    return GameSettings::Current().GetBool("developer_inputs") &&
           engine::Input::Current().GetKeyDown(engine::Key::C);
}

}  // namespace MapPigs
