#pragma once
#include "engine/Box.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/NoticeEnum.h"

// The daily play-time gift: counts down the first 900 s of today's play time, once a second,
// and a tap opens the daily ad gift (UI_ADGift with 1). Hidden on the adventure map. Once the
// time is up it shows 00:00:00 and broadcasts CHECKDAYREWARD every second.
//
// Notices while active: RUN.
class DayGiftButton : public engine::Component {
  public:
    static constexpr int time = 900;

    // Template fields.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::GameObject> dot;  // the red dot; no behaviour of its own

    int timerTime = time;  // seconds left, as last shown

    void Tick();

    static void RegisterComponent();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnRun(NoticeEnum id, engine::Args& args);
};
