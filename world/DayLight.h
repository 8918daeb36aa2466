#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/NoticeEnum.h"

// The light of the time of day on a map: one object per phase of the day clock, of which the
// current phase's is shown and the other three hidden, at once when it becomes active and on
// every one-second RUN tick. An absent phase object is skipped (then no phase shows).
class DayLight : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::GameObject> earlyMorning, dayTime, dusk, night;

    // Shows the object of the day clock's phase and hides the others.
    void Apply();

    static void RegisterComponent();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Run(NoticeEnum id, engine::Args& args);
};
