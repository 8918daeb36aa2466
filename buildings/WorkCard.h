#pragma once
#include <functional>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "state/RoleSeri.h"

// The pig card of a work place as the building panels drive it. The card is a panel of the
// windows' folder, above this one, so it reaches the panels through the calls it registers here;
// until it registers, the calls do nothing and the panels go on from RoleModule alone.
class WorkCard {
  public:
    struct Calls {
        std::function<void(engine::GameObject& holder, int place, RoleState job)> init;
        std::function<void(engine::GameObject& holder, int roleID)> set;
        std::function<void(engine::GameObject&holder)> updatePP, canRemove, cantRemove;
    };
    static void Register(Calls calls);

    // Each on the card inside `holder` (nothing for a missing holder).
    static void Init(const engine::Ref<engine::GameObject>& holder, int place, RoleState job);
    static void Set(const engine::Ref<engine::GameObject>& holder, int roleID);
    static void UpdatePP(const engine::Ref<engine::GameObject>& holder);
    static void CanRemove(const engine::Ref<engine::GameObject>& holder);
    static void CantRemove(const engine::Ref<engine::GameObject>& holder);

  private:
    static Calls& Registered();
};
