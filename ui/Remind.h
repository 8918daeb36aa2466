#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tables/TimerCheckData.h"

// One reminder of the top bar: the label of a kind of finished job, and a tap that takes the
// player there (the map notice, and for the home buildings and the harbour their window too).
// Taps are not gated by the home level or the edit mode.
class Remind : public engine::Component {
  public:
    // Template fields.
    engine::Ref<engine::Text> remindText;
    engine::Ref<engine::Button> remindButton;

    TimerCheckData::TimerCheckEnum timerCheckEnum = TimerCheckData::TimerCheckEnum::None;

    // Keeps the category, shows its row's translated Name and binds the tap.
    void Set(TimerCheckData::TimerCheckEnum category);
    // What a tap of the category sends.
    static void Tap(TimerCheckData::TimerCheckEnum category);

    static void RegisterComponent();
};
