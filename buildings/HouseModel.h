#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"

// The model of a home building or house: one instance of a model template under its holder.
namespace HouseModel {

// Destroys every child of `holder` at once, then places one instance of the template `path` at
// the holder's position under it, shown. Empty when the path is empty or names no template (the
// loader has logged it).
engine::Ref<engine::GameObject> Replace(engine::GameObject& holder, const std::string& path);

// Replace with the model of `level` (1 to the number of models) of the building's BuildingData
// row. A level without a model empties the holder and logs an error; a missing row (logged by
// the table) empties it too.
engine::Ref<engine::GameObject> ShowLevel(engine::GameObject& holder, int buildingID, int level);

}  // namespace HouseModel
