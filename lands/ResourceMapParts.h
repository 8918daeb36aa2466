#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class Pig;

// What the lumbering and mining map controllers do alike: publish their visitor targets and
// clear the pig objects they made.
namespace ResourceMapParts {

// The positions of the direct children of `holder` (none for a missing holder).
std::vector<engine::Vec3> ChildPoints(const engine::GameObject* holder);
// Child `index` of `object`, or null.
engine::GameObject* ChildOf(const engine::GameObject* object, int index);
// UPDATEVISITORNORMALTARGETS [normal], then UPDATEVISITORSPECIALTARGETS [special].
void SendVisitorTargets(const std::vector<engine::Vec3>& normal, const std::vector<engine::Vec3>& special);
// Takes every pig object of the list that still exists off the walking set and destroys it,
// from the last to the first; the list keeps its (now empty) entries.
void RemovePigs(const std::vector<engine::Ref<Pig>>& roles);
// Drops the entries whose object is gone, from the last to the first.
void DropGone(std::vector<engine::Ref<Pig>>& roles);
// A pig object of `roleID` at `at`, sent from `home` to `to` for plot `landID` as `type`;
// appended to `roles`. Nothing for role 0 (a work place with fewer than two pigs).
engine::Ref<Pig> SendNew(std::vector<engine::Ref<Pig>>& roles, int roleID, engine::Vec3 at, engine::Vec3 home,
                         engine::Vec3 to, int landID, int type);

}  // namespace ResourceMapParts
