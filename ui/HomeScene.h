#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

// A scene part with one button, startbtn, that opens TestFrame; bound when the part is made.
class HomeScene : public engine::Component {
  public:
    engine::Ref<engine::Button> startbtn;

    void Awake() override;

    static void RegisterComponent();
};
