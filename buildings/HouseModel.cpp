/*
 * Swaps the model shown under a holder object: ShowLevel turns a building level into a template
 * path, and Replace clears the holder and fills it from that path.
 */
#include "buildings/HouseModel.h"

#include <string>

#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Transform.h"
#include "tables/BuildingData.h"

namespace HouseModel {

engine::Ref<engine::GameObject> Replace(engine::GameObject& holder, const std::string& path) {
    // Counts down because each immediate destroy shortens the child list, which would shift the
    // indexes still to come.
    for (int i = holder.ChildCount() - 1; i >= 0; --i)
        engine::GameObject::DestroyImmediate(holder.Child(i));
    if (path.empty()) return {};
    engine::Ref<engine::GameObject> model = engine::Templates::Instantiate(path, &holder);
    if (model) {
        model->transform().SetPosition(holder.transform().Position());
        model->SetActive(true);
    }
    return model;
}

engine::Ref<engine::GameObject> ShowLevel(engine::GameObject& holder, int buildingID, int level) {
    auto row = BuildingData::GetData(buildingID);
    // Levels count from 1, entries from 0: with 3 models, level 3 reads entry 2, while level 4
    // gives 3 and is refused.
    const int index = level - 1;
    if (row && (index < 0 || index >= static_cast<int>(row->BuildingPrefab.size()))) {
        engine::Log::Error("building " + std::to_string(buildingID) + " has no model for level " +
                           std::to_string(level));
        row = nullptr;
    }
    return Replace(holder, row ? row->BuildingPrefab[static_cast<std::size_t>(index)] : std::string());
}

}  // namespace HouseModel
