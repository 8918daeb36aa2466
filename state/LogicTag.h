#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "framework/NoticeEnum.h"

namespace KoroFramework {

// A guide anchor: sits on a control (or a map object) that a guide step points at. While its
// step is prepared (LogicModule::IsPrepared, cached in `isprepared`) it reports every frame, in
// this order: FRAME_DEL [UI_MaskAll] (the input blocker goes as soon as a step has something to
// show), MASK_SHOW [LogicID, x, y, width, height, iscamerapos, canactive] for the mask, and
// CHANGEGUIDEMESSAGE [LogicID] for the guide dialog.
//
// It tests its step when it starts, each time it is enabled, and on MASK_UPDATE. On
// MASK_LOGIC_FINISH [id] it waits for the end of the frame (the module has activated the step by
// then) and, when id is its own, invokes the click listeners of the Button on its object, so the
// control does what a tap would have done. It listens to both notices while enabled.
//
// Template fields: LogicID, recttrans (default: the object's own RectTransform), iscamerapos
// (a map object: position and size in world units), canactive (default true), size (optional:
// the reported size instead of the rectangle's), test (unused).
class LogicTag : public engine::Component {
  public:
    int LogicID = 0;
    engine::Ref<engine::RectTransform> recttrans;
    bool iscamerapos = false;
    bool canactive = true;
    bool isprepared = false;
    bool test = false;
    engine::Vec2 size{0, 0};  // (0, 0): not given

    // Caches whether the step is prepared. A step without a row counts as not prepared (logged).
    void Check();
    // MASK_UPDATE: Check.
    void Handler(NoticeEnum id, engine::Args& args);
    // MASK_LOGIC_FINISH [int step id]: clicks the own button at the end of the frame when the id
    // is this anchor's.
    void ActiveInvoke(NoticeEnum id, engine::Args& args);

    // The place reported: the world position (x, y) of the rectangle's centre (whatever its
    // pivot), or of the own object when there is no rectangle.
    engine::Vec2 ReportedPosition() const;
    // The size reported: `size` when given (not zero); else the rectangle's size, in its own
    // units for a control and in world units for a map object; (1, 1) without a rectangle.
    engine::Vec2 ReportedSize() const;

    static void RegisterComponent();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::RectTransform* Rectangle() const;
    engine::Routine ClickAtEndOfFrame(int id);
};

}  // namespace KoroFramework
