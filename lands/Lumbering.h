#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"

class Pig;

// The lumbering map's controller. It keeps no job queue and sends no pig on strolls: each pig
// request of a plot (ADDLUMBERINGTASK [plot, target index]) makes two new pig objects for the
// plot's two workers, the left-hand one to `lands`[k + 2], the right-hand one to `lands`[k];
// when the right-hand pig has cut (CUTTREE) both are sent on to the plot's warehouse
// (LUMBERINGBACK). It publishes the map's visitor targets and removes its pigs on REINITGAME.
class Lumbering : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> home;
    std::vector<engine::Ref<engine::GameObject>> lands;      // cutting points
    std::vector<engine::Ref<engine::GameObject>> wareHouse;  // by plot id - 41
    engine::Ref<engine::GameObject> targetParts;             // child 0 normal, child 1 special

    std::vector<engine::Vec3> visitorScrollNormalTargets, visitorScrollSpecialTargets;
    std::vector<engine::Ref<Pig>> roles;  // pig objects made here, in creation order

    static constexpr float kPairGap = 0.15f;

    void AddLumberingTask(NoticeEnum id, engine::Args& args);
    void LumberingBack(NoticeEnum id, engine::Args& args);
    void UpdateWakingRoles(NoticeEnum id, engine::Args& args);
    void SendVisitorTarget(NoticeEnum id, engine::Args& args);
    void ReInitGame(NoticeEnum id, engine::Args& args);
    void UpdateUnlockPart();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Listeners(bool on);
};
