#pragma once
#include "engine/Component.h"

// A fish sprite bobbing on the fish map: every maxTime frames its local y moves one step of
// kStep, downwards first, turning down at maxy and up at miny.
class FishTest : public engine::Component {
  public:
    // Template fields.
    int maxTime = 10;
    float maxy = 0.01f;
    float miny = -0.01f;

    static constexpr float kStep = 0.01f;

    int frames = 0;
    bool up = false;

    static void RegisterComponent();

  protected:
    void Update() override;
};
