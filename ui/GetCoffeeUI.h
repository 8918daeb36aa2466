#pragma once

#include "engine/Box.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/KoroFrame.h"
#include "framework/Sound.h"

// The coffee result UI_GetCoffee, opened with [UI_GetCoffee, stamina before, pig id, coffee id]
// after the pig has drunk (its stamina is already raised and saved). It plays sound 60 and,
// once its clip has run to the end, counts the stamina text and bar up from the value before to
// the value now, one point every 0.1 s of game time, waits 0.5 s and closes.
class GetCoffeeUI : public KoroGame::KoroFrame {
  public:
    // Template fields.
    engine::Ref<engine::Image> coffeePic;
    engine::Ref<engine::Text> ppText;
    engine::Ref<engine::Slider> ppSlider;
    engine::Ref<engine::Animator> animator;

    int coffeeID = 0;
    int pigID = 0;
    int ppStart = 0;  // the stamina shown
    int ppEnd = 0;
    int ppMax = 0;
    bool stopCheck = false;

    static constexpr KoroFramework::Sound kOpenSound = KoroFramework::Sound::coffeeTune;
    static constexpr double kStepTime = 0.1;
    static constexpr double kHoldTime = 0.5;

    void Init(engine::Args& args) override;

    static void RegisterComponent();

  protected:
    void Update() override;

  private:
    void ShowPP();
    engine::Routine CountUp();
};
