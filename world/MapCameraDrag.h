#pragma once
#include "engine/Math.h"
#include "engine/ui/CameraDrag.h"

// The camera drag of the maps: the engine's drag, extended by the maps' rules. Each frame in the
// camera-input phase:
// 1. while GameScenesManager::CanMoveMap is false the camera stays;
// 2. of the pointers' world movement, on the home map each axis below 0.01 becomes 0, on every
//    other map x becomes 0 (they scroll vertically only); z is always 0;
// 3. the engine moves the camera against it times its sensitivity, with its smoothing;
// 4. after that step the camera is clamped into the current map's limits
//    (GameScenesManager::Clamp): on the home map x first, then on every map y, the lower bound
//    last, so a map smaller than the view keeps the camera at its lower bound.
class MapCameraDrag : public engine::CameraDrag {
  public:
    static constexpr float kDeadZone = 0.01f;

    static void RegisterComponent();

  protected:
    bool CanMove() override;
    engine::Vec3 FilterDelta(engine::Vec3 worldDelta) override;
    engine::Vec3 ClampPosition(engine::Vec3 position) override;
};
