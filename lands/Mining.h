#pragma once
#include <vector>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/NoticeEnum.h"
#include "lands/MiningCar.h"

class Pig;

// The mining map's controller. A plot's pig request (ADDMININGTASK [plot, left index, right
// index]) re-sends the plot's pigs resting on the map, waking a sleeping one first, or, when its
// first pig has no object here, makes two new ones; each digs at `lands`[index / 2], facing down
// for an odd index. A dig report (DIGMINE) sends that pig to the plot's cart (GOTOMINECAR); an
// unloading (PUTMINE) fills the cart, which leaves for the warehouse on the second. It publishes
// the map's visitor targets and removes its pigs on REINITGAME and MININGREINITGAME.
class Mining : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> home;
    std::vector<engine::Ref<engine::GameObject>> lands;  // digging points, one per pair of rocks
    engine::Ref<engine::GameObject> targetParts;         // normal targets under 0/0, special under 1/1
    // By plot id - 61.
    std::vector<engine::Ref<engine::GameObject>> unloadingPos, mineCarPos, wareHousePos;
    std::vector<engine::Ref<MiningCar>> mineCars;

    std::vector<engine::Vec3> visitorScrollNormalTargets, visitorScrollSpecialTargets;
    std::vector<engine::Ref<Pig>> roles;

    static constexpr float kPairGap = 0.15f;
    static constexpr const char* kSleepState = "pig_sleep 1";

    void AddMiningTask(NoticeEnum id, engine::Args& args);
    void GoToMineCar(NoticeEnum id, engine::Args& args);
    void PutMine(NoticeEnum id, engine::Args& args);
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
    engine::Routine Resend(int landID, int p0, int p1, int a, int b);
    // Sends the pig object to the digging point of rock index `index`.
    void SendToRock(Pig& pig, int roleID, int landID, int index);
    bool HasPoint(int index) const;
    engine::GameObject* PlotPoint(const std::vector<engine::Ref<engine::GameObject>>& points,
                                  int landID) const;
};
