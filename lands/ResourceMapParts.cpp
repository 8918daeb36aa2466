/*
 * Reads target points from the object hierarchy, broadcasts them as visitor targets, and makes,
 * tracks and clears pig objects in lists owned by the caller. Nothing is stored here between
 * calls: SendNew grows the caller's list, RemovePigs destroys the objects but leaves their
 * entries, and DropGone shrinks the list afterwards.
 */
#include "lands/ResourceMapParts.h"

#include "engine/Box.h"
#include "engine/Transform.h"
#include "framework/NoticeTool.h"
#include "lands/MapPigs.h"
#include "state/WalkingRoleModule.h"
#include "world/Pig.h"

namespace ResourceMapParts {

engine::GameObject* ChildOf(const engine::GameObject* object, int index) {
    // The null test lets lookups be chained. With 2 children, index 1 gives the second child and
    // index 2 gives null.
    return object && index >= 0 && index < object->ChildCount() ? object->Child(index) : nullptr;
}

std::vector<engine::Vec3> ChildPoints(const engine::GameObject* holder) {
    std::vector<engine::Vec3> points;
    if (!holder) return points;
    for (int i = 0; i < holder->ChildCount(); ++i)
        points.push_back(holder->Child(i)->transform().Position());
    return points;
}

void SendVisitorTargets(const std::vector<engine::Vec3>& normal, const std::vector<engine::Vec3>& special) {
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEVISITORNORMALTARGETS,
                                         engine::Args{engine::Box(normal)});
    KoroFramework::NoticeTool::Broadcast(NoticeEnum::UPDATEVISITORSPECIALTARGETS,
                                         engine::Args{engine::Box(special)});
}

void RemovePigs(const std::vector<engine::Ref<Pig>>& roles) {
    for (auto it = roles.rbegin(); it != roles.rend(); ++it) {
        Pig* pig = it->Get();
        if (!pig) continue;
        // Comes before Destroy because the role ID is read from the pig itself.
        KoroGame::WalkingRoleModule::Instance().RemoveWalkingRole(pig->roleID);
        engine::GameObject::Destroy(&pig->gameObject());
    }
}

void DropGone(std::vector<engine::Ref<Pig>>& roles) {
    // Erasing from the back keeps the smaller indices still to be visited valid.
    for (int i = static_cast<int>(roles.size()) - 1; i >= 0; --i)
        if (!roles[i]) roles.erase(roles.begin() + i);
}

engine::Ref<Pig> SendNew(std::vector<engine::Ref<Pig>>& roles, int roleID, engine::Vec3 at, engine::Vec3 home,
                         engine::Vec3 to, int landID, int type) {
    if (roleID == 0) return {};
    engine::Ref<Pig> pig = MapPigs::MakePig(at);
    if (!pig) return {};
    // Reached only with a pig that was made, so a failed MakePig leaves the list unchanged.
    roles.push_back(pig);
    pig->SetTarget_2(roleID, home, to, landID, static_cast<RequestRoleType>(type));
    return pig;
}

}  // namespace ResourceMapParts
