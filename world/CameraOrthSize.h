#pragma once
#include "engine/Box.h"
#include "framework/NoticeEnum.h"
#include "framework/Singleton.h"

// Fits the orthographic main camera to the screen, holds the home map's zoom range, applies the
// size notices of the map switches and keeps the short-lived pinch flag that map objects consult
// before they take a tap as a click.
//
// When it starts it sets the "other" size (every map but home) to screen height / screen width /
// 0.585 and the home size to 1.6 times that, puts the camera at the home size without the range
// test and logs the three figures. Afterwards a size is taken only inside
// [minPinchScale, maxPinchScale] x the home size; others are ignored without a message.
class CameraOrthSize : public Singleton<CameraOrthSize> {
  public:
    // Template fields: the zoom range as factors of the home size, and how long taps stay
    // blocked after the last frame of a pinch.
    float minPinchScale = 0.6f;
    float maxPinchScale = 1.2f;
    float pinchZoomDefaultTime = 0.3f;

    float defaultOtherSize = 0;
    float defaultHomeSize = 0;
    bool isPinchZoom = false;
    float pinchZoomTimeNow = 0;

    static constexpr float kScreenFit = 0.585f;
    static constexpr float kHomeFactor = 1.6f;

    void SetCameraOrthSize(float size);
    // Called in every frame with two or more fingers down.
    void SetIsPinchZoom();
    bool CanButtonEvent() const { return !isPinchZoom; }
    // The screen fit; runs when the component starts.
    void FitScreen();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void SetCameraHomeSize(NoticeEnum id, engine::Args& args);
    void SetCameraOtherSize(NoticeEnum id, engine::Args& args);
};
