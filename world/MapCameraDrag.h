#pragma once
#include "engine/Math.h"
#include "engine/ui/DragGesture.h"

// The camera drag of the maps: the engine's one-pointer drag, extended by the maps' rules. Each
// frame after the updates:
// 1. while GameScenesManager::CanMoveMap is false the camera stays (and a drag in progress loses
//    what it had not yet moved);
// 2. the pointer's world movement is taken; on the home map each axis below 0.01 becomes 0, on
//    every other map x becomes 0 (they scroll vertically only);
// 3. the camera moves against it times `sensitivity`, eased: each frame it moves the share
//    1 - e^(-smoothing x dt) of the movement still to go (smoothing 0 moves it all at once);
// 4. after that step the camera is clamped into the current map's limits: on the home map x
//    first (raised to the lowest, then lowered to the highest), then on every map y (lowered to
//    the highest, then raised to the lowest), so a map smaller than the view keeps the camera at
//    the lower bound.
class MapCameraDrag : public engine::DragGesture {
  public:
    // Template fields.
    float sensitivity = 1;
    float smoothing = 12;

    static constexpr float kDeadZone = 0.01f;

    // The movement still to go, in world units.
    engine::Vec2 Remaining() const { return remaining_; }

    static void RegisterComponent();

  protected:
    void LateUpdate() override;
    void OnDragged(engine::Vec2 delta) override;

  private:
    engine::Vec2 remaining_{};
};
