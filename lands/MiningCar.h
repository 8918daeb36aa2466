#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class NavMover;
}  // namespace engine

// The mine cart of a mining plot. Each unloading pig fills it a little (the full picture); on the
// second delivery it sets off, 1.5 s later, for the warehouse at a quarter unit a second, rattling
// every second while the mining map is shown; at the warehouse it turns back empty and parks
// again, silent. Its picture follows its direction of travel (up-down or left-right, full or
// empty), changing only when the direction does.
class MiningCar : public engine::Component {
  public:
    enum class Dire : int { Null = 0, UpDown = 1, LeftRight = 2 };

    // Template fields.
    int landID = 0;
    engine::Ref<engine::Animator> anim;

    engine::Vec3 target, start;
    float minDistance = 0.05f;
    Dire dir = Dire::Null;
    bool reached = true;
    bool haveMine = false;
    int pigCount = 0;
    bool driving = false;  // a trip is set (target and start hold its points)

    static constexpr double kDelayStart = 1.5;
    static constexpr float kSpeed = 0.25f;

    // One pig unloaded at the cart parked at `s`; the second sends it to `t`.
    void SetWareHouseTarget(engine::Vec3 s, engine::Vec3 t);
    // Loaded at the warehouse: back to `t` (the parking place) empty.
    void SetMineTarget(engine::Vec3 s, engine::Vec3 t);

    static void RegisterComponent();

  protected:
    void Awake() override;
    void Update() override;

  private:
    void DelayStart();
    void Sound_MiningCar();
    void Fire(const char* trigger);
    engine::NavMover* Mover();
};
