#pragma once
#include "engine/ui/PinchGesture.h"

// The pinch zoom of the maps: the engine's two-pointer pinch, extended by the maps' rules. Each
// frame with two or more pointers down it sets the pinch flag of CameraOrthSize (taps on map
// objects are refused for a short time), on any map. When the pointers' scale differs from 1,
// the current map is home and GameScenesManager::CanMoveMap allows it, (2 - scale) x the present
// size is offered to CameraOrthSize::SetCameraOrthSize, which takes it only inside its range.
// On the desktop the mouse wheel pinches too: each step is a scale of 1 + `wheelStep`.
class MapCameraPinch : public engine::PinchGesture {
  public:
    // Template field.
    float wheelStep = 0.1f;

    static void RegisterComponent();

  protected:
    void LateUpdate() override;

  private:
    void Zoom(float scale);
};
