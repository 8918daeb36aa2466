#pragma once
#include <string>

#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/NoticeEnum.h"
#include "ui/GuideHighlightMask.h"

namespace KoroFramework {

// The guide's mask presenter, in the home scene under the home controller's guide-mask object.
// While its object is active it answers:
//   MASK_SHOW [id, x, y, width, height, world, can]  (every frame from the prepared anchor)
//     closes the input blocker UI_MaskAll; a world anchor's point goes through the main camera
//     to the screen and its size becomes size x orthographic size x (21.3 / (H / W)) x 0.9
//     pixels. A new id shows the touch rectangle, the light rectangle (starting at `maskscale`
//     times the touch rectangle's previous size) and the mask, and makes the step's finger
//     (LogicData Prefab) under the presenter, shown 0.8 s of real time later. Every MASK_SHOW
//     places the touch rectangle, the light rectangle and the finger on the anchor.
//   MASK_CLEAR  hides the rectangles and the mask, destroys the finger, forgets its path, and
//     opens UI_MaskAll when it is not open. The step id is kept, so a step that stays prepared
//     moves the hidden rectangles without showing the mask again.
// Every frame the light rectangle eases to the touch rectangle's size (a fifth of the gap per
// frame), snapping when both sides are within 1. A release inside the hole sends, when the last
// MASK_SHOW allowed it, MASK_LOGIC_FINISH [id] 0.001 s of real time later.
//
// A finger whose path changes without a clear between (two anchors replacing each other) is
// destroyed before the next one is made.
class KoroMaskManager : public engine::Component {
  public:
    engine::Ref<GuideHighlightMask> mask;
    int logicID = -1;
    bool canactive = false;
    engine::RoutineId fingerDelay;
    std::string fingerprefabname;
    float maskscale = 5;
    engine::Ref<engine::GameObject> fingerobj;

    static constexpr double kFingerDelay = 0.8;
    static constexpr double kFinishDelay = 0.001;

    void ShowHandler(NoticeEnum id, engine::Args& args);
    void ClearHandler(NoticeEnum id, engine::Args& args);

    static void RegisterComponent();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void StopFingerDelay();
    void DestroyFinger();
    void SetShown(bool shown);
    void OnRelease();
    engine::Routine ShowFingerLater();
    engine::Routine FinishLater(int id);
};

}  // namespace KoroFramework
