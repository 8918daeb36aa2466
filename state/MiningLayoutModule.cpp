/*
 * Stores a land's list of rocks and saves it, or refuses it, and hands out stored lists by value.
 */
#include "state/MiningLayoutModule.h"

#include <string>
#include <utility>

#include "engine/Log.h"

namespace KoroGame {

void MiningLayoutModule::ChangeMiningLand(int key, std::vector<MiningLayout> miningLands) {
    // The whole list is checked before anything is stored, so one bad rock leaves the earlier
    // layout as it was. An empty list passes and is stored.
    for (std::size_t i = 0; i < miningLands.size(); ++i) {
        const MiningLayout& rock = miningLands[i];
        if (rock.posIndex < 0 || rock.picIndex < 0) {
            engine::Log::Error("MiningLayoutModule.ChangeMiningLand: refused the layout of land " +
                               std::to_string(key) + ", rock " + std::to_string(i) + " has spot " +
                               std::to_string(rock.posIndex) + " and picture " +
                               std::to_string(rock.picIndex));
            return;
        }
    }
    dic.Set(key, std::move(miningLands));
    SaveMessage();
}

std::optional<std::vector<MiningLayout>> MiningLayoutModule::GetMiningLand(int key) const {
    const std::vector<MiningLayout>* rocks = dic.Find(key);
    if (!rocks) return std::nullopt;
    // A land stored with an empty list gives an empty vector here, not none.
    return *rocks;
}

}  // namespace KoroGame
