#pragma once
#include "engine/ui/CameraPinch.h"

// The pinch zoom of the maps: the engine's pinch (two pointers, or the mouse wheel), extended by
// the maps' rules. Each frame with two or more pointers down it sets the pinch flag of
// CameraOrthSize (taps on map objects are refused for a short time), on any map. A scale other
// than 1 zooms only on the home map and while GameScenesManager::CanMoveMap allows it: (2 -
// scale) x the present size is offered to CameraOrthSize::SetCameraOrthSize, which takes it only
// inside its range.
class MapCameraPinch : public engine::CameraPinch {
  public:
    static void RegisterComponent();

  protected:
    void LateUpdate() override;
    void ApplyScale(float scale) override;
};
